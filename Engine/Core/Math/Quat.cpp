/*
 * Builds quaternions from an axis and angle or from a rotator, composes and applies them, and
 * converts them back. The rotation formulas assume unit length and do not check it; the
 * conversions back to a rotator or to axis and angle normalise a copy first. The way to a rotator
 * leads through the three rotated axes and FRotator::MakeFromAxes.
 */
#include "Engine/Core/Math/Quat.h"

FQuat::FQuat(const FVector& Axis, float AngleRadians)
{
    const FVector UnitAxis = Axis.GetSafeNormal();
    float S, C;
    FMath::SinCos(S, C, 0.5f * AngleRadians);
    // Without this reset, W would stay cos(angle / 2) beside a zero vector part, which is not a
    // unit quaternion.
    if (UnitAxis.IsZero())
    {
        S = 0.f;
        C = 1.f;
    }
    X = UnitAxis.X * S;
    Y = UnitAxis.Y * S;
    Z = UnitAxis.Z * S;
    W = C;
}

FQuat::FQuat(const FRotator& Rotation)
{
    // Yaw(about +Z) * Pitch(-angle about +Y) * Roll(-angle about +X), multiplied out.
    float SP, CP, SY, CY, SR, CR;
    // Wrapping must come before halving: 370 then gives the same components as 10, whereas half of
    // 370 is 185 degrees and would flip their sign.
    FMath::SinCosDegrees(SP, CP, 0.5f * FMath::Fmod(Rotation.Pitch, 360.f));
    FMath::SinCosDegrees(SY, CY, 0.5f * FMath::Fmod(Rotation.Yaw, 360.f));
    FMath::SinCosDegrees(SR, CR, 0.5f * FMath::Fmod(Rotation.Roll, 360.f));
    X = CR * SP * SY - SR * CP * CY;
    Y = -CR * SP * CY - SR * CP * SY;
    Z = CR * CP * SY - SR * SP * CY;
    W = CR * CP * CY + SR * SP * SY;
}

FQuat FQuat::operator*(const FQuat& Q) const
{
    return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X, W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
            W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
                       FMath::Abs(W - Q.W) <= Tolerance;
    const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
                          FMath::Abs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

FVector FQuat::RotateVector(const FVector& V) const
{
    // q v q* expanded: V + W * T + Q x T with T = 2 (Q x V), Q the vector part.
    const FVector Q(X, Y, Z);
    const FVector T = 2.f * FVector::CrossProduct(Q, V);
    return V + W * T + FVector::CrossProduct(Q, T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    // Tolerance is compared with the squared length, so the default 1e-8 means a length of 1e-4.
    if (SquareSum < Tolerance)
    {
        return Identity;
    }
    const float Scale = FMath::InvSqrt(SquareSum);
    return {X * Scale, Y * Scale, Z * Scale, W * Scale};
}

FVector FQuat::GetAxisX() const
{
    return {1.f - 2.f * (Y * Y + Z * Z), 2.f * (X * Y + W * Z), 2.f * (X * Z - W * Y)};
}

FVector FQuat::GetAxisY() const
{
    return {2.f * (X * Y - W * Z), 1.f - 2.f * (X * X + Z * Z), 2.f * (Y * Z + W * X)};
}

FVector FQuat::GetAxisZ() const
{
    return {2.f * (X * Z + W * Y), 2.f * (Y * Z - W * X), 1.f - 2.f * (X * X + Y * Y)};
}

FRotator FQuat::Rotator() const
{
    // The axis formulas contain 1 - 2 * (...), so a wrong length bends the axes instead of just
    // scaling them.
    const FQuat Unit = GetNormalized();
    return FRotator::MakeFromAxes(Unit.GetAxisX(), Unit.GetAxisY(), Unit.GetAxisZ());
}

void FQuat::ToAxisAndAngle(FVector& OutAxis, float& OutAngleRadians) const
{
    const FQuat Unit = GetNormalized();
    OutAngleRadians = 2.f * FMath::Acos(Unit.W);
    // Rounding can leave W slightly above 1 in magnitude; Max keeps the root from becoming NaN.
    const float SinHalf = FMath::Sqrt(FMath::Max(1.f - Unit.W * Unit.W, 0.f));
    OutAxis = SinHalf >= SMALL_NUMBER ? FVector(Unit.X, Unit.Y, Unit.Z) / SinHalf : FVector::ForwardVector;
}
