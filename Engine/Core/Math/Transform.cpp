/*
 * Builds composition, inversion and axis access on one rule, scale then rotate then translate,
 * which the inverse paths undo in reverse order. Reciprocal scales come from a shared helper, so
 * the inverse, the relative transform and the inverse mapping of points and vectors all treat a
 * collapsed axis alike.
 */
#include "Engine/Core/Math/Transform.h"

namespace
{
FVector SafeReciprocal(const FVector& Scale)
{
    // The tolerance also catches tiny and negative near-zero scales: (2, 0, -4) becomes (0.5, 0,
    // -0.25).
    auto Invert = [](float S) { return FMath::Abs(S) <= SMALL_NUMBER ? 0.f : 1.f / S; };
    return {Invert(Scale.X), Invert(Scale.Y), Invert(Scale.Z)};
}
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    // Translation must come off before unrotating, and scale last. With no rotation, translation
    // (10, 0, 0) and scale 2, the point (14, 0, 0) maps back to (2, 0, 0).
    return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    FTransform Result;
    // In a quaternion product the right-hand factor acts first, so this rotation precedes Other's.
    Result.Rotation = Other.Rotation * Rotation;
    Result.Scale3D = Scale3D * Other.Scale3D;
    Result.Translation = Other.TransformPosition(Translation);
    return Result;
}

FTransform FTransform::Inverse() const
{
    FTransform Result;
    Result.Rotation = Rotation.Inverse();
    Result.Scale3D = SafeReciprocal(Scale3D);
    // Uses the already inverted rotation and scale, so applying Result to this Translation lands
    // on the origin.
    Result.Translation = Result.Rotation.RotateVector(Result.Scale3D * -Translation);
    return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Parent) const
{
    FTransform Result;
    Result.Rotation = Parent.Rotation.Inverse() * Rotation;
    Result.Scale3D = Scale3D * SafeReciprocal(Parent.Scale3D);
    Result.Translation = Parent.InverseTransformPosition(Translation);
    return Result;
}

FMatrix FTransform::ToMatrixWithScale() const
{
    return FMatrix(Rotation.GetAxisX() * Scale3D.X, Rotation.GetAxisY() * Scale3D.Y, Rotation.GetAxisZ() * Scale3D.Z, Translation);
}

FMatrix FTransform::ToMatrixNoScale() const
{
    return FMatrix(Rotation.GetAxisX(), Rotation.GetAxisY(), Rotation.GetAxisZ(), Translation);
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}

FVector FTransform::GetUnitAxis(EAxis Axis) const
{
    switch (Axis)
    {
    case EAxis::X: return Rotation.GetAxisX();
    case EAxis::Y: return Rotation.GetAxisY();
    case EAxis::Z: return Rotation.GetAxisZ();
    case EAxis::None: break;
    }
    return FVector::ZeroVector;
}

FVector FTransform::GetScaledAxis(EAxis Axis) const
{
    switch (Axis)
    {
    case EAxis::X: return Rotation.GetAxisX() * Scale3D.X;
    case EAxis::Y: return Rotation.GetAxisY() * Scale3D.Y;
    case EAxis::Z: return Rotation.GetAxisZ() * Scale3D.Z;
    case EAxis::None: break;
    }
    return FVector::ZeroVector;
}
