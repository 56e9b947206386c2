// Colours: FLinearColor (float RGBA, 0..1 per channel, linear) and FColor (8-bit sRGB RGBA).
#pragma once

#include "Engine/Core/CoreTypes.h"

struct FLinearColor
{
    // Alpha starts at 1, so a default colour is opaque black and compares equal to Black, not to
    // Transparent.
    float R = 0.f, G = 0.f, B = 0.f, A = 1.f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA) {}
    bool operator==(const FLinearColor&) const = default;

    // Only declared here and made constexpr after the struct, because a type is still incomplete
    // inside its own body.
    static const FLinearColor White;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
};

inline constexpr FLinearColor FLinearColor::White{1.f, 1.f, 1.f, 1.f};
inline constexpr FLinearColor FLinearColor::Black{0.f, 0.f, 0.f, 1.f};
inline constexpr FLinearColor FLinearColor::Transparent{0.f, 0.f, 0.f, 0.f};

struct FColor
{
    uint8 R = 0, G = 0, B = 0, A = 255;
    bool operator==(const FColor&) const = default;
};
