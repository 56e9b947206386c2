/*
 * Turns the binding entries recorded on a class into live bindings on an input component, and
 * registers the entry types with reflection. The static entry point recurses to the root class,
 * then installs each level's binding objects on the way back down through the virtual
 * BindToInputComponent. The key and axis versions follow the same pattern: drop or look for an
 * existing binding, append a new one, then copy the flags across.
 */
#include "Engine/Input/InputDelegateBinding.h"

BEGIN_STRUCT(FInputChord, "/Script/InputCore", "InputChord")
    UFIELD(Key)
    UFIELD(bShift)
    UFIELD(bCtrl)
    UFIELD(bAlt)
    UFIELD(bCmd)
END_STRUCT()

BEGIN_STRUCT(FBlueprintInputKeyDelegateBinding, "/Script/Engine", "BlueprintInputKeyDelegateBinding")
    UFIELD(InputChord)
    UFIELD(InputKeyEvent)
    UFIELD(bConsumeInput)
    UFIELD(bExecuteWhenPaused)
    UFIELD(bOverrideParentBinding)
    UFIELD(FunctionNameToBind)
END_STRUCT()

BEGIN_STRUCT(FBlueprintInputAxisKeyDelegateBinding, "/Script/Engine", "BlueprintInputAxisKeyDelegateBinding")
    UFIELD(AxisKey)
    UFIELD(bConsumeInput)
    UFIELD(bExecuteWhenPaused)
    UFIELD(bOverrideParentBinding)
    UFIELD(FunctionNameToBind)
END_STRUCT()

BEGIN_ENGINE_CLASS(UInputDelegateBinding, "InputDelegateBinding", "/Script/Engine", CLASS_Abstract)
END_CLASS()

BEGIN_ENGINE_CLASS(UInputKeyDelegateBinding, "InputKeyDelegateBinding", "/Script/Engine", CLASS_None)
    UPROP(InputKeyDelegateBindings, CPF_Edit)
END_CLASS()

BEGIN_ENGINE_CLASS(UInputAxisKeyDelegateBinding, "InputAxisKeyDelegateBinding", "/Script/Engine", CLASS_None)
    UPROP(InputAxisKeyDelegateBindings, CPF_Edit)
END_CLASS()

void UInputDelegateBinding::BindInputDelegates(const UClass* Class, UInputComponent* InputComponent, UObject* Target)
{
    // A null class is also how the recursion ends, one step above the root class.
    if (!Class || !InputComponent)
        return;
    // Resolved before the recursion, so the bindings of every base class get the same target.
    if (!Target)
        Target = InputComponent->GetOuter();
    // Bases first: a subclass's overriding binding must find its parent's already installed.
    BindInputDelegates(Class->GetSuperClass(), InputComponent, Target);
    for (UObject* Object : Class->DynamicBindingObjects)
        if (const UInputDelegateBinding* Binding = Cast<UInputDelegateBinding>(Object))
            Binding->BindToInputComponent(InputComponent, Target);
}

void UInputKeyDelegateBinding::BindToInputComponent(UInputComponent* InputComponent, UObject* Target) const
{
    for (const FBlueprintInputKeyDelegateBinding& Entry : InputKeyDelegateBindings)
    {
        const FKey& Key = Entry.InputChord.Key;
        // The flags are not compared: a binding that differs only in its flags counts as already
        // installed and keeps its old ones.
        auto Same = [&](const FInputKeyBinding& B) {
            return B.Key == Key && B.KeyEvent == Entry.InputKeyEvent && B.Target.Get() == Target
                && B.FunctionName == Entry.FunctionNameToBind;
        };
        // If a base binds SpaceBar pressed to one function and a subclass entry overrides it with
        // another, the base's binding is removed here and only the subclass's remains. The removal
        // ignores targets and also hits earlier entries of this same list, so of two overriding
        // entries for one key and event the later wins.
        if (Entry.bOverrideParentBinding)
            InputComponent->RemoveKeyBindings(Key, Entry.InputKeyEvent);
        else if (std::any_of(InputComponent->KeyBindings.begin(), InputComponent->KeyBindings.end(), Same))
            continue; // enabling input again must not make a handler run twice per press
        // BindKey leaves the flags at their defaults, so they are copied through the reference
        // before the next entry can grow the array.
        FInputKeyBinding& Bound = InputComponent->BindKey(Key, Entry.InputKeyEvent, Target, Entry.FunctionNameToBind);
        Bound.bConsumeInput = Entry.bConsumeInput;
        Bound.bExecuteWhenPaused = Entry.bExecuteWhenPaused;
        Bound.bOverrideParentBinding = Entry.bOverrideParentBinding;
    }
}

void UInputAxisKeyDelegateBinding::BindToInputComponent(UInputComponent* InputComponent, UObject* Target) const
{
    for (const FBlueprintInputAxisKeyDelegateBinding& Entry : InputAxisKeyDelegateBindings)
    {
        auto Same = [&](const FInputAxisKeyBinding& B) {
            return B.AxisKey == Entry.AxisKey && B.Target.Get() == Target && B.FunctionName == Entry.FunctionNameToBind;
        };
        // Same rule as for keys, but an axis has no event, so an overriding entry clears every
        // binding of that axis on the component.
        if (Entry.bOverrideParentBinding)
            InputComponent->RemoveAxisKeyBindings(Entry.AxisKey);
        else if (std::any_of(InputComponent->AxisKeyBindings.begin(), InputComponent->AxisKeyBindings.end(), Same))
            continue;
        FInputAxisKeyBinding& Bound = InputComponent->BindAxisKey(Entry.AxisKey, Target, Entry.FunctionNameToBind);
        Bound.bConsumeInput = Entry.bConsumeInput;
        Bound.bExecuteWhenPaused = Entry.bExecuteWhenPaused;
        Bound.bOverrideParentBinding = Entry.bOverrideParentBinding;
    }
}
