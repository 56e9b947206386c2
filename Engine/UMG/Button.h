// UButton: a clickable content widget that paints the brush of its state under its content.
//
// Its input is a small state machine kept apart from its painting: a press inside the button
// captures it (the viewport then sends it the release wherever the cursor is), and a release
// inside raises OnClicked, whose bound functions are called by name. A release outside cancels.
// A brush drawn as NoDrawType paints nothing, so a button can show only its content (an image).
#pragma once

#include "Engine/UMG/PanelWidget.h"
#include "Engine/UMG/ScriptDelegate.h"
#include "Engine/UMG/SlateBrush.h"

class UButtonSlot : public UPanelSlot
{
    DECLARE_CLASS(UButtonSlot, UPanelSlot)

public:
    FMargin Padding{4.f, 2.f};                                      // layout units, between the button's edge and the content
    EHorizontalAlignment HorizontalAlignment = HAlign_Center;
    EVerticalAlignment VerticalAlignment = VAlign_Center;

    void SetPadding(const FMargin& InPadding) { Padding = InPadding; }
    void SetHorizontalAlignment(EHorizontalAlignment InAlignment) { HorizontalAlignment = InAlignment; }
    void SetVerticalAlignment(EVerticalAlignment InAlignment) { VerticalAlignment = InAlignment; }
};

class UButton : public UContentWidget
{
    DECLARE_CLASS(UButton, UContentWidget)

public:
    FButtonStyle WidgetStyle;
    FLinearColor ColorAndOpacity = FLinearColor::White;  // multiplies the content
    FLinearColor BackgroundColor = FLinearColor::White;  // multiplies the state brush

    FMulticastScriptDelegate OnClicked;  // raised by a press and a release inside the button

    bool IsPressed() const { return bPressed; }
    bool IsHovered() const { return bHovered; }
    const FSlateBrush& GetCurrentBrush() const;

    UClass* GetSlotClass() const override { return UButtonSlot::StaticClass(); }
    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override;
    void ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const override;
    void Paint(const FWidgetPaintArgs& Args) const override;
    FLinearColor GetContentTint() const override { return ColorAndOpacity; }

    bool TakesMouseInput() const override { return bIsEnabled; }
    void OnMousePressed() override;
    void OnMouseReleased(bool bInside) override;
    void OnHoverChanged(bool bInHovered) override { bHovered = bInHovered; }
    bool HasMouseCapture() const override { return bPressed; }
    FMulticastScriptDelegate* FindEventDelegate(FName DelegateName) override;

private:
    bool bPressed = false;  // captured by a press, until the release
    bool bHovered = false;
};
