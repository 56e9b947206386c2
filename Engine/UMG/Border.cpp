/*
 * Sizes, places and paints a padded background around one child: the desired size is padding plus
 * content, arranging aligns the child within the allotted rectangle, and painting draws only the
 * brush.
 */
#include "Engine/UMG/Border.h"

#include "Engine/Object/Reflection.h"
#include "Engine/UMG/Image.h"

BEGIN_ENGINE_CLASS(UBorder, "Border", "/Script/UMG", CLASS_None)
    UPROP(ContentColorAndOpacity, CPF_GroupPerInstance)
    UPROP(BrushColor, CPF_GroupPerInstance)
    UPROP(Background, CPF_GroupPerInstance)
    UPROP(Padding, CPF_GroupPerInstance)
    UPROP(HorizontalAlignment, CPF_GroupPerInstance)
    UPROP(VerticalAlignment, CPF_GroupPerInstance)
END_CLASS()

FVector2D UBorder::ComputeDesiredSize(const FWidgetLayoutContext& Context) const
{
    FVector2D Desired = Padding.GetDesiredSize();
    const UWidget* Content = GetContent();
    // Collapsed or absent content adds nothing, but the padding still counts.
    if (Content && Content->GetVisibility() != ESlateVisibility::Collapsed)
        Desired += Content->ComputeDesiredSize(Context);
    return Desired;
}

void UBorder::ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const
{
    UWidget* Content = GetContent();
    if (!Content)
        return;
    // The content is measured only if at least one axis is not Fill; with both filling,
    // AlignContent gets a zero size.
    const bool bNeedsDesired = HorizontalAlignment != HAlign_Fill || VerticalAlignment != VAlign_Fill;
    const FVector2D Desired = bNeedsDesired ? Content->ComputeDesiredSize(Arranger.GetContext()) : FVector2D::ZeroVector;
    Arranger.ArrangeChild(Content, AlignContent(Allotted, Padding, HorizontalAlignment, VerticalAlignment, Desired));
}

void UBorder::Paint(const FWidgetPaintArgs& Args) const
{
    // The content's tint plays no part here; it is handed out through GetContentTint.
    PaintBrush(Args.Context, Background, Args.Rect, ModulateColor(Args.Tint, BrushColor));
}
