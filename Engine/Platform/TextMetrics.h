// Approximate text metrics for when no font is rasterised: the headless backend, and the SDL
// backend when a font file cannot be opened. Layout then still gets sizes close to the real ones.
#pragma once

#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Platform/Platform.h"

#include <string_view>

inline FVector2D ApproximateTextSize(const FPlatformTextStyle& Style, std::string_view Text)
{
    // Roboto's average advance is about half the point size; its line height about 1.17 times it.
    int32 Glyphs = 0;
    for (const char C : Text)
    {
        Glyphs += (static_cast<unsigned char>(C) & 0xC0) != 0x80; // count UTF-8 lead bytes only
    }
    const float Size = static_cast<float>(Style.Size > 0 ? Style.Size : 1);
    const float Outline = 2.f * static_cast<float>(Style.OutlineSize > 0 ? Style.OutlineSize : 0);
    return {Glyphs * Size * 0.5f + Outline, Size * 1.17f + Outline};
}

// Where the SDL backend looks when a style names no font or one that cannot be opened.
inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Light.ttf";
