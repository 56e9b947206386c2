/*
 * Gives objects their identity, runs reflected functions on them and ends them in a fixed order.
 * StaticConstructObject settles the name, publishes a pending record and runs the class factory;
 * UObject's constructor consumes that record, takes a table slot and joins its outer's Owned list.
 * DestroyObject undoes this from the leaves up: owned parts, then the outer's list entry, then the
 * slot, then the memory.
 */
#include "Engine/Object/Object.h"

#include "Engine/Object/Reflection.h"

#include <algorithm>

namespace
{
struct FPendingConstruction
{
    UClass* Class;
    FName Name;
    UObject* Outer;
    uint32 Flags;
    bool bConsumed = false;
};

// The object whose constructor is running: UObject's constructor takes its identity from here,
// so that identity is in place before any derived constructor creates subobjects.
thread_local FPendingConstruction* GPendingConstruction = nullptr;

std::unordered_map<const UClass*, int32>& UnownedNameCounters()
{
    static std::unordered_map<const UClass*, int32> Counters;
    return Counters;
}

// Numbers start at 0 for each class in each counter map: the first two unnamed Actor objects in
// one outer become Actor_0 and Actor_1. A number is not given back when its object is destroyed.
FName MakeName(std::unordered_map<const UClass*, int32>& Counters, const UClass* Class)
{
    const int32 Number = Counters[Class]++;
    return FName(Class->GetName() + "_" + std::to_string(Number));
}
} // namespace

BEGIN_ENGINE_CLASS(UObject, "Object", "/Script/CoreUObject", CLASS_None)
END_CLASS()

UObject::UObject()
{
    FPendingConstruction* Pending = GPendingConstruction;
    // bConsumed catches a second UObject constructed while the same record is current, which would
    // otherwise take the same name and outer.
    checkf(Pending && !Pending->bConsumed, "objects are made with NewObject, never constructed directly");
    Pending->bConsumed = true;
    Class = Pending->Class;
    Name = Pending->Name;
    Outer = Pending->Outer;
    Flags = Pending->Flags;
    Handle = FUObjectArray::Get().Allocate(this);
    if (Outer)
        Outer->Owned.push_back(this);
}

UObject::~UObject() = default;

bool UObject::IsA(const UClass* SomeBase) const { return Class && Class->IsChildOf(SomeBase); }

UWorld* UObject::GetWorld() const { return Outer ? Outer->GetWorld() : nullptr; }

UFunction* UObject::FindFunction(FName FunctionName) const
{
    return Class ? Class->FindFunctionByName(FunctionName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName FunctionName) const
{
    UFunction* Function = FindFunction(FunctionName);
    checkf(Function, "a function the engine raises by name is missing from the class");
    return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    checkf(Function && Function->Native, "ProcessEvent needs a function with a native entry");
    checkf(Function->HasAnyFunctionFlags(FUNC_Static) || IsA(Function->OwnerClass),
        "ProcessEvent on an object of a class that does not have the function");
    checkf(Parms || Function->ParmsSize == 0, "ProcessEvent needs a parameter block");
    FFrame Frame{Function, static_cast<uint8*>(Parms)};
    Function->Native(this, Frame);
}

FName UObject::MakeUniqueChildName(const UClass* ChildClass)
{
    // Created on first use, so an object that never names a child carries only a null pointer.
    if (!NameCounters)
        NameCounters = std::make_unique<std::unordered_map<const UClass*, int32>>();
    return MakeName(*NameCounters, ChildClass);
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, uint32 Flags)
{
    checkf(Class && Class->Factory, "NewObject of a class that cannot be constructed");
    if (Name.IsNone())
        Name = Outer ? Outer->MakeUniqueChildName(Class) : MakeName(UnownedNameCounters(), Class);
    FPendingConstruction Pending{Class, Name, Outer, Flags};
    // A constructor may call CreateDefaultSubobject, which re-enters this function; saving and
    // restoring the pointer makes the records a stack. Without the restore, GPendingConstruction
    // would point at a finished call's local.
    FPendingConstruction* Previous = GPendingConstruction;
    GPendingConstruction = &Pending;
    UObject* Object = Class->Factory();
    GPendingConstruction = Previous;
    checkf(Pending.bConsumed, "class factory made no object");
    return Object;
}

void DestroyObject(UObject* Object)
{
    if (!Object)
        return;
    // Owned objects go first, newest first, so an owner's destructor never outlives its parts.
    while (!Object->Owned.empty())
        DestroyObject(Object->Owned.back());
    // For an owned part, this removal is also what ends the owner's loop above: each nested call
    // shortens the owner's list by one.
    if (UObject* Outer = Object->Outer)
    {
        auto& Siblings = Outer->Owned;
        // Owned objects go newest first, so the one leaving is usually the last: no search then.
        if (!Siblings.empty() && Siblings.back() == Object)
            Siblings.pop_back();
        else
            Siblings.erase(std::remove(Siblings.begin(), Siblings.end(), Object), Siblings.end());
    }
    // The slot goes before the memory, so handles to the object already resolve to null while its
    // destructor runs.
    FUObjectArray::Get().Free(Object->Handle);
    delete Object;
}
