/*
 * Multiplies, inverts and applies 4x4 row-vector matrices, and builds them from axes or angles.
 * Determinant and Inverse both work from the 2x2 minors in FMinors, so they agree on a matrix's
 * determinant. Access by axis name goes through AxisRow, which picks the row to read or write.
 * Rotator hands the three axis rows to FRotator::MakeFromAxes, while FRotationMatrix goes the
 * other way and writes those rows from the sines and cosines of the angles.
 */
#include "Engine/Core/Math/Matrix.h"

#include <limits>

namespace
{
// None, or a value outside the enum, gives -1, which callers must test before indexing M:
// GetScaledAxis then returns the zero vector and SetAxis writes nothing.
int32 AxisRow(EAxis Axis)
{
    switch (Axis)
    {
    case EAxis::X: return 0;
    case EAxis::Y: return 1;
    case EAxis::Z: return 2;
    case EAxis::None: break;
    }
    return -1;
}

// Both the determinant and the inverse come from the 2x2 minors of the top two rows (S) and
// the bottom two rows (C).
struct FMinors
{
    // Column pairs run 01, 02, 03, 12, 13, 23 in both arrays, so S[i] and C[5 - i] cover
    // complementary columns. Determinant and Inverse rely on this order.
    float S[6];
    float C[6];

    explicit FMinors(const float (&M)[4][4])
        : S{M[0][0] * M[1][1] - M[1][0] * M[0][1], M[0][0] * M[1][2] - M[1][0] * M[0][2], M[0][0] * M[1][3] - M[1][0] * M[0][3],
            M[0][1] * M[1][2] - M[1][1] * M[0][2], M[0][1] * M[1][3] - M[1][1] * M[0][3], M[0][2] * M[1][3] - M[1][2] * M[0][3]}
        , C{M[2][0] * M[3][1] - M[3][0] * M[2][1], M[2][0] * M[3][2] - M[3][0] * M[2][2], M[2][0] * M[3][3] - M[3][0] * M[2][3],
            M[2][1] * M[3][2] - M[3][1] * M[2][2], M[2][1] * M[3][3] - M[3][1] * M[2][3], M[2][2] * M[3][3] - M[3][2] * M[2][3]}
    {
    }

    // For a diagonal of 2, 3, 4, 1 only S[0] = 6 and C[5] = 4 are non-zero, giving 24.
    float Determinant() const { return S[0] * C[5] - S[1] * C[4] + S[2] * C[3] + S[3] * C[2] - S[4] * C[1] + S[5] * C[0]; }
};
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Column = 0; Column < 4; ++Column)
        {
            Result.M[Row][Column] = M[Row][0] * Other.M[0][Column] + M[Row][1] * Other.M[1][Column] + M[Row][2] * Other.M[2][Column] +
                                    M[Row][3] * Other.M[3][Column];
        }
    }
    return Result;
}

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Column = 0; Column < 4; ++Column)
        {
            if (FMath::Abs(M[Row][Column] - Other.M[Row][Column]) > Tolerance)
            {
                return false;
            }
        }
    }
    return true;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
    return TransformVector(V) + GetOrigin();
}

FVector FMatrix::TransformVector(const FVector& V) const
{
    return {V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
            V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]};
}

FMatrix FMatrix::GetTransposed() const
{
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Column = 0; Column < 4; ++Column)
        {
            Result.M[Row][Column] = M[Column][Row];
        }
    }
    return Result;
}

float FMatrix::Determinant() const
{
    return FMinors(M).Determinant();
}

