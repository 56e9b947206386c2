// FRotator: an orientation as three angles in degrees, the form level files, the state dump and
// scripts use.
//
// Pitch turns about +Y and raises the forward vector towards +Z; yaw turns about +Z, +X towards
// +Y (clockwise seen from above); roll turns about +X and tips +Z towards +Y (the right side
// goes down). They apply in the order roll, pitch, yaw, so the forward vector of (P, Y, R) is
// (cosP cosY, cosP sinY, sinP). Angles are kept as given (370 stays 370) until normalised;
// Equals and IsNearlyZero compare them modulo 360. For composing and interpolating
// orientations use FQuat; FRotator is for storage and for people.
#pragma once

#include "Engine/Core/Math/Vector.h"

struct FQuat;

struct FRotator
{
    float Pitch = 0.f;  // degrees about +Y, positive looks up
    float Yaw = 0.f;    // degrees about +Z, positive turns right
    float Roll = 0.f;   // degrees about +X, positive tips the right side down

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    // Componentwise angle arithmetic, not composition of rotations (that is FQuat's product).
    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    constexpr FRotator operator-(const FRotator& R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
    constexpr FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
    constexpr FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
    constexpr FRotator& operator*=(float Scale) { return *this = *this * Scale; }

    bool operator==(const FRotator&) const = default;

    // True when each angle matches modulo 360 within Tolerance degrees (180 equals -180).
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;

    // Wraps an angle into (-180, 180]: 180 and -180 both give 180, 190 gives -170.
    static float NormalizeAxis(float Angle);
    FRotator GetNormalized() const;
    void Normalize();

    // The forward (X) axis of the rotation.
    FVector Vector() const;
    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    FVector GetUpVector() const;

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FQuat Quaternion() const;
    FRotator GetInverse() const;

    // The rotator of an orientation given by its three axes (normalised here). When the
    // forward axis points straight up or down, yaw and roll turn about the same line; then roll
    // is 0 and the whole turn is yaw.
    static FRotator MakeFromAxes(const FVector& XAxis, const FVector& YAxis, const FVector& ZAxis);

    static const FRotator ZeroRotator;
};

constexpr FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }

inline constexpr FRotator FRotator::ZeroRotator{0.f, 0.f, 0.f};

// FRotator::Quaternion returns an FQuat; see the note at the end of Vector.h.
#include "Engine/Core/Math/Quat.h"
