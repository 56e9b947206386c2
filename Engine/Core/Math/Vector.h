// FVector: a point or direction in the world, in world units.
//
// The world is left-handed with Z up: X forward, Y right. CrossProduct is the usual component
// formula, so Cross(Forward, Right) is Up, and the rotation types turn vectors the way that
// formula implies (+X towards +Y about +Z). Comparisons with `==` are exact; use Equals for a
// tolerance. Rotation() needs FRotator, which this header pulls in at its end so that any file
// including it can call it.
#pragma once

#include "Engine/Core/Math/MathUtility.h"

struct FRotator;

struct FVector
{
    float X = 0.f;  // forward, world units
    float Y = 0.f;  // right, world units
    float Z = 0.f;  // up, world units

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator+(float Bias) const { return {X + Bias, Y + Bias, Z + Bias}; }
    constexpr FVector operator-(float Bias) const { return {X - Bias, Y - Bias, Z - Bias}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }

    constexpr FVector& operator+=(const FVector& V) { return *this = *this + V; }
    constexpr FVector& operator-=(const FVector& V) { return *this = *this - V; }
    constexpr FVector& operator*=(const FVector& V) { return *this = *this * V; }
    constexpr FVector& operator/=(const FVector& V) { return *this = *this / V; }
    constexpr FVector& operator*=(float Scale) { return *this = *this * Scale; }
    constexpr FVector& operator/=(float Scale) { return *this = *this / Scale; }

    // Dot and cross product in operator form.
    constexpr float operator|(const FVector& V) const { return DotProduct(*this, V); }
    constexpr FVector operator^(const FVector& V) const { return CrossProduct(*this, V); }

    bool operator==(const FVector&) const = default;

    // True when every component differs by at most Tolerance.
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
    constexpr float SizeSquared2D() const { return X * X + Y * Y; }

    // The unit vector along this one. A vector whose squared length is exactly 1 comes back
    // unchanged (bit for bit); one whose squared length is below Tolerance gives the zero vector.
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
    // The same on the horizontal part: Z is dropped first and the result has Z = 0.
    FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
    // Normalises in place; a vector too short to have a direction is left as it is and false returned.
    bool Normalize(float Tolerance = SMALL_NUMBER);

    // The rotator whose forward axis points along this vector, with no roll. The zero vector
    // gives the zero rotator.
    FRotator Rotation() const;

    static constexpr float DotProduct(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B)
    {
        return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    }
    static float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    static constexpr float DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
    static float Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector ForwardVector;
    static const FVector BackwardVector;
    static const FVector RightVector;
    static const FVector LeftVector;
    static const FVector UpVector;
    static const FVector DownVector;
};

constexpr FVector operator*(float Scale, const FVector& V) { return V * Scale; }

inline constexpr FVector FVector::ZeroVector{0.f, 0.f, 0.f};
inline constexpr FVector FVector::OneVector{1.f, 1.f, 1.f};
inline constexpr FVector FVector::ForwardVector{1.f, 0.f, 0.f};
inline constexpr FVector FVector::BackwardVector{-1.f, 0.f, 0.f};
inline constexpr FVector FVector::RightVector{0.f, 1.f, 0.f};
inline constexpr FVector FVector::LeftVector{0.f, -1.f, 0.f};
inline constexpr FVector FVector::UpVector{0.f, 0.f, 1.f};
inline constexpr FVector FVector::DownVector{0.f, 0.f, -1.f};

// FVector::Rotation returns an FRotator; including it here (after FVector is complete, which
// Rotator.h needs) saves every caller a second include.
#include "Engine/Core/Math/Rotator.h"
