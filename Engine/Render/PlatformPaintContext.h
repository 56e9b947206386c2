// FPlatformPaintContext: the widgets' IPaintContext drawn through an IPlatform.
//
// Rectangles and textures go through the shared FDrawBatcher in painting order; text flushes the
// batch and goes to the platform's text drawing, so nothing overtakes what was painted before it.
// Widget fonts (a UFont and a typeface, or an asset path of one) are resolved to TTF files here;
// one that cannot be resolved falls back to the platform's default font. On the headless platform
// the same code only measures. Given a text measure cache, it asks the platform only for texts
// the cache does not hold.
#pragma once

#include "Engine/Platform/Platform.h"
#include "Engine/UMG/PaintContext.h"

class FDrawBatcher;
class FTextMeasureCache;
class FTextureCache;

class FPlatformPaintContext final : public IPaintContext
{
public:
    FPlatformPaintContext(IPlatform& InPlatform, FDrawBatcher& InBatcher, FTextureCache& InTextures,
                          FTextMeasureCache* InMeasured = nullptr);

    void FillRect(const FPaintRect& Rect, const FLinearColor& Color) override;
    void DrawTexture(const FPaintRect& Rect, UTexture2D* Texture, const FLinearColor& Tint) override;
    void DrawText(const FPaintRect& Rect, const FString& Text, const FPaintFont& Font, const FLinearColor& Color,
                  ETextJustify Justification) override;
    FVector2D MeasureText(const FString& Text, const FPaintFont& Font) const override;

    // The platform text style a widget font stands for.
    static FPlatformTextStyle MakeTextStyle(const FPaintFont& Font, const FLinearColor& Color);

private:
    IPlatform& Platform;
    FDrawBatcher& Batcher;
    FTextureCache& Textures;
    FTextMeasureCache* Measured; // null: every text is measured by the platform
};
