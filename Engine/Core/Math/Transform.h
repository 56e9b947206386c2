// FTransform: where a scene component or actor is: scale, then rotation, then translation.
//
// A * B applies A first, then B, so a component's world transform is its relative transform
// times its parent's world transform, and GetRelativeTransform undoes exactly that product.
// Scale composes per axis; that is exact for uniform scale and for scales that stay lined up
// with the rotated axes, the cases the engine produces (a non-uniformly scaled parent with a
// child rotated off its axes would need a shear, which a transform cannot hold). A zero scale
// axis inverts to zero rather than to infinity, so a collapsed transform stays collapsed.
#pragma once

#include "Engine/Core/Math/Axis.h"
#include "Engine/Core/Math/Matrix.h"
#include "Engine/Core/Math/Quat.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Vector.h"

struct FTransform
{
    FQuat Rotation;                        // unit quaternion, identity by default
    FVector Translation;                   // world units, zero by default
    FVector Scale3D = FVector::OneVector;  // per axis, applied first; 1 by default

    constexpr FTransform() = default;
    explicit constexpr FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    explicit FTransform(const FQuat& InRotation, const FVector& InTranslation = FVector::ZeroVector,
                        const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    explicit FTransform(const FRotator& InRotation, const FVector& InTranslation = FVector::ZeroVector,
                        const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }

    FVector GetLocation() const { return Translation; }
    void SetLocation(const FVector& V) { Translation = V; }
    FVector GetTranslation() const { return Translation; }
    void SetTranslation(const FVector& V) { Translation = V; }
    FQuat GetRotation() const { return Rotation; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    FVector GetScale3D() const { return Scale3D; }
    void SetScale3D(const FVector& V) { Scale3D = V; }

    FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
    FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
    // Exact inverses of the above for any scale, including non-uniform.
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;
    FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
    FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

    // This first, then Other.
    FTransform operator*(const FTransform& Other) const;
    FTransform& operator*=(const FTransform& Other) { return *this = *this * Other; }

    // Exact for uniform scale (see the header comment).
    FTransform Inverse() const;
    // The transform relative to Parent: the X with X * Parent == *this. For uniform scale this is
    // *this * Parent.Inverse(); computed directly it also holds for non-uniform parent scale.
    FTransform GetRelativeTransform(const FTransform& Parent) const;

    FMatrix ToMatrixWithScale() const;
    FMatrix ToMatrixNoScale() const;

    // Same rotation (Q or -Q), translation and scale, each component within Tolerance.
    bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

    FVector GetUnitAxis(EAxis Axis) const;
    FVector GetScaledAxis(EAxis Axis) const;

    static const FTransform Identity;
};

inline constexpr FTransform FTransform::Identity{};
