#include "Engine/Core/Math/Rotator.h"

#include "Engine/Core/Math/Matrix.h"
#include "Engine/Core/Math/Quat.h"

namespace
{
// Below this horizontal length of the unit forward axis (about 0.0006 degrees from a pole)
// yaw can no longer be read from the forward axis in float; the right axis is used instead.
constexpr float GimbalHorizontalThreshold = 1.e-5f;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
    return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

float FRotator::NormalizeAxis(float Angle)
{
    Angle = FMath::Fmod(Angle, 360.f);
    if (Angle > 180.f)
    {
        Angle -= 360.f;
    }
    else if (Angle <= -180.f)
    {
        Angle += 360.f;
    }
    return Angle;
}

FRotator FRotator::GetNormalized() const
{
    return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)};
}

void FRotator::Normalize()
{
    *this = GetNormalized();
}

FVector FRotator::Vector() const
{
    // The same expressions as the X row of FRotationMatrix, so both give identical floats.
    float SP, CP, SY, CY;
    FMath::SinCosDegrees(SP, CP, Pitch);
    FMath::SinCosDegrees(SY, CY, Yaw);
    return {CP * CY, CP * SY, SP};
}

FVector FRotator::GetForwardVector() const
{
    return FRotationMatrix(*this).GetScaledAxis(EAxis::X);
}

FVector FRotator::GetRightVector() const
{
    return FRotationMatrix(*this).GetScaledAxis(EAxis::Y);
}

FVector FRotator::GetUpVector() const
{
    return FRotationMatrix(*this).GetScaledAxis(EAxis::Z);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    // The inverse of a rotation matrix is its transpose: project V on each axis.
    const FRotationMatrix Rotation(*this);
    return {FVector::DotProduct(V, Rotation.GetScaledAxis(EAxis::X)), FVector::DotProduct(V, Rotation.GetScaledAxis(EAxis::Y)),
            FVector::DotProduct(V, Rotation.GetScaledAxis(EAxis::Z))};
}

FQuat FRotator::Quaternion() const
{
    return FQuat(*this);
}

FRotator FRotator::GetInverse() const
{
    return Quaternion().Inverse().Rotator();
}

FRotator FRotator::MakeFromAxes(const FVector& XAxis, const FVector& YAxis, const FVector& ZAxis)
{
    const FVector X = XAxis.GetSafeNormal();
    const FVector Y = YAxis.GetSafeNormal();
    const FVector Z = ZAxis.GetSafeNormal();
    const float Horizontal = X.Size2D();

    FRotator Result;
    Result.Pitch = FMath::RadiansToDegrees(FMath::Atan2(X.Z, Horizontal));
    if (Horizontal > GimbalHorizontalThreshold)
    {
        Result.Yaw = FMath::RadiansToDegrees(FMath::Atan2(X.Y, X.X));
        // Roll is how far the right axis has turned away from the level right axis of this yaw
        // towards the down side. FlatRight is that level axis scaled by Horizontal > 0, which
        // atan2 does not mind.
        const FVector FlatRight(-X.Y, X.X, 0.f);
        Result.Roll = FMath::RadiansToDegrees(FMath::Atan2(FVector::DotProduct(Z, FlatRight), FVector::DotProduct(Y, FlatRight)));
    }
    else
    {
        // Looking straight up or down the right axis is level, and with no roll it is
        // (-sin Yaw, cos Yaw, 0).
        Result.Yaw = FMath::RadiansToDegrees(FMath::Atan2(-Y.X, Y.Y));
        Result.Roll = 0.f;
    }
    return Result;
}
