// UBorder: a content widget that fills its rectangle with a background brush (by default the
// engine's plain white brush) tinted by BrushColor, with its content inside Padding.
// ContentColorAndOpacity multiplies the content's colours, not the background's. Its one child
// takes a plain slot: padding and alignment are the border's own.
#pragma once

#include "Engine/UMG/PanelWidget.h"
#include "Engine/UMG/SlateBrush.h"

class UBorder : public UContentWidget
{
    DECLARE_CLASS(UBorder, UContentWidget)

public:
    FLinearColor ContentColorAndOpacity = FLinearColor::White;  // multiplies the content
    FLinearColor BrushColor = FLinearColor::White;              // multiplies the background brush
    FSlateBrush Background = FSlateBrush::Box(FLinearColor::White);  // the plain white brush
    FMargin Padding{4.f, 2.f};                                  // layout units, between the edge and the content
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

    void SetBrushColor(const FLinearColor& InColor) { BrushColor = InColor; }
    void SetContentColorAndOpacity(const FLinearColor& InColor) { ContentColorAndOpacity = InColor; }

    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override;
    void ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const override;
    void Paint(const FWidgetPaintArgs& Args) const override;
    FLinearColor GetContentTint() const override { return ContentColorAndOpacity; }
};
