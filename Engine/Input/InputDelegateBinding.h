// The binding objects a class records at its initialisation, and their installation.
//
// A class that wants input declares its bindings once, in its class initialisation, as binding
// objects kept in UClass::DynamicBindingObjects (one UInputKeyDelegateBinding with the key
// bindings, one UInputAxisKeyDelegateBinding with the axis bindings). When an object of the
// class receives input (AActor::EnableInput, possession), BindInputDelegates installs the
// bindings of the class and of its bases on the object's input component, bases first, so a
// subclass binding that overrides its parent's replaces it.
#pragma once

#include "Engine/Input/InputComponent.h"

struct FInputChord
{
    FKey Key;                  // the key
    bool bShift = false;       // modifiers: the game binds none, and the dispatch ignores them
    bool bCtrl = false;
    bool bAlt = false;
    bool bCmd = false;

    bool operator==(const FInputChord&) const = default;
};
DECLARE_STRUCT(FInputChord)

struct FBlueprintInputKeyDelegateBinding
{
    FInputChord InputChord;                // key, no modifiers
    EInputEvent InputKeyEvent = IE_Pressed;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    bool bOverrideParentBinding = true;
    FName FunctionNameToBind;              // a reflected function taking one FKey

    // A binding of Key without modifiers that does not run while paused, as classes declare them.
    static FBlueprintInputKeyDelegateBinding Make(FKey Key, EInputEvent Event, bool bConsumeInput,
        bool bOverrideParentBinding, FName FunctionName)
    {
        FBlueprintInputKeyDelegateBinding Binding;
        Binding.InputChord.Key = Key;
        Binding.InputKeyEvent = Event;
        Binding.bConsumeInput = bConsumeInput;
        Binding.bExecuteWhenPaused = false;
        Binding.bOverrideParentBinding = bOverrideParentBinding;
        Binding.FunctionNameToBind = FunctionName;
        return Binding;
    }
    bool operator==(const FBlueprintInputKeyDelegateBinding&) const = default;
};
DECLARE_STRUCT(FBlueprintInputKeyDelegateBinding)

struct FBlueprintInputAxisKeyDelegateBinding
{
    FKey AxisKey;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    bool bOverrideParentBinding = true;
    FName FunctionNameToBind;              // a reflected function taking one float

    static FBlueprintInputAxisKeyDelegateBinding Make(FKey AxisKey, bool bConsumeInput, bool bOverrideParentBinding,
        FName FunctionName)
    {
        FBlueprintInputAxisKeyDelegateBinding Binding;
        Binding.AxisKey = AxisKey;
        Binding.bConsumeInput = bConsumeInput;
        Binding.bExecuteWhenPaused = false;
        Binding.bOverrideParentBinding = bOverrideParentBinding;
        Binding.FunctionNameToBind = FunctionName;
        return Binding;
    }
    bool operator==(const FBlueprintInputAxisKeyDelegateBinding&) const = default;
};
DECLARE_STRUCT(FBlueprintInputAxisKeyDelegateBinding)

class UInputDelegateBinding : public UObject
{
    DECLARE_CLASS(UInputDelegateBinding, UObject)

    virtual void BindToInputComponent(UInputComponent* InputComponent, UObject* Target) const {}

    // Installs the binding objects of Class and its bases on InputComponent, for Target (the
    // input component's owner when Target is null). Safe to call again: a second call for the
    // same target replaces, not duplicates, the bindings.
    static void BindInputDelegates(const UClass* Class, UInputComponent* InputComponent, UObject* Target = nullptr);

    // Makes a binding object of class T owned by Class (for a class initialisation routine) and
    // records it in Class->DynamicBindingObjects.
    template <class T>
    static T* CreateForClass(UClass* Class, FName Name)
    {
        T* Binding = NewObject<T>(nullptr, T::StaticClass(), Name);
        Class->ClassOwnedObjects.push_back(Binding);
        Class->DynamicBindingObjects.Add(Binding);
        return Binding;
    }
};

class UInputKeyDelegateBinding : public UInputDelegateBinding
{
    DECLARE_CLASS(UInputKeyDelegateBinding, UInputDelegateBinding)

    TArray<FBlueprintInputKeyDelegateBinding> InputKeyDelegateBindings;

    void BindToInputComponent(UInputComponent* InputComponent, UObject* Target) const override;
};

class UInputAxisKeyDelegateBinding : public UInputDelegateBinding
{
    DECLARE_CLASS(UInputAxisKeyDelegateBinding, UInputDelegateBinding)

    TArray<FBlueprintInputAxisKeyDelegateBinding> InputAxisKeyDelegateBindings;

    void BindToInputComponent(UInputComponent* InputComponent, UObject* Target) const override;
};
