// UComponentDelegateBinding: a class's list of event bindings on its own subobjects ("when the
// widget in property StartButton raises OnClicked, call this function of mine").
//
// A class records one in its DynamicBindingObjects at class initialisation; instance
// initialisation calls BindDynamicDelegates, which looks each subobject up by its property name
// on the instance and adds (instance, function) to the named delegate.
#pragma once

#include "Engine/Object/Reflection.h"

struct FBlueprintComponentDelegateBinding
{
    FName ComponentPropertyName;  // an object property of the instance's class
    FName DelegatePropertyName;   // the event on that object ("OnClicked")
    FName FunctionNameToBind;     // a reflected function of the instance, no parameters

    bool operator==(const FBlueprintComponentDelegateBinding&) const = default;
};
DECLARE_STRUCT(FBlueprintComponentDelegateBinding)

class UComponentDelegateBinding : public UObject
{
    DECLARE_CLASS(UComponentDelegateBinding, UObject)

public:
    TArray<FBlueprintComponentDelegateBinding> ComponentDelegateBindings;

    // An entry whose object, delegate or function is missing reports a script error and is skipped.
    void BindDynamicDelegates(UObject* InInstance) const;
};
