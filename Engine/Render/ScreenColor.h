// Linear colours (materials, widgets, prints) to the 8-bit sRGB colours the platform draws.
//
// Everything the engine describes is linear; the screen is sRGB, so a colour is gamma-encoded
// once, here, at the last step. Alpha is coverage and stays linear. The encoding is a power
// curve; rather than a pow per channel, each byte's lowest linear value is found once (the curve
// only rises) and a channel is placed among those 255 steps, which gives the same byte.
#pragma once

#include "Engine/Core/Math/Color.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// The encoding itself, a pow per call: the reference the table is made from.
inline uint8 LinearToSrgbByteExact(float Linear)
{
    const float C = std::clamp(Linear, 0.f, 1.f);
    const float Encoded = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.f / 2.4f) - 0.055f;
    return static_cast<uint8>(std::lround(Encoded * 255.f));
}

inline uint8 LinearToSrgbByte(float Linear)
{
    struct FSteps
    {
        std::array<float, 255> Lowest{}; // [B - 1]: the smallest linear value in 0..1 that encodes to B or more
        std::array<uint8, 1025> Start{}; // the byte of linear I / 1024, where the search for a value starts
    };
    static const FSteps Steps = [] {
        FSteps Out;
        for (int Byte = 1; Byte <= 255; ++Byte)
        {
            // Non-negative floats order like their bit patterns, so this bisects over every float.
            uint32_t Low = 0, High = std::bit_cast<uint32_t>(1.f);
            while (Low < High)
            {
                const uint32_t Mid = Low + (High - Low) / 2;
                if (LinearToSrgbByteExact(std::bit_cast<float>(Mid)) >= Byte)
                    High = Mid;
                else
                    Low = Mid + 1;
            }
            Out.Lowest[static_cast<size_t>(Byte - 1)] = std::bit_cast<float>(Low);
        }
        for (int I = 0; I <= 1024; ++I)
            Out.Start[static_cast<size_t>(I)] = static_cast<uint8>(
                std::upper_bound(Out.Lowest.begin(), Out.Lowest.end(), static_cast<float>(I) / 1024.f) - Out.Lowest.begin());
        return Out;
    }();
    if (std::isnan(Linear))
        return LinearToSrgbByteExact(Linear);
    const float C = std::clamp(Linear, 0.f, 1.f);
    // C * 1024 is exact, so the bucket's start never lies above C; a few steps on reach its byte.
    int Byte = Steps.Start[static_cast<size_t>(C * 1024.f)];
    while (Byte < 255 && Steps.Lowest[static_cast<size_t>(Byte)] <= C)
        ++Byte;
    return static_cast<uint8>(Byte);
}

inline FColor ToScreenColor(const FLinearColor& Color)
{
    return {LinearToSrgbByte(Color.R), LinearToSrgbByte(Color.G), LinearToSrgbByte(Color.B),
            static_cast<uint8>(std::lround(std::clamp(Color.A, 0.f, 1.f) * 255.f))};
}
