/*
 * Normalisation and direction-to-angle conversion; the length tests compare squared lengths with
 * Tolerance, so no square root is taken for a vector that is too short.
 */
#include "Engine/Core/Math/Vector.h"

FVector FVector::GetSafeNormal(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    if (SquareSum == 1.f)
    {
        return *this;
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    return *this * FMath::InvSqrt(SquareSum);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
    const float SquareSum = SizeSquared2D();
    if (SquareSum == 1.f)
    {
        return {X, Y, 0.f};
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    const float Scale = FMath::InvSqrt(SquareSum);
    return {X * Scale, Y * Scale, 0.f};
}

bool FVector::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    if (SquareSum < Tolerance)
    {
        return false;
    }
    if (SquareSum != 1.f)
    {
        *this *= FMath::InvSqrt(SquareSum);
    }
    return true;
}

FRotator FVector::Rotation() const
{
    // Using the horizontal length keeps the first angle within -90 to 90 degrees: (1, 0, 1) gives
    // 45 and 0, and (0, 0, 5) gives 90 and 0.
    return {FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D())), FMath::RadiansToDegrees(FMath::Atan2(Y, X)), 0.f};
}
