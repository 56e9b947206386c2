// UTextBlock: one line of text. Its desired size is the text as the paint context measures it
// at the current scale, converted back to layout units; the size last measured is kept, so a
// layout pass without a measurer (input before the first paint) still places it.
#pragma once

#include "Engine/UMG/SlateFontInfo.h"
#include "Engine/UMG/Widget.h"

class UTextBlock : public UWidget
{
    DECLARE_CLASS(UTextBlock, UWidget)

public:
    FText Text;
    FSlateFontInfo Font;
    FSlateColor ColorAndOpacity;                     // default white
    ETextJustify Justification = ETextJustify::Left;

    void SetText(const FText& InText) { Text = InText; }
    FText GetText() const { return Text; }

    // The font as the paint context wants it, sizes in pixels at Scale.
    FPaintFont MakePaintFont(float Scale) const;

    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override;
    void Paint(const FWidgetPaintArgs& Args) const override;

private:
    mutable FVector2D LastMeasuredSize;  // layout units
};
