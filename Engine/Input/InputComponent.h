// UInputComponent: the key and axis bindings of one object on a player's input stack.
//
// An actor that enables input (or a pawn when it is possessed, or a player controller for
// itself) owns one input component and pushes it onto its player controller's input stack.
// The controller's per-frame dispatch (PlayerInput.h) walks that stack from the top and calls
// the bound functions by name on their targets: key handlers with the FKey, axis handlers with
// the frame's value. Bindings come from a class's binding objects (InputDelegateBinding.h) or
// from BindKey/BindAxisKey. Targets are weak references, so a destroyed target is skipped.
#pragma once

#include "Engine/Input/Keys.h"
#include "Engine/Object/Reflection.h"

enum EInputEvent : uint8
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};
DECLARE_ENUM(EInputEvent)

struct FInputKeyBinding
{
    FKey Key;                              // the key whose event triggers the binding
    EInputEvent KeyEvent = IE_Pressed;     // pressed or released
    bool bConsumeInput = true;             // stops the key for the components below this one
    bool bExecuteWhenPaused = false;       // also runs while the game is paused
    bool bOverrideParentBinding = true;    // replaces a base class's binding of the same key and event
    TObjectPtr<UObject> Target;            // the object whose function is called
    FName FunctionName;                    // called by name with the FKey as its one parameter
};

struct FInputAxisKeyBinding
{
    FKey AxisKey;                          // MouseX, MouseY, MouseWheelAxis
    bool bConsumeInput = true;             // components below see 0 for this axis
    bool bExecuteWhenPaused = false;       // also runs while the game is paused
    bool bOverrideParentBinding = true;    // replaces a base class's binding of the same axis
    TObjectPtr<UObject> Target;            // the object whose function is called
    FName FunctionName;                    // called by name every frame with the float value
    float AxisValue = 0.f;                 // the value of the last dispatch
};

class UInputComponent : public UObject
{
    DECLARE_CLASS(UInputComponent, UObject)

    TArray<FInputKeyBinding> KeyBindings;          // in binding order; all matching ones run
    TArray<FInputAxisKeyBinding> AxisKeyBindings;  // in binding order
    bool bBlockInput = false;                      // when true nothing reaches the components below

    FInputKeyBinding& BindKey(const FKey& Key, EInputEvent KeyEvent, UObject* Target, FName FunctionName);
    FInputAxisKeyBinding& BindAxisKey(const FKey& AxisKey, UObject* Target, FName FunctionName);

    // Removes the bindings of that key and event (of that axis) whatever their target.
    void RemoveKeyBindings(const FKey& Key, EInputEvent KeyEvent);
    void RemoveAxisKeyBindings(const FKey& AxisKey);
    void ClearBindings();

    bool HasBindings() const { return !KeyBindings.IsEmpty() || !AxisKeyBindings.IsEmpty(); }
};
