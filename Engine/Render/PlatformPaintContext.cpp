/*
 * Turns widget painting into batched quads and platform text. Rectangles and textures become four
 * corners for the batcher, while text is measured, justified and drawn directly after a flush.
 * Drawing and measuring build their style in the same function, so the measured size fits the text
 * that is drawn.
 */
#include "Engine/Render/PlatformPaintContext.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Font.h"
#include "Engine/Object/Cast.h"
#include "Engine/Render/DrawBatcher.h"
#include "Engine/Render/ScreenColor.h"
#include "Engine/Render/TextMeasureCache.h"
#include "Engine/Render/TextureCache.h"

#include <cmath>

namespace
{
// Goes round from the position corner in the order AddQuad expects for its texture coordinates;
// another order would turn or mirror the image.
void RectCorners(const FPaintRect& Rect, FVector2D OutCorners[4])
{
    OutCorners[0] = Rect.Position;
    OutCorners[1] = {Rect.Position.X + Rect.Size.X, Rect.Position.Y};
    OutCorners[2] = Rect.Position + Rect.Size;
    OutCorners[3] = {Rect.Position.X, Rect.Position.Y + Rect.Size.Y};
}
}

FPlatformPaintContext::FPlatformPaintContext(IPlatform& InPlatform, FDrawBatcher& InBatcher, FTextureCache& InTextures,
                                             FTextMeasureCache* InMeasured)
    : Platform(InPlatform), Batcher(InBatcher), Textures(InTextures), Measured(InMeasured)
{
}

void FPlatformPaintContext::FillRect(const FPaintRect& Rect, const FLinearColor& Color)
{
    // Empty or fully transparent rectangles add nothing, which also spares a possible change of
    // batch.
    if (!Platform.CanDraw() || Rect.Size.X <= 0.f || Rect.Size.Y <= 0.f || Color.A <= 0.f)
    {
        return;
    }
    FVector2D Corners[4];
    RectCorners(Rect, Corners);
    Batcher.AddQuad(Corners, ToScreenColor(Color), {}, EPlatformBlend::Alpha);
}

void FPlatformPaintContext::DrawTexture(const FPaintRect& Rect, UTexture2D* Texture, const FLinearColor& Tint)
{
    if (!Platform.CanDraw() || Rect.Size.X <= 0.f || Rect.Size.Y <= 0.f || Tint.A <= 0.f)
    {
        return;
    }
    FVector2D Corners[4];
    RectCorners(Rect, Corners);
    // A texture without pixels shows as its tint, as the white brush would.
    Batcher.AddQuad(Corners, ToScreenColor(Tint), Textures.Get(Texture), EPlatformBlend::Alpha);
}

void FPlatformPaintContext::DrawText(const FPaintRect& Rect, const FString& Text, const FPaintFont& Font, const FLinearColor& Color,
                                     ETextJustify Justification)
{
    if (!Platform.CanDraw() || Text.empty() || Color.A <= 0.f)
    {
        return;
    }
    const FVector2D Size = MeasureText(Text, Font); // a text's size does not depend on its colour
    float X = Rect.Position.X;
    // In a rectangle 200 wide, a text 80 wide moves right by 60 when centred and by 120 when
    // right-justified. A text wider than its rectangle gets a negative shift and sticks out on the
    // left.
    if (Justification == ETextJustify::Center)
    {
        X += (Rect.Size.X - Size.X) * 0.5f;
    }
    else if (Justification == ETextJustify::Right)
    {
        X += Rect.Size.X - Size.X;
    }
    Batcher.Flush();
    // Rounded to whole pixels after justification. The rectangle's height plays no part: the text
    // starts at its top.
    Platform.DrawText(MakeTextStyle(Font, Color), Text, {std::round(X), std::round(Rect.Position.Y)});
}

FVector2D FPlatformPaintContext::MeasureText(const FString& Text, const FPaintFont& Font) const
{
    // White is only a filler, as the style needs some colour.
    const auto MeasureFont = [&] { return Platform.MeasureText(MakeTextStyle(Font, FLinearColor::White), Text); };
    return Measured ? Measured->FindOrMeasure(Text, Font, MeasureFont) : MeasureFont();
}

FPlatformTextStyle FPlatformPaintContext::MakeTextStyle(const FPaintFont& Font, const FLinearColor& Color)
{
    FPlatformTextStyle Style;
    const UFont* FontAsset = Cast<UFont>(Font.FontObject);
    // The path is tried only when the font object is missing or is not a UFont.
    if (!FontAsset && Font.FontPath && *Font.FontPath)
    {
        FontAsset = Cast<UFont>(FAssetRegistry::Get().Load(Font.FontPath));
    }
    if (FontAsset)
    {
        Style.FontPath = FontAsset->GetTypefacePath(Font.Typeface);
    }
    // Rounded to the nearest whole size but at least 1, so 0.3 gives 1 and 10.5 gives 11.
    Style.Size = std::max(1, static_cast<int32>(std::lround(Font.Size)));
    Style.Color = ToScreenColor(Color);
    Style.OutlineSize = std::max(0, static_cast<int32>(std::lround(Font.OutlineSize)));
    Style.OutlineColor = ToScreenColor(Font.OutlineColor);
    return Style;
}
