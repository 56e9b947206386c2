/*
 * Stores the pairs in the order added and calls their targets by function name, over a copy of the
 * list.
 */
#include "Engine/UMG/ScriptDelegate.h"

#include "Engine/Object/Reflection.h"

void FMulticastScriptDelegate::AddUnique(UObject* Object, FName FunctionName)
{
    if (!Contains(Object, FunctionName))
        Bindings.Add({Object, FunctionName});
}

void FMulticastScriptDelegate::Remove(UObject* Object, FName FunctionName)
{
    Bindings.Remove({Object, FunctionName});
}

bool FMulticastScriptDelegate::IsBound() const
{
    // A list whose targets are all gone counts as unbound, though its entries remain.
    for (const FScriptDelegate& Binding : Bindings)
        if (Binding.Object)
            return true;
    return false;
}

bool FMulticastScriptDelegate::Contains(const UObject* Object, FName FunctionName) const
{
    for (const FScriptDelegate& Binding : Bindings)
        if (Binding.Object.Get() == Object && Binding.FunctionName == FunctionName)
            return true;
    return false;
}

void FMulticastScriptDelegate::Broadcast() const
{
    // A copy, so a handler that rebinds (or destroys the delegate's owner) does not disturb the walk.
    const TArray<FScriptDelegate> Snapshot = Bindings;
    // A binding removed by a handler is still called in this pass, and one added waits for the
    // next. Validity is tested just before each call, since an earlier handler may have destroyed
    // the target.
    for (const FScriptDelegate& Binding : Snapshot)
        if (UObject* Target = Binding.Object.Get(); IsValid(Target))
            Target->CallFunctionByName(Binding.FunctionName);
}
