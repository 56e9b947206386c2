// FVector2D: a point or size in a plane: screen and widget space (pixels, X right, Y down on
// screen) or a horizontal world position. Nothing here assumes which.
#pragma once

#include "Engine/Core/Math/MathUtility.h"

struct FVector2D
{
    float X = 0.f;
    float Y = 0.f;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
    // Explicit, so a lone float never turns into a vector silently where a scale or bias was
    // meant.
    constexpr explicit FVector2D(float InF) : X(InF), Y(InF) {}

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator+(float Bias) const { return {X + Bias, Y + Bias}; }
    constexpr FVector2D operator-(float Bias) const { return {X - Bias, Y - Bias}; }
    constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
    constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }

    constexpr FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
    constexpr FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
    constexpr FVector2D& operator*=(const FVector2D& V) { return *this = *this * V; }
    constexpr FVector2D& operator/=(const FVector2D& V) { return *this = *this / V; }
    constexpr FVector2D& operator*=(float Scale) { return *this = *this * Scale; }
    constexpr FVector2D& operator/=(float Scale) { return *this = *this / Scale; }

    // Compares members as floats: 0 equals -0, and a NaN component makes a vector unequal even to
    // itself.
    bool operator==(const FVector2D&) const = default;

    // Tests each axis by itself, so the accepted region is a square and not a circle: with
    // Tolerance 0.1, (0, 0) and (0.1, 0.1) match although they lie about 0.14 apart. A NaN
    // component gives false.
    bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
    }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y; }

    // Same rule as FVector::GetSafeNormal: exactly unit stays as it is, too short gives zero.
    FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
    {
        const float SquareSum = SizeSquared();
        // Tested before the tolerance, so a unit vector is returned even when Tolerance is above
        // 1.
        if (SquareSum == 1.f)
        {
            return *this;
        }
        // Tolerance applies to the squared length: 0.0001 rejects vectors shorter than about 0.01.
        // With a positive Tolerance this also keeps zero away from InvSqrt.
        if (SquareSum < Tolerance)
        {
            return ZeroVector;
        }
        // For (3, 4) the sum is 25 and the factor about 0.2, giving about (0.6, 0.8).
        return *this * FMath::InvSqrt(SquareSum);
    }

    static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A.X * B.X + A.Y * B.Y; }
    static float Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    // Compare this with a squared radius: (0, 0) to (3, 4) gives 25, not 5.
    static constexpr float DistSquared(const FVector2D& A, const FVector2D& B) { return (B - A).SizeSquared(); }

    static const FVector2D ZeroVector;
    // Both components are 1, so its length is about 1.41; it is not a normalised direction.
    static const FVector2D UnitVector;
};

constexpr FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

// Defined after the struct because a constexpr object needs a complete type; inline lets many
// source files include the definitions.
inline constexpr FVector2D FVector2D::ZeroVector{0.f, 0.f};
inline constexpr FVector2D FVector2D::UnitVector{1.f, 1.f};
