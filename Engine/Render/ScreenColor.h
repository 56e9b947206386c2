// Linear colours (materials, widgets, prints) to the 8-bit sRGB colours the platform draws.
//
// Everything the engine describes is linear; the screen is sRGB, so a colour is gamma-encoded
// once, here, at the last step. Alpha is coverage and stays linear.
#pragma once

#include "Engine/Core/Math/Color.h"

#include <algorithm>
#include <cmath>

inline uint8 LinearToSrgbByte(float Linear)
{
    const float C = std::clamp(Linear, 0.f, 1.f);
    const float Encoded = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.f / 2.4f) - 0.055f;
    return static_cast<uint8>(std::lround(Encoded * 255.f));
}

inline FColor ToScreenColor(const FLinearColor& Color)
{
    return {LinearToSrgbByte(Color.R), LinearToSrgbByte(Color.G), LinearToSrgbByte(Color.B),
            static_cast<uint8>(std::lround(std::clamp(Color.A, 0.f, 1.f) * 255.f))};
}
