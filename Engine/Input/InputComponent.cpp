/*
 * Registers the input component with reflection and edits its two binding lists. Adding appends
 * without looking for duplicates; removing matches on the key, plus the event for key bindings.
 */
#include "Engine/Input/InputComponent.h"

DEFINE_ENUM(EInputEvent, "/Script/Engine", "IE_Pressed, IE_Released, IE_Repeat, IE_DoubleClick, IE_Axis, IE_MAX")

BEGIN_ENGINE_CLASS(UInputComponent, "InputComponent", "/Script/Engine", CLASS_None)
    UPROP(bBlockInput, CPF_GroupPerInstance)
END_CLASS()

FInputKeyBinding& UInputComponent::BindKey(const FKey& Key, EInputEvent KeyEvent, UObject* Target, FName FunctionName)
{
    // The flags keep their struct defaults (consume, not while paused, override). A caller that
    // wants others sets them through the returned reference before the array changes again, since
    // that can move its elements.
    FInputKeyBinding Binding;
    Binding.Key = Key;
    Binding.KeyEvent = KeyEvent;
    Binding.Target = Target;
    Binding.FunctionName = FunctionName;
    KeyBindings.Add(Binding);
    return KeyBindings.Last();
}

FInputAxisKeyBinding& UInputComponent::BindAxisKey(const FKey& AxisKey, UObject* Target, FName FunctionName)
{
    FInputAxisKeyBinding Binding;
    Binding.AxisKey = AxisKey;
    Binding.Target = Target;
    Binding.FunctionName = FunctionName;
    AxisKeyBindings.Add(Binding);
    return AxisKeyBindings.Last();
}

void UInputComponent::RemoveKeyBindings(const FKey& Key, EInputEvent KeyEvent)
{
    // Removing a key's pressed binding leaves its released binding in place.
    std::erase_if(KeyBindings, [&](const FInputKeyBinding& B) { return B.Key == Key && B.KeyEvent == KeyEvent; });
}

void UInputComponent::RemoveAxisKeyBindings(const FKey& AxisKey)
{
    std::erase_if(AxisKeyBindings, [&](const FInputAxisKeyBinding& B) { return B.AxisKey == AxisKey; });
}

void UInputComponent::ClearBindings()
{
    KeyBindings.Empty();
    AxisKeyBindings.Empty();
}
