/*
 * Turns the recorded name triples into live bindings on one instance. Each entry goes from
 * property name to subobject, from event name to that widget's delegate, and then to a reflected
 * function of the instance. The pair is added only when all three are found.
 */
#include "Engine/UMG/ComponentDelegateBinding.h"

#include "Engine/UMG/ScriptDelegate.h"
#include "Engine/UMG/Widget.h"

BEGIN_STRUCT(FBlueprintComponentDelegateBinding, "/Script/Engine", "BlueprintComponentDelegateBinding")
    UFIELD(ComponentPropertyName)
    UFIELD(DelegatePropertyName)
    UFIELD(FunctionNameToBind)
END_STRUCT()

BEGIN_ENGINE_CLASS(UComponentDelegateBinding, "ComponentDelegateBinding", "/Script/Engine", CLASS_None)
    UPROP(ComponentDelegateBindings, CPF_None)
END_CLASS()

void UComponentDelegateBinding::BindDynamicDelegates(UObject* InInstance) const
{
    if (!InInstance)
        return;
    for (const FBlueprintComponentDelegateBinding& Binding : ComponentDelegateBindings)
    {
        const FProperty* Property = FindPropertyByName(InInstance, Binding.ComponentPropertyName);
        // The kind is tested before GetObject reads the memory as an object reference, so a
        // property of another kind counts as holding no object.
        UObject* Component = Property && Property->Type->Kind == EPropertyKind::Object
            ? Property->Type->GetObject(Property->ValuePtr(InInstance))
            : nullptr;
        UWidget* Widget = Cast<UWidget>(Component);
        FMulticastScriptDelegate* Delegate = Widget ? Widget->FindEventDelegate(Binding.DelegatePropertyName) : nullptr;
        // Checked in lookup order, so the first failure is the one reported. An object that is no
        // widget has a null Delegate and reads as having no such event.
        const char* Why = !Component ? "the property holds no object"
            : !Delegate               ? "the object has no such event"
            : !InInstance->FindFunction(Binding.FunctionNameToBind) ? "no such function"
                                                                     : nullptr;
        if (Why)
        {
            ScriptMessages().Error(FormatString("Cannot bind %s.%s of %s to %s: %s.", Binding.ComponentPropertyName.c_str(),
                Binding.DelegatePropertyName.c_str(), InInstance->GetName().c_str(), Binding.FunctionNameToBind.c_str(), Why));
            continue;
        }
        Delegate->AddUnique(InInstance, Binding.FunctionNameToBind);
    }
}
