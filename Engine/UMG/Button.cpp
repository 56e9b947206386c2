/*
 * Lays out one child inside the style's padding plus the slot's, and turns mouse events into
 * clicks. The press and hover flags set by the mouse handlers select the brush that Paint draws,
 * and the press flag also selects the padding that ArrangeChildren uses.
 */
#include "Engine/UMG/Button.h"

#include "Engine/Object/Reflection.h"
#include "Engine/UMG/Image.h"

BEGIN_ENGINE_CLASS(UButtonSlot, "ButtonSlot", "/Script/UMG", CLASS_None)
    UPROP(Padding, CPF_GroupPerInstance)
    UPROP(HorizontalAlignment, CPF_GroupPerInstance)
    UPROP(VerticalAlignment, CPF_GroupPerInstance)
END_CLASS()

BEGIN_ENGINE_CLASS(UButton, "Button", "/Script/UMG", CLASS_None)
    UPROP(WidgetStyle, CPF_GroupPerInstance)
    UPROP(ColorAndOpacity, CPF_GroupPerInstance)
    UPROP(BackgroundColor, CPF_GroupPerInstance)
END_CLASS()

namespace
{
FMargin AddMargins(const FMargin& A, const FMargin& B)
{
    return {A.Left + B.Left, A.Top + B.Top, A.Right + B.Right, A.Bottom + B.Bottom};
}
} // namespace

const FSlateBrush& UButton::GetCurrentBrush() const
{
    // The order of the tests is the priority: a disabled button shows Disabled even while pressed
    // or hovered, and a pressed one shows Pressed even under the cursor.
    if (!bIsEnabled)
        return WidgetStyle.Disabled;
    if (bPressed)
        return WidgetStyle.Pressed;
    return bHovered ? WidgetStyle.Hovered : WidgetStyle.Normal;
}

FVector2D UButton::ComputeDesiredSize(const FWidgetLayoutContext& Context) const
{
    const UButtonSlot* ContentSlot = Cast<UButtonSlot>(GetContentSlot());
    const UWidget* Content = GetContent();
    // Uses NormalPadding even while pressed, so a press does not change the size the button asks
    // for; only ArrangeChildren switches to PressedPadding, which can shift the content within the
    // allotted rectangle.
    const FMargin Padding = AddMargins(WidgetStyle.NormalPadding, ContentSlot ? ContentSlot->Padding : FMargin());
    FVector2D Desired = Padding.GetDesiredSize();
    if (Content && Content->GetVisibility() != ESlateVisibility::Collapsed)
        Desired += Content->ComputeDesiredSize(Context);
    return Desired;
}

void UButton::ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const
{
    UWidget* Content = GetContent();
    if (!Content)
        return;
    const UButtonSlot* ContentSlot = Cast<UButtonSlot>(GetContentSlot());
    const FMargin StylePadding = bPressed ? WidgetStyle.PressedPadding : WidgetStyle.NormalPadding;
    const FMargin Padding = AddMargins(StylePadding, ContentSlot ? ContentSlot->Padding : FMargin());
    // Without a UButtonSlot the content is centred, matching that slot's own defaults.
    const EHorizontalAlignment HAlign = ContentSlot ? ContentSlot->HorizontalAlignment : HAlign_Center;
    const EVerticalAlignment VAlign = ContentSlot ? ContentSlot->VerticalAlignment : VAlign_Center;
    const bool bNeedsDesired = HAlign != HAlign_Fill || VAlign != VAlign_Fill;
    const FVector2D Desired = bNeedsDesired ? Content->ComputeDesiredSize(Arranger.GetContext()) : FVector2D::ZeroVector;
    Arranger.ArrangeChild(Content, AlignContent(Allotted, Padding, HAlign, VAlign, Desired));
}

void UButton::Paint(const FWidgetPaintArgs& Args) const
{
    PaintBrush(Args.Context, GetCurrentBrush(), Args.Rect, ModulateColor(Args.Tint, BackgroundColor));
}

void UButton::OnMousePressed()
{
    bPressed = true;
}

void UButton::OnMouseReleased(bool bInside)
{
    // A release with no press before it is ignored, so each press yields at most one click.
    if (!bPressed)
        return;
    // Cleared before the broadcast, so bound functions already see the button as released.
    bPressed = false;
    if (bInside)
        OnClicked.Broadcast();
}

FMulticastScriptDelegate* UButton::FindEventDelegate(FName DelegateName)
{
    // Built once, on the first call. The returned pointer refers to a member, so it is valid only
    // as long as the button; other names give null.
    static const FName OnClickedName("OnClicked");
    return DelegateName == OnClickedName ? &OnClicked : nullptr;
}
