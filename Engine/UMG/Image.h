// UImage: paints one brush over its whole arranged rectangle; its desired size is the brush's
// image size. A bound Brush (a function returning FSlateBrush) is re-read every frame it is drawn.
#pragma once

#include "Engine/UMG/SlateBrush.h"
#include "Engine/UMG/Widget.h"

class UTexture2D;

class UImage : public UWidget
{
    DECLARE_CLASS(UImage, UWidget)

public:
    FSlateBrush Brush;
    FLinearColor ColorAndOpacity = FLinearColor::White;  // multiplies the brush tint

    void SetBrush(const FSlateBrush& InBrush) { Brush = InBrush; }
    // Keeps the rest of the brush; a null texture leaves the plain white brush.
    void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
    void SetBrushResourceObject(UObject* Resource) { Brush.ResourceObject = Resource; }

    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override { return Brush.ImageSize; }
    void Paint(const FWidgetPaintArgs& Args) const override;
};

// Paints Brush over Rect: nothing for NoDrawType, the texture when the resource is one, else the
// plain white brush (a filled rectangle), all tinted by the brush's colour times Tint.
void PaintBrush(IPaintContext& Context, const FSlateBrush& Brush, const FPaintRect& Rect, const FLinearColor& Tint);