FMatrix FMatrix::Inverse() const
{
    const FMinors Minors(M);
    const float Det = Minors.Determinant();
    // The negated >= also catches a NaN determinant. Values below the smallest normal float are
    // refused because 1 / Det could overflow: a uniform scale of 1e-13 has determinant 1e-39 and
    // yields Identity.
    if (!(FMath::Abs(Det) >= std::numeric_limits<float>::min()) || !FMath::IsFinite(Det))
    {
        return Identity;
    }
    const float* S = Minors.S;
    const float* C = Minors.C;
    const float InvDet = 1.f / Det;

    FMatrix R;
    // Adjugate times 1 / Det: result columns 0 and 1 use C, columns 2 and 3 use S. For the
    // diagonal 2, 3, 4, 1 this entry is 3 * 4 / 24 = 0.5.
    R.M[0][0] = (M[1][1] * C[5] - M[1][2] * C[4] + M[1][3] * C[3]) * InvDet;
    R.M[0][1] = (-M[0][1] * C[5] + M[0][2] * C[4] - M[0][3] * C[3]) * InvDet;
    R.M[0][2] = (M[3][1] * S[5] - M[3][2] * S[4] + M[3][3] * S[3]) * InvDet;
    R.M[0][3] = (-M[2][1] * S[5] + M[2][2] * S[4] - M[2][3] * S[3]) * InvDet;
    R.M[1][0] = (-M[1][0] * C[5] + M[1][2] * C[2] - M[1][3] * C[1]) * InvDet;
    R.M[1][1] = (M[0][0] * C[5] - M[0][2] * C[2] + M[0][3] * C[1]) * InvDet;
    R.M[1][2] = (-M[3][0] * S[5] + M[3][2] * S[2] - M[3][3] * S[1]) * InvDet;
    R.M[1][3] = (M[2][0] * S[5] - M[2][2] * S[2] + M[2][3] * S[1]) * InvDet;
    R.M[2][0] = (M[1][0] * C[4] - M[1][1] * C[2] + M[1][3] * C[0]) * InvDet;
    R.M[2][1] = (-M[0][0] * C[4] + M[0][1] * C[2] - M[0][3] * C[0]) * InvDet;
    R.M[2][2] = (M[3][0] * S[4] - M[3][1] * S[2] + M[3][3] * S[0]) * InvDet;
    R.M[2][3] = (-M[2][0] * S[4] + M[2][1] * S[2] - M[2][3] * S[0]) * InvDet;
    R.M[3][0] = (-M[1][0] * C[3] + M[1][1] * C[1] - M[1][2] * C[0]) * InvDet;
    R.M[3][1] = (M[0][0] * C[3] - M[0][1] * C[1] + M[0][2] * C[0]) * InvDet;
    R.M[3][2] = (-M[3][0] * S[3] + M[3][1] * S[1] - M[3][2] * S[0]) * InvDet;
    R.M[3][3] = (M[2][0] * S[3] - M[2][1] * S[1] + M[2][2] * S[0]) * InvDet;
    return R;
}

FVector FMatrix::GetScaledAxis(EAxis Axis) const
{
    const int32 Row = AxisRow(Axis);
    return Row < 0 ? FVector::ZeroVector : FVector(M[Row][0], M[Row][1], M[Row][2]);
}

void FMatrix::SetAxis(EAxis Axis, const FVector& V)
{
    const int32 Row = AxisRow(Axis);
    if (Row >= 0)
    {
        M[Row][0] = V.X;
        M[Row][1] = V.Y;
        M[Row][2] = V.Z;
    }
}

void FMatrix::SetOrigin(const FVector& V)
{
    M[3][0] = V.X;
    M[3][1] = V.Y;
    M[3][2] = V.Z;
}

FRotator FMatrix::Rotator() const
{
    return FRotator::MakeFromAxes(GetScaledAxis(EAxis::X), GetScaledAxis(EAxis::Y), GetScaledAxis(EAxis::Z));
}

FMatrix FMatrix::MakeFromX(const FVector& XAxis)
{
    return FRotationMatrix(XAxis.Rotation());
}

FMatrix FMatrix::MakeFromZ(const FVector& ZAxis)
{
    const FVector Z = ZAxis.GetSafeNormal();
    if (Z.IsZero())
    {
        return Identity;
    }
    // Up must not be parallel to Z, or the cross product vanishes and X has no direction. The
    // switch to world X comes about 0.8 degrees from vertical. For ZAxis (1, 0, 0), Up is (0, 0,
    // 1), X becomes (0, 1, 0) and Y (0, 0, 1).
    const FVector Up = FMath::Abs(Z.Z) < 1.f - KINDA_SMALL_NUMBER ? FVector::UpVector : FVector::ForwardVector;
    const FVector X = FVector::CrossProduct(Up, Z).GetSafeNormal();
    const FVector Y = FVector::CrossProduct(Z, X);
    return FMatrix(X, Y, Z, FVector::ZeroVector);
}

FRotationMatrix::FRotationMatrix(const FRotator& Rotation)
{
    // Roll, then pitch, then yaw, multiplied out; see Rotator.h for the sense of each angle.
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCosDegrees(SP, CP, Rotation.Pitch);
    FMath::SinCosDegrees(SY, CY, Rotation.Yaw);
    FMath::SinCosDegrees(SR, CR, Rotation.Roll);
    SetAxis(EAxis::X, {CP * CY, CP * SY, SP});
    SetAxis(EAxis::Y, {SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP});
    SetAxis(EAxis::Z, {-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP});
    // The base matrix starts all zero and SetAxis leaves the last column alone. Without this 1 the
    // determinant would be 0 and Inverse would return Identity.
    M[3][3] = 1.f;
}
