// A paint context that draws nothing and remembers every call, with a text measure simple enough
// to compute expected sizes by hand: half the pixel size per character, one pixel size high.
#pragma once

#include "Engine/UMG/PaintContext.h"

#include <string>
#include <vector>

// The recording methods fill this by position, so the order of the fields matters. Trailing fields
// a call does not give keep their defaults: a fill has a null Texture, an empty Text and a
// FontSize of 0.
struct FRecordedDraw
{
    enum class EKind { Fill, Texture, Text } Kind;
    FPaintRect Rect;
    FLinearColor Color;
    UTexture2D* Texture = nullptr;
    std::string Text;
    float FontSize = 0.f;  // pixels
};

// Draws keeps the order of the calls, so a later entry was painted over an earlier one.
class FRecordingPaintContext : public IPaintContext
{
public:
    std::vector<FRecordedDraw> Draws;

    void FillRect(const FPaintRect& Rect, const FLinearColor& Color) override
    {
        Draws.push_back({FRecordedDraw::EKind::Fill, Rect, Color});
    }
    void DrawTexture(const FPaintRect& Rect, UTexture2D* Texture, const FLinearColor& Tint) override
    {
        Draws.push_back({FRecordedDraw::EKind::Texture, Rect, Tint, Texture});
    }
    // The justification is not recorded, so a test cannot check it through Draws.
    void DrawText(const FPaintRect& Rect, const FString& Text, const FPaintFont& Font, const FLinearColor& Color,
        ETextJustify) override
    {
        Draws.push_back({FRecordedDraw::EKind::Text, Rect, Color, nullptr, Text, Font.Size});
    }
    // "Paused" at size 24 measures 6 * 24 * 0.5 = 72 wide and 24 high.
    FVector2D MeasureText(const FString& Text, const FPaintFont& Font) const override
    {
        return {static_cast<float>(Text.size()) * Font.Size * 0.5f, Font.Size};
    }

    // Returns the first exact match, or null. The pointer leads into Draws, so it is valid only
    // until another draw is recorded or the context goes away.
    const FRecordedDraw* FindText(const std::string& Text) const
    {
        for (const FRecordedDraw& Draw : Draws)
            if (Draw.Kind == FRecordedDraw::EKind::Text && Draw.Text == Text)
                return &Draw;
        return nullptr;
    }
    // Texts are left out, so a text of the same colour does not add to the count of fills and
    // textures.
    int32 CountColored(const FLinearColor& Color) const
    {
        int32 Count = 0;
        for (const FRecordedDraw& Draw : Draws)
            Count += Draw.Kind != FRecordedDraw::EKind::Text && Draw.Color == Color;
        return Count;
    }
};
