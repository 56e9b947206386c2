/*
 * Paints a brush as a single backend call, a texture or a filled rectangle, after multiplying the
 * passed tint, the widget's colour and the brush's tint into one colour.
 */
#include "Engine/UMG/Image.h"

#include "Engine/Assets/Texture2D.h"
#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UImage, "Image", "/Script/UMG", CLASS_None)
    UPROP(Brush, CPF_GroupPerInstance)
    UPROP(ColorAndOpacity, CPF_GroupPerInstance)
END_CLASS()

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
    Brush.ResourceObject = Texture;
    // A null texture leaves ImageSize as it was, so the desired size does not change.
    if (Texture && bMatchSize)
        Brush.ImageSize = FVector2D(static_cast<float>(Texture->GetSizeX()), static_cast<float>(Texture->GetSizeY()));
}

void UImage::Paint(const FWidgetPaintArgs& Args) const
{
    PaintBrush(Args.Context, Brush, Args.Rect, ModulateColor(Args.Tint, ColorAndOpacity));
}

void PaintBrush(IPaintContext& Context, const FSlateBrush& Brush, const FPaintRect& Rect, const FLinearColor& Tint)
{
    if (Brush.DrawAs == ESlateBrushDrawType::NoDrawType)
        return;
    // GetColor gets no foreground here, so a foreground colour rule yields white.
    const FLinearColor Color = ModulateColor(Brush.TintColor.GetColor(), Tint);
    if (UTexture2D* Texture = Cast<UTexture2D>(Brush.ResourceObject))
        Context.DrawTexture(Rect, Texture, Color);
    else
        Context.FillRect(Rect, Color);
}
