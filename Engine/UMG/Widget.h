// UWidget: the base of everything placed in a widget tree.
//
// A widget knows its slot in its parent panel, its visibility and the property bindings attached
// to it: properties whose value is the result of a function of the user widget, called by name
// each time the widget is laid out (so every frame it is drawn). The per-frame work is split the
// way the viewport needs it: bindings are evaluated first, then FWidgetArranger places every
// widget in layout units and records the flat list of arranged widgets; painting walks that list
// front to back through IPaintContext, and input hit-tests the same list back to front. A widget
// class supplies only its own part of each step: its desired size, where its children go, how it
// paints itself, and (buttons) what a press and a release do.
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/UMG/SlateTypes.h"
#include "Engine/UMG/WidgetLayout.h"

struct FProperty;

class UPanelSlot;
class UPanelWidget;
class FMulticastScriptDelegate;

// A property whose value is the result of FunctionName called on Source.
struct FWidgetPropertyBinding
{
    FName PropertyName;          // a reflected property of the widget: "Visibility", "Brush", "Text"
    TObjectPtr<UObject> Source;  // the object the function is called on (the user widget)
    FName FunctionName;          // no parameters; returns the property's type

    // Bindings run every frame; what the names resolve to is kept, the function for the class
    // it was found in (classes keep their functions for the whole run).
    const UClass* FunctionClass = nullptr;
    UFunction* Function = nullptr;
    const FProperty* Property = nullptr;
};

class UWidget : public UObject
{
    DECLARE_CLASS(UWidget, UObject)

public:
    TObjectPtr<UPanelSlot> Slot;                              // slot in the parent panel; null for a root
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;                                   // a disabled button takes no clicks

    UPanelWidget* GetParent() const;
    ESlateVisibility GetVisibility() const { return Visibility; }
    void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
    // Painted (when its parents are): every visibility but Hidden and Collapsed.
    bool IsVisible() const;

    // Attaches a binding after checking that it can work: the property exists, the function exists
    // on Source, takes no parameters and returns the property's type. Otherwise reports a script
    // error naming the widget, the property and the function, and attaches nothing.
    bool AddPropertyBinding(FName PropertyName, UObject* Source, FName FunctionName);
    const TArray<FWidgetPropertyBinding>& GetPropertyBindings() const { return PropertyBindings; }
    // Copies each bound function's current result into its property. A binding whose source is
    // gone leaves the property at its last value.
    void EvaluatePropertyBindings();

    // The widgets directly below this one, in slot order (panels, content widgets, user widgets),
    // read by index so that the per-frame walks allocate nothing. An entry may be null (an empty
    // slot); walkers skip it.
    virtual int32 GetChildWidgetCount() const { return 0; }
    virtual UWidget* GetChildWidgetAt(int32 Index) const { return nullptr; }

    // Layout, in layout units. Collapsed widgets are never asked.
    virtual FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const { return FVector2D::ZeroVector; }
    // Places the children inside Allotted (this widget's own rectangle) through the arranger,
    // in painting order.
    virtual void ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const {}
    // The widget's own painting; its children paint after it, from their own entries.
    virtual void Paint(const FWidgetPaintArgs& Args) const {}
    // Multiplies the colours of everything below this widget.
    virtual FLinearColor GetContentTint() const { return FLinearColor::White; }

    // Input, separate from painting: only widgets that answer true here take a press.
    virtual bool TakesMouseInput() const { return false; }
    virtual void OnMousePressed() {}
    // bInside: the release happened inside the widget's last arranged rectangle.
    virtual void OnMouseReleased(bool bInside) {}
    virtual void OnHoverChanged(bool bHovered) {}
    // True between a press this widget took and its release.
    virtual bool HasMouseCapture() const { return false; }

    // The delegate of an event by its property name ("OnClicked"), for click bindings.
    virtual FMulticastScriptDelegate* FindEventDelegate(FName DelegateName) { return nullptr; }

private:
    TArray<FWidgetPropertyBinding> PropertyBindings;  // not reflected: a tree copy starts without them
};
