/*
 * Implements the parts of a widget that do not depend on its kind: parent lookup, the visibility
 * test and property bindings. A binding is checked by name and type when AddPropertyBinding
 * attaches it, and EvaluatePropertyBindings later resolves the names again, keeps the results in
 * the binding and copies each function's return value into the property.
 */
#include "Engine/UMG/Widget.h"

#include "Engine/Object/Reflection.h"
#include "Engine/UMG/PanelWidget.h"

BEGIN_ENGINE_CLASS(UWidget, "Widget", "/Script/UMG", CLASS_Abstract)
    UPROP(Slot, CPF_ExportObject | CPF_InstancedReference)
    UPROP(Visibility, CPF_GroupPerInstance)
    UPROP(bIsEnabled, CPF_GroupPerInstance)
    UFUNC(SetVisibility, FUNC_GroupCallable, "InVisibility")
    UFUNC(GetVisibility, FUNC_GroupPure)
    UFUNC(IsVisible, FUNC_GroupPure)
END_CLASS()

UPanelWidget* UWidget::GetParent() const
{
    const UPanelSlot* MySlot = Slot.Get();
    return MySlot ? MySlot->Parent.Get() : nullptr;
}

bool UWidget::IsVisible() const
{
    return Visibility != ESlateVisibility::Hidden && Visibility != ESlateVisibility::Collapsed;
}

namespace
{
// Returns the reason a binding is refused, or null when it can work. The order matters: each test
// makes sure of a pointer that a later one dereferences.
const char* WhyBindingCannotWork(const UWidget* Widget, FName PropertyName, const UObject* Source, FName FunctionName)
{
    const FProperty* Property = FindPropertyByName(Widget, PropertyName);
    if (!Property)
        return "the widget has no such property";
    if (!Source)
        return "there is no object to call the function on";
    const UFunction* Function = Source->FindFunction(FunctionName);
    if (!Function)
        return "no such function";
    if (NumInputParams(Function) != 0)
        return "a bound function takes no parameters";
    const FProperty* Return = Function->ReturnProperty();
    // The types must be identical because EvaluatePropertyBindings copies the value with the
    // property's own Type and converts nothing.
    if (!Return || Return->Type != Property->Type)
        return "the function does not return the property's type";
    return nullptr;
}
} // namespace

bool UWidget::AddPropertyBinding(FName PropertyName, UObject* Source, FName FunctionName)
{
    if (const char* Why = WhyBindingCannotWork(this, PropertyName, Source, FunctionName))
    {
        ScriptMessages().Error(FormatString("Cannot bind %s of %s to %s: %s.", PropertyName.c_str(), GetName().c_str(),
            FunctionName.c_str(), Why));
        return false;
    }
    // A second binding of the same property replaces the first: one property, one source.
    for (FWidgetPropertyBinding& Existing : PropertyBindings)
        if (Existing.PropertyName == PropertyName)
        {
            // Assigning a whole new binding also resets the kept class, function and property to
            // null, so the next evaluation resolves the new names.
            Existing = {PropertyName, Source, FunctionName};
            return true;
        }
    PropertyBindings.Add({PropertyName, Source, FunctionName});
    return true;
}

void UWidget::EvaluatePropertyBindings()
{
    for (FWidgetPropertyBinding& Binding : PropertyBindings)
    {
        UObject* Source = Binding.Source.Get();
        if (!IsValid(Source))
            continue;
        // The kept function is valid only for the class it was found in, so a source of another
        // class forces a new lookup. A lookup that failed leaves null and is tried again on the
        // next pass.
        if (!Binding.Function || Binding.FunctionClass != Source->GetClass())
        {
            Binding.Function = Source->FindFunction(Binding.FunctionName);
            Binding.FunctionClass = Source->GetClass();
        }
        if (!Binding.Property)
            Binding.Property = FindPropertyByName(this, Binding.PropertyName);
        UFunction* Function = Binding.Function;
        const FProperty* Property = Binding.Property;
        if (!Function || !Property)
            continue;
        // Block holds the function's return value, so the copy into the property has to happen
        // before Block goes out of scope at the end of this iteration.
        FParamBlock Block(Function);
        Source->ProcessEvent(Function, Block.Data());
        const FProperty* Return = Function->ReturnProperty();
        Property->Type->Copy(Property->ValuePtr(this), Return->ValuePtr(Block.Data()));
    }
}
