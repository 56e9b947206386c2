// FMatrix: a 4x4 float matrix in the row-vector convention: a point P maps to P * M, so rows
// 0, 1 and 2 are the images of the X, Y and Z axes and row 3 is the translation. A * B
// therefore applies A first, then B, the same order as FTransform's product.
//
// FRotationMatrix builds the matrix of an FRotator; MakeFromX and MakeFromZ build a rotation
// from one axis (call them as FMatrix:: or FRotationMatrix::). The renderer and the transform
// code use these; gameplay code normally stays with FTransform, FRotator and FQuat.
#pragma once

#include "Engine/Core/Math/Axis.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Vector.h"

struct FMatrix
{
    float M[4][4] = {};  // [row][column]; all zero by default

    constexpr FMatrix() = default;
    // Rows X, Y, Z and W (translation), with (0, 0, 0, 1) as the last column.
    constexpr FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
        : M{{InX.X, InX.Y, InX.Z, 0.f}, {InY.X, InY.Y, InY.Z, 0.f}, {InZ.X, InZ.Y, InZ.Z, 0.f}, {InW.X, InW.Y, InW.Z, 1.f}}
    {
    }

    FMatrix operator*(const FMatrix& Other) const;
    FMatrix& operator*=(const FMatrix& Other) { return *this = *this * Other; }
    bool operator==(const FMatrix&) const = default;
    bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

    // Affine use: the last column is taken to be (0, 0, 0, 1), there is no perspective divide.
    FVector TransformPosition(const FVector& V) const;
    FVector TransformVector(const FVector& V) const;

    FMatrix GetTransposed() const;
    float Determinant() const;
    // A singular matrix (zero or non-finite determinant) has no inverse; it gives Identity
    // instead of a matrix of infinities.
    FMatrix Inverse() const;

    FVector GetScaledAxis(EAxis Axis) const;
    FVector GetUnitAxis(EAxis Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
    FVector GetOrigin() const { return {M[3][0], M[3][1], M[3][2]}; }
    void SetAxis(EAxis Axis, const FVector& V);
    void SetOrigin(const FVector& V);

    // The rotator of the rotation part; scale is divided out axis by axis.
    FRotator Rotator() const;

    // The rotation whose X axis points along XAxis, with no roll: the matrix of XAxis.Rotation().
    static FMatrix MakeFromX(const FVector& XAxis);
    // The rotation whose Z axis points along ZAxis. Its X axis is Cross(Up, Z) normalised, with
    // Up the world Z, or the world X when ZAxis is (nearly) vertical; its Y axis is Cross(Z, X).
    // So MakeFromZ(UpVector) has X pointing left and reads as the rotator (0, -90, 0). A zero
    // ZAxis gives Identity.
    static FMatrix MakeFromZ(const FVector& ZAxis);

    static const FMatrix Identity;
};

inline constexpr FMatrix FMatrix::Identity{FVector::ForwardVector, FVector::RightVector, FVector::UpVector, FVector::ZeroVector};

struct FRotationMatrix : FMatrix
{
    explicit FRotationMatrix(const FRotator& Rotation);
};
