/*
 * Measures and draws text with one scaled font: MakePaintFont serves both ComputeDesiredSize and
 * Paint, so the size layout reserves matches what is drawn.
 */
#include "Engine/UMG/TextBlock.h"

#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UTextBlock, "TextBlock", "/Script/UMG", CLASS_None)
    UPROP(Text, CPF_GroupPerInstance)
    UPROP(Font, CPF_GroupPerInstance)
    UPROP(ColorAndOpacity, CPF_GroupPerInstance)
    UPROP(Justification, CPF_GroupPerInstance)
END_CLASS()

FPaintFont UTextBlock::MakePaintFont(float Scale) const
{
    FPaintFont Result;
    Result.FontObject = Font.FontObject.Get();
    Result.Typeface = Font.TypefaceFontName;
    Result.Size = static_cast<float>(Font.Size) * Scale;
    Result.OutlineSize = static_cast<float>(Font.OutlineSettings.OutlineSize) * Scale;
    Result.OutlineColor = Font.OutlineSettings.OutlineColor;
    return Result;
}

FVector2D UTextBlock::ComputeDesiredSize(const FWidgetLayoutContext& Context) const
{
    // The font is measured at its pixel size, so the result is divided back into layout units: 150
    // pixels at scale 1.5 are kept as 100. If there is no measurer or the scale is not positive,
    // the previous size is returned unchanged.
    if (Context.Measure && Context.Scale > 0.f)
        LastMeasuredSize = Context.Measure->MeasureText(Text.ToString(), MakePaintFont(Context.Scale)) / Context.Scale;
    return LastMeasuredSize;
}

void UTextBlock::Paint(const FWidgetPaintArgs& Args) const
{
    if (Text.IsEmpty())
        return;
    Args.Context.DrawText(Args.Rect, Text.ToString(), MakePaintFont(Args.Scale), ModulateColor(ColorAndOpacity.GetColor(), Args.Tint),
        Justification);
}
