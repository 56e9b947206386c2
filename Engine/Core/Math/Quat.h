// FQuat: a rotation as a unit quaternion, the form the engine composes, inverts and applies.
//
// FQuat(Axis, Angle) turns by Angle radians the way the cross product goes: about +Z it takes
// +X towards +Y, matching yaw. That makes positive pitch a negative angle about +Y and positive
// roll a negative angle about +X, which FQuat(FRotator) takes care of. The product composes
// like rotation functions: (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)), B
// first. Q and -Q are the same rotation; Equals accepts either.
#pragma once

#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Vector.h"

struct FQuat
{
    float X = 0.f;  // rotation axis times sin(angle / 2)
    float Y = 0.f;
    float Z = 0.f;
    float W = 1.f;  // cos(angle / 2); identity by default

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    // The axis is normalised here (a unit axis is used exactly as given); a zero axis gives identity.
    FQuat(const FVector& Axis, float AngleRadians);
    explicit FQuat(const FRotator& Rotation);

    FQuat operator*(const FQuat& Q) const;
    FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }

    bool operator==(const FQuat&) const = default;
    // True when both describe the same rotation within Tolerance per component (Q or -Q).
    bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    // The opposite rotation (the conjugate, which is the inverse of a unit quaternion).
    FQuat Inverse() const { return {-X, -Y, -Z, W}; }

    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    float Size() const { return FMath::Sqrt(SizeSquared()); }
    // A quaternion too small to normalise (squared size below Tolerance) gives identity.
    FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
    void Normalize(float Tolerance = SMALL_NUMBER) { *this = GetNormalized(Tolerance); }

    // The rotated X (forward), Y (right) and Z (up) axes.
    FVector GetAxisX() const;
    FVector GetAxisY() const;
    FVector GetAxisZ() const;

    FRotator Rotator() const;
    // Angle in radians, in [0, 2 PI]; the axis is +X when there is no rotation to read one from.
    void ToAxisAndAngle(FVector& OutAxis, float& OutAngleRadians) const;
    float GetAngle() const { return 2.f * FMath::Acos(W); }

    static const FQuat Identity;
};

inline constexpr FQuat FQuat::Identity{0.f, 0.f, 0.f, 1.f};
