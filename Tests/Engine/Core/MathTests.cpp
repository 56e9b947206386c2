// Engine maths: the handedness and angle conventions, the round trips between rotators,
// quaternions and matrices, and transform composition, checked against hand-computed values.
#include "Engine/Core/Math/Matrix.h"
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Core/Math/Quat.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Transform.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Printers for readable failures; gtest finds them by argument-dependent lookup.
void PrintTo(const FVector& V, std::ostream* Out)
{
    *Out << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}
// Prints the angles in the order of the constructor's arguments, so a failure message can be
// copied back into a test case.
void PrintTo(const FRotator& R, std::ostream* Out)
{
    *Out << "(P=" << R.Pitch << ", Y=" << R.Yaw << ", R=" << R.Roll << ")";
}
void PrintTo(const FQuat& Q, std::ostream* Out)
{
    *Out << "(" << Q.X << ", " << Q.Y << ", " << Q.Z << ", " << Q.W << ")";
}
// Builds on the quaternion and vector printers, which therefore have to be declared above it. The
// identity prints as {R=(0, 0, 0, 1) T=(0, 0, 0) S=(1, 1, 1)}.
void PrintTo(const FTransform& T, std::ostream* Out)
{
    *Out << "{R=";
    PrintTo(T.Rotation, Out);
    *Out << " T=";
    PrintTo(T.Translation, Out);
    *Out << " S=";
    PrintTo(T.Scale3D, Out);
    *Out << "}";
}

namespace
{
// Default allowance for rounding, enough for results near unit size. Tests that chain several
// operations or use larger coordinates pass 1e-4 instead.
constexpr float VectorTolerance = 1.e-5f;

// PrintToString picks up the PrintTo overloads above, so hand-built messages show values in the
// same form as gtest's own.
std::string Describe(const FVector& V)
{
    return ::testing::PrintToString(V);
}
std::string Describe(const FRotator& R)
{
    return ::testing::PrintToString(R);
}

::testing::AssertionResult VectorsNear(const FVector& Actual, const FVector& Expected, float Tolerance = VectorTolerance)
{
    // Returns an AssertionResult rather than a bool, so that EXPECT_TRUE prints both vectors when
    // the check fails.
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Describe(Actual) << " is not within " << Tolerance << " of " << Describe(Expected);
}

// Two rotators describe the same orientation when their rotation matrices have the same axes,
// whatever their angles are (pitch 90 has many spellings).
::testing::AssertionResult SameOrientation(const FRotator& Actual, const FRotator& Expected, float Tolerance = VectorTolerance)
{
    // Going through matrices takes the spelling out of the comparison: yaw 180 and yaw -180 differ
    // as numbers but give the same three axes. The loop stops at the first axis that differs.
    const FRotationMatrix A(Actual);
    const FRotationMatrix B(Expected);
    for (EAxis Axis : {EAxis::X, EAxis::Y, EAxis::Z})
    {
        if (!A.GetScaledAxis(Axis).Equals(B.GetScaledAxis(Axis), Tolerance))
        {
            return ::testing::AssertionFailure() << Describe(Actual) << " does not face like " << Describe(Expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// About 0.7071, the sine and cosine of 45 degrees. AxesCases below reads this constant and the
// next while namespace-scope variables are being initialised in order of definition, so both must
// stay above that table.
const float InvSqrt2 = 1.f / std::sqrt(2.f);
// About 0.8660, the cosine of 30 degrees; the matching sine is 0.5.
const float Sqrt3Over2 = std::sqrt(3.f) / 2.f;
}

// FMath

TEST(MathUtility, FmodKeepsTheSignOfTheDividend)
{
    struct FCase { float X, Y, Expected; };
    // The quotient is cut towards zero: -5.5 / 2 becomes -2, which leaves -5.5 + 4 = -1.5. The
    // divisor's sign has no effect. Since -90 stays -90 for a divisor of 360, Fmod alone does not
    // bring an angle into 0 .. 360.
    const FCase Cases[] = {
        {5.5f, 2.f, 1.5f}, {-5.5f, 2.f, -1.5f}, {5.5f, -2.f, 1.5f}, {-5.5f, -2.f, -1.5f}, {540.f, 360.f, 180.f}, {-90.f, 360.f, -90.f},
        {3.f, 0.f, 0.f},  // a zero divisor yields 0, not NaN
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_FLOAT_EQ(FMath::Fmod(Case.X, Case.Y), Case.Expected) << "Fmod(" << Case.X << ", " << Case.Y << ")";
    }
}

TEST(MathUtility, FloatToIntConversionsRoundAsDocumentedAndSaturate)
{
    struct FCase { float Value; int32 Floor, Round; };
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const int32 IntMax = std::numeric_limits<int32>::max();
    const int32 IntMin = std::numeric_limits<int32>::min();
    // Halves go up even for negative values: -2.5 rounds to -2, while its floor is -3. For
    // 0.49999997, adding 0.5 in float arithmetic gives exactly 1, so a plain floor of Value + 0.5
    // would return 1 instead of 0. Values beyond int32 are clamped and NaN becomes 0, because
    // casting either straight to an integer is undefined in C++.
    const FCase Cases[] = {
        {0.f, 0, 0},
        {1.4f, 1, 1},
        {1.5f, 1, 2},
        {2.5f, 2, 3},  // halves round up, towards +infinity
        {-1.5f, -2, -1},
        {-2.5f, -3, -2},
        {-1.6f, -2, -2},
        {0.49999997f, 0, 0},  // the largest float below one half must not round up
        {-0.f, 0, 0},
        {1.e20f, IntMax, IntMax},
        {-1.e20f, IntMin, IntMin},
        {NaN, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << "FloorToInt(" << Case.Value << ")";
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << "RoundToInt(" << Case.Value << ")";
    }
}

TEST(MathUtility, Atan2OfTheOriginIsZeroWhateverTheSignsOfTheZeros)
{
    EXPECT_EQ(FMath::Atan2(0.f, 0.f), 0.f);
    // The standard atan2 returns -pi for two negative zeros. FMath::Atan2 has to return 0, so a
    // zero vector gets the same angle whatever the signs of its components.
    EXPECT_EQ(FMath::Atan2(-0.f, -0.f), 0.f);
    EXPECT_FLOAT_EQ(FMath::Atan2(0.f, -1.f), PI) << "only the origin is special";
}

// FVector

TEST(MathVector, GetSafeNormalFollowsItsRules)
{
    struct FCase { FVector Input; float Tolerance; FVector Expected; const char* What; };
    // The tolerance is held against the squared length, not the length. In the last row a vector
    // of length 0.5 has the squared length 0.25, below the tolerance of 1, and so gives zero.
    const FCase Cases[] = {
        {{3.f, 4.f, 0.f}, SMALL_NUMBER, {0.6f, 0.8f, 0.f}, "an ordinary vector becomes unit length"},
        {{0.f, 0.f, -2.f}, SMALL_NUMBER, {0.f, 0.f, -1.f}, "direction is kept"},
        {{0.f, 0.f, 0.f}, SMALL_NUMBER, {0.f, 0.f, 0.f}, "the zero vector stays zero"},
        {{1.e-5f, 0.f, 0.f}, SMALL_NUMBER, {0.f, 0.f, 0.f}, "squared length 1e-10 is below the tolerance"},
        {{1.e-3f, 0.f, 0.f}, SMALL_NUMBER, {1.f, 0.f, 0.f}, "squared length 1e-6 is above the tolerance"},
        {{0.5f, 0.f, 0.f}, 1.f, {0.f, 0.f, 0.f}, "the tolerance is compared with the squared length"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(VectorsNear(Case.Input.GetSafeNormal(Case.Tolerance), Case.Expected)) << Case.What;
    }

    // This comparison is exact, unlike those above: a vector that is already unit length must come
    // back without any rounding from a division.
    const FVector Unit(0.f, 1.f, 0.f);
    EXPECT_EQ(Unit.GetSafeNormal(), Unit) << "a vector of squared length exactly 1 is returned as it is";
}

TEST(MathVector, GetSafeNormal2DDropsZFirst)
{
    struct FCase { FVector Input; FVector Expected; const char* What; };
    // In the first row the XY part (3, 4) has length 5, which gives (0.6, 0.8); with Z counted,
    // the result would be far shorter. In the last row the squared XY length is 2e-10, too short
    // for the default tolerance, although the whole vector is about 1 long.
    const FCase Cases[] = {
        {{3.f, 4.f, 100.f}, {0.6f, 0.8f, 0.f}, "Z plays no part in the length"},
        {{1.f, 0.f, 7.f}, {1.f, 0.f, 0.f}, "an exactly unit XY part is kept, Z still dropped"},
        {{0.f, 0.f, 5.f}, {0.f, 0.f, 0.f}, "a vertical vector has no horizontal direction"},
        {{1.e-5f, -1.e-5f, 1.f}, {0.f, 0.f, 0.f}, "a too short XY part gives zero"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(VectorsNear(Case.Input.GetSafeNormal2D(), Case.Expected)) << Case.What;
    }
}

TEST(MathVector, CrossProductOfForwardAndRightIsUp)
{
    // The three products run through X, Y, Z in a cycle, and swapping the operands of any of them
    // would flip its sign. The components are 0 and 1, so exact comparison works.
    EXPECT_EQ(FVector::CrossProduct(FVector::ForwardVector, FVector::RightVector), FVector::UpVector);
    EXPECT_EQ(FVector::CrossProduct(FVector::RightVector, FVector::UpVector), FVector::ForwardVector);
    EXPECT_EQ(FVector::CrossProduct(FVector::UpVector, FVector::ForwardVector), FVector::RightVector);
}

TEST(MathVector, RotationPointsTheForwardAxisAlongTheVector)
{
    struct FCase { FVector Direction; FRotator Expected; };
    // A direction fixes yaw and pitch but says nothing about roll, so roll is expected to be 0.
    // For (1, 1, sqrt 2) the horizontal length is sqrt 2 and so is the height, hence pitch 45, and
    // X equals Y, hence yaw 45. The negative zeros must give yaw 0, not 180.
    const FCase Cases[] = {
        {{1.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{0.f, 5.f, 0.f}, {0.f, 90.f, 0.f}},
        {{0.f, -1.f, 0.f}, {0.f, -90.f, 0.f}},
        {{-2.f, 0.f, 0.f}, {0.f, 180.f, 0.f}},
        {{0.f, 0.f, 3.f}, {90.f, 0.f, 0.f}},
        {{0.f, 0.f, -1.f}, {-90.f, 0.f, 0.f}},
        {{1.f, 1.f, std::sqrt(2.f)}, {45.f, 45.f, 0.f}},
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{-0.f, -0.f, -0.f}, {0.f, 0.f, 0.f}},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(Case.Direction.Rotation().Equals(Case.Expected, 1.e-4f))
            << Describe(Case.Direction) << " gave " << Describe(Case.Direction.Rotation());
        // The zero vector is left out because it has no direction to return to: its rotation is
        // all zeros, which faces +X, while its safe normal is the zero vector.
        if (!Case.Direction.IsZero())
        {
            EXPECT_TRUE(VectorsNear(Case.Direction.Rotation().Vector(), Case.Direction.GetSafeNormal()))
                << "the rotation's forward vector is the direction itself";
        }
    }
}

TEST(MathVector2D, SizeAndDotProduct)
{
    const FVector2D A(3.f, 4.f);
    EXPECT_FLOAT_EQ(A.Size(), 5.f);
    EXPECT_FLOAT_EQ(A.SizeSquared(), 25.f);
    // -12 + 12 = 0: the second vector is the first one turned by a quarter.
    EXPECT_FLOAT_EQ(FVector2D::DotProduct(A, FVector2D(-4.f, 3.f)), 0.f);
    EXPECT_EQ(A * 2.f - FVector2D(1.f, 1.f), FVector2D(5.f, 7.f));
    EXPECT_EQ(FVector2D(), FVector2D::ZeroVector);
}

// FRotator

TEST(MathRotator, NormalizeAxisWrapsIntoMinus180Exclusive180Inclusive)
{
    struct FCase { float Angle, Expected; };
    // The range is open at -180 and closed at 180, so both -180 and -540 come out as 180. Whole
    // turns drop out: 765 - 720 = 45, and 190 - 360 = -170.
    const FCase Cases[] = {
        {0.f, 0.f},      {180.f, 180.f},  {-180.f, 180.f}, {540.f, 180.f},  {-540.f, 180.f}, {190.f, -170.f},  {-190.f, 170.f},
        {360.f, 0.f},    {-360.f, 0.f},   {765.f, 45.f},   {-45.f, -45.f},  {179.5f, 179.5f}, {-179.5f, -179.5f}, {270.f, -90.f},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Expected) << "NormalizeAxis(" << Case.Angle << ")";
    }
}

TEST(MathRotator, EqualsAndIsNearlyZeroCompareModulo360)
{
    // Each accepted pair differs by whole turns: 370 and 10 in yaw, -90 and 270 in roll. The 0.1
    // degree difference below must still count, so the default tolerance has to be smaller than
    // that.
    EXPECT_TRUE(FRotator(0.f, 180.f, 0.f).Equals(FRotator(0.f, -180.f, 0.f)));
    EXPECT_TRUE(FRotator(10.f, 370.f, -90.f).Equals(FRotator(10.f, 10.f, 270.f)));
    EXPECT_FALSE(FRotator(0.f, 10.f, 0.f).Equals(FRotator(0.f, 10.1f, 0.f)));
    EXPECT_TRUE(FRotator(0.f, 360.f, -720.f).IsNearlyZero());
    EXPECT_FALSE(FRotator(0.f, 0.f, 1.f).IsNearlyZero());
}

// Forward, right and up of a rotator, worked out by hand from the conventions: yaw turns +X to
// +Y, pitch raises +X to +Z, roll tips +Z towards +Y.
struct FAxesCase
{
    // Given as pitch, yaw, roll in degrees.
    FRotator Rotation;
    FVector Forward, Right, Up;
};

// Roll acts first, then pitch, then yaw. In the last row roll 90 sends right to -Z and up to +Y;
// yaw 90 then leaves -Z alone and carries +Y to -X, while forward goes from +X to +Y. In the row
// with pitch 45 and yaw 90, forward is first raised to (0.707, 0, 0.707) and then turned to (0,
// 0.707, 0.707).
const FAxesCase AxesCases[] = {
    {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}},
    {{0.f, 90.f, 0.f}, {0.f, 1.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}},
    {{0.f, 180.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, {0.f, 0.f, 1.f}},
    {{0.f, -90.f, 0.f}, {0.f, -1.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}},
    {{90.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}, {-1.f, 0.f, 0.f}},
    {{-90.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}},
    {{0.f, 0.f, 90.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}},
    {{45.f, 90.f, 0.f}, {0.f, InvSqrt2, InvSqrt2}, {-1.f, 0.f, 0.f}, {0.f, -InvSqrt2, InvSqrt2}},
    {{30.f, -90.f, 0.f}, {0.f, -Sqrt3Over2, 0.5f}, {1.f, 0.f, 0.f}, {0.f, 0.5f, Sqrt3Over2}},
    {{0.f, 45.f, 0.f}, {InvSqrt2, InvSqrt2, 0.f}, {-InvSqrt2, InvSqrt2, 0.f}, {0.f, 0.f, 1.f}},
    {{0.f, 90.f, 90.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, -1.f}, {-1.f, 0.f, 0.f}},
};

// Vector() and GetForwardVector() are held to the same column, so they must agree with each other
// as well as with the table.
TEST(MathRotator, ForwardRightAndUpMatchHandComputedAxes)
{
    for (const FAxesCase& Case : AxesCases)
    {
        SCOPED_TRACE(Describe(Case.Rotation));
        EXPECT_TRUE(VectorsNear(Case.Rotation.Vector(), Case.Forward)) << "Vector()";
        EXPECT_TRUE(VectorsNear(Case.Rotation.GetForwardVector(), Case.Forward)) << "GetForwardVector()";
        EXPECT_TRUE(VectorsNear(Case.Rotation.GetRightVector(), Case.Right)) << "GetRightVector()";
        EXPECT_TRUE(VectorsNear(Case.Rotation.GetUpVector(), Case.Up)) << "GetUpVector()";
    }
}

// Uses the same table as the rotator test above, which ties the two representations to one set of
// axes: a sign error in the conversion to a quaternion shows up here even if the rotator's own
// axes are right.
TEST(MathQuat, AxesOfTheRotatorsQuaternionMatchHandComputedAxes)
{
    for (const FAxesCase& Case : AxesCases)
    {
        SCOPED_TRACE(Describe(Case.Rotation));
        const FQuat Q = Case.Rotation.Quaternion();
        EXPECT_TRUE(VectorsNear(Q.GetAxisX(), Case.Forward)) << "GetAxisX()";
        EXPECT_TRUE(VectorsNear(Q.GetAxisY(), Case.Right)) << "GetAxisY()";
        EXPECT_TRUE(VectorsNear(Q.GetAxisZ(), Case.Up)) << "GetAxisZ()";
        EXPECT_TRUE(VectorsNear(Q.RotateVector(FVector::ForwardVector), Case.Forward)) << "RotateVector(X)";
        EXPECT_TRUE(VectorsNear(Q.RotateVector(FVector::UpVector), Case.Up)) << "RotateVector(Z)";
    }
}

TEST(MathRotator, SeenFromAboveGrowingYawIsClockwise)
{
    // With X up the screen and Y to the right (the view from above in a left-handed, Z-up
    // world), a clockwise quarter turn takes the forward axis from +X (north) to +Y (east).
    const FVector North = FRotator(0.f, 0.f, 0.f).Vector();
    const FVector East = FRotator(0.f, 90.f, 0.f).Vector();
    // +X crossed with +Y gives +Z. If yaw turned the other way, the second vector would be -Y and
    // this Z would be negative.
    EXPECT_GT(FVector::CrossProduct(North, East).Z, 0.f);
    EXPECT_TRUE(VectorsNear(East, FVector::RightVector));
}

// Rotators that have one spelling: pitch strictly inside (-90, 90). They must come back with
// the same angles after normalisation.
const FRotator CanonicalRotators[] = {
    {0.f, 0.f, 0.f},      {10.f, 20.f, 30.f},     {-45.f, -135.f, 60.f},  {30.f, 180.f, 0.f},    {0.f, -180.f, 0.f},
    {0.f, 0.f, 180.f},    {-30.f, 765.f, -170.f}, {60.f, 270.f, -45.f},   {-60.f, -300.f, 120.f}, {89.5f, 30.f, -20.f},
    {-89.5f, -150.f, 75.f}, {89.9f, 10.f, 0.f},   {-89.9f, 0.f, 45.f},    {5.f, 359.f, -359.f},
};

// Pitches near the poles lose a little precision in yaw and roll (the forward axis is almost
// vertical there); 0.01 degrees covers 89.9.
constexpr float RoundTripAngleTolerance = 0.01f;

// Any rotators, including the poles and pitch beyond 90, which come back as another spelling of
// the same orientation.
const FRotator AnyRotators[] = {
    {90.f, 0.f, 0.f},   {90.f, 30.f, 10.f},   {-90.f, 45.f, -20.f}, {120.f, 0.f, 0.f},     {-135.f, 60.f, 30.f},
    {180.f, 0.f, 0.f},  {270.f, 10.f, 5.f},   {89.9999f, 20.f, 70.f}, {-89.9999f, -20.f, 70.f}, {45.f, 540.f, -540.f},
};

// Both sides are normalised before they are compared, because a conversion cannot recover whole
// turns: yaw 765 comes back as 45 at best, and -180 may come back as 180.
TEST(MathRotator, RotatorToQuatToRotatorKeepsTheAngles)
{
    for (const FRotator& Rotation : CanonicalRotators)
    {
        const FRotator Back = Rotation.Quaternion().Rotator();
        EXPECT_TRUE(Back.GetNormalized().Equals(Rotation.GetNormalized(), RoundTripAngleTolerance))
            << Describe(Rotation) << " came back as " << Describe(Back);
    }
}

TEST(MathRotator, RotatorToMatrixToRotatorKeepsTheAngles)
{
    for (const FRotator& Rotation : CanonicalRotators)
    {
        // Same check as through the quaternion, but by way of the matrix, whose conversion back to
        // angles is separate from FQuat's.
        const FRotator Back = FRotationMatrix(Rotation).Rotator();
        EXPECT_TRUE(Back.GetNormalized().Equals(Rotation.GetNormalized(), RoundTripAngleTolerance))
            << Describe(Rotation) << " came back as " << Describe(Back);
    }
}

// Compares orientations instead of angles, since these rotators may be respelled. Pitch 120 with
// no yaw or roll, for instance, is the same orientation as pitch 60, yaw 180, roll 180.
TEST(MathRotator, RoundTripsKeepTheOrientationOfAnyRotator)
{
    for (const FRotator& Rotation : AnyRotators)
    {
        SCOPED_TRACE(Describe(Rotation));
        const FRotator ViaQuat = Rotation.Quaternion().Rotator();
        const FRotator ViaMatrix = FRotationMatrix(Rotation).Rotator();
        EXPECT_TRUE(SameOrientation(ViaQuat, Rotation)) << "via the quaternion";
        EXPECT_TRUE(SameOrientation(ViaMatrix, Rotation)) << "via the matrix";
        // Whatever pitch went in, such as 270, the one that comes out of the quaternion lies in
        // -90 .. 90, ends included.
        EXPECT_GE(ViaQuat.Pitch, -90.f);
        EXPECT_LE(ViaQuat.Pitch, 90.f);
    }
}

// With the forward axis vertical, yaw and roll turn about the same line, so only their combined
// amount can be recovered. The convention is to report roll 0 and put everything in yaw: 30 - 10 =
// 20 looking up, 30 + 10 = 40 looking down. Both conversions must follow it, or they would
// disagree at the poles.
TEST(MathRotator, AtThePolesTheWholeTurnGoesIntoYaw)
{
    struct FCase { FRotator Rotation, Expected; };
    const FCase Cases[] = {
        {{90.f, 30.f, 10.f}, {90.f, 20.f, 0.f}},    // looking up, roll turns against yaw
        {{-90.f, 30.f, 10.f}, {-90.f, 40.f, 0.f}},  // looking down, roll turns with yaw
        {{90.f, 0.f, 0.f}, {90.f, 0.f, 0.f}},
    };
    for (const FCase& Case : Cases)
    {
        const FRotator ViaMatrix = FRotationMatrix(Case.Rotation).Rotator();
        const FRotator ViaQuat = Case.Rotation.Quaternion().Rotator();
        EXPECT_TRUE(ViaMatrix.Equals(Case.Expected, 1.e-3f)) << Describe(Case.Rotation) << " via the matrix gave " << Describe(ViaMatrix);
        EXPECT_TRUE(ViaQuat.Equals(Case.Expected, 1.e-3f)) << Describe(Case.Rotation) << " via the quaternion gave " << Describe(ViaQuat);
    }
}

TEST(MathRotator, RotateAndUnrotateAgreeWithTheQuaternionAndUndoEachOther)
{
    const FVector Points[] = {{1.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {3.f, -4.f, 5.f}};
    for (const FRotator& Rotation : CanonicalRotators)
    {
        SCOPED_TRACE(Describe(Rotation));
        const FQuat Q = Rotation.Quaternion();
        for (const FVector& P : Points)
        {
            // The rotator's own methods and the quaternion's are compared point by point, in both
            // directions; the round trip after them also rules out an UnrotateVector that merely
            // repeats RotateVector.
            EXPECT_TRUE(VectorsNear(Rotation.RotateVector(P), Q.RotateVector(P), 1.e-4f));
            EXPECT_TRUE(VectorsNear(Rotation.UnrotateVector(P), Q.UnrotateVector(P), 1.e-4f));
            EXPECT_TRUE(VectorsNear(Rotation.UnrotateVector(Rotation.RotateVector(P)), P, 1.e-4f));
        }
    }
}

// FQuat

TEST(MathQuat, AxisAngleTurnsTheWayOfTheCrossProduct)
{
    struct FCase { FVector Axis; float AngleDegrees; FRotator Equivalent; };
    // A small positive turn about an axis moves a vector along axis x vector. Up x forward is +Y,
    // so positive turns about +Z match yaw. Right x forward is -Z, so a positive turn about +Y
    // lowers the nose, and pitch needs the minus sign. Forward x up is -Y, while positive roll
    // tips up towards +Y, so roll needs it too.
    const FCase Cases[] = {
        {FVector::UpVector, 90.f, {0.f, 90.f, 0.f}},        // +X towards +Y: yaw
        {FVector::RightVector, -30.f, {30.f, 0.f, 0.f}},    // pitch up is a negative turn about +Y
        {FVector::ForwardVector, -40.f, {0.f, 0.f, 40.f}},  // roll is a negative turn about +X
        {FVector(0.f, 0.f, 7.f), 45.f, {0.f, 45.f, 0.f}},   // the axis is normalised
    };
    for (const FCase& Case : Cases)
    {
        // The constructor takes radians, while the table and the rotators use degrees.
        const FQuat Q(Case.Axis, FMath::DegreesToRadians(Case.AngleDegrees));
        EXPECT_TRUE(Q.Equals(Case.Equivalent.Quaternion(), 1.e-6f))
            << Describe(Case.Axis) << " by " << Case.AngleDegrees << " should be " << Describe(Case.Equivalent);
    }

    FVector Axis;
    float Angle = 0.f;
    // The axis (1, 2, 2) has length 3, so it comes back as (1/3, 2/3, 2/3). The angle is returned
    // in radians, unchanged by the axis having been normalised.
    FQuat(FVector(1.f, 2.f, 2.f), 1.2f).ToAxisAndAngle(Axis, Angle);
    EXPECT_TRUE(VectorsNear(Axis, FVector(1.f, 2.f, 2.f) / 3.f));
    EXPECT_NEAR(Angle, 1.2f, 1.e-5f);
}

TEST(MathQuat, ProductAppliesTheRightHandSideFirst)
{
    const FQuat Yaw90 = FRotator(0.f, 90.f, 0.f).Quaternion();
    const FQuat Pitch90 = FRotator(90.f, 0.f, 0.f).Quaternion();
    // Pitch first takes forward to up, which yaw leaves alone; yaw first takes forward to
    // right, which pitch leaves alone. Mixing up the order gives the other answer.
    EXPECT_TRUE(VectorsNear((Yaw90 * Pitch90).RotateVector(FVector::ForwardVector), FVector::UpVector));
    // FMatrix and FTransform products go the other way and apply the left operand first, so
    // operands must be swapped when code moves between them and FQuat.
    EXPECT_TRUE(VectorsNear((Pitch90 * Yaw90).RotateVector(FVector::ForwardVector), FVector::RightVector));

    const FVector P(3.f, -1.f, 2.f);
    for (const FRotator& A : CanonicalRotators)
    {
        const FQuat QA = A.Quaternion();
        const FQuat QB = FRotator(20.f, -70.f, 35.f).Quaternion();
        // The same rule for arbitrary angles: one turn by the product equals turning by QB and
        // then by QA. A quarter-turn example alone could hide an error that affects only mixed
        // components.
        EXPECT_TRUE(VectorsNear((QA * QB).RotateVector(P), QA.RotateVector(QB.RotateVector(P)), 1.e-4f)) << Describe(A);
    }
}

TEST(MathQuat, RotatorsQuaternionIsYawTimesPitchTimesRoll)
{
    for (const FRotator& R : CanonicalRotators)
    {
        // Since the right operand acts first, this product rolls, then pitches, then yaws. That
        // fixes the meaning of a rotator with several non-zero angles; another order would give
        // other axes for rows such as (10, 20, 30).
        const FQuat Composed = FRotator(0.f, R.Yaw, 0.f).Quaternion() * FRotator(R.Pitch, 0.f, 0.f).Quaternion() *
                               FRotator(0.f, 0.f, R.Roll).Quaternion();
        EXPECT_TRUE(Composed.Equals(R.Quaternion(), 1.e-5f)) << Describe(R);
    }
}

// Checks the inverse in three ways: as a product that gives identity, by turning a point there and
// back, and through UnrotateVector, which must give the same result without a call to Inverse.
TEST(MathQuat, InverseUndoesTheRotation)
{
    const FVector P(3.f, -4.f, 5.f);
    for (const FRotator& R : CanonicalRotators)
    {
        const FQuat Q = R.Quaternion();
        EXPECT_TRUE((Q * Q.Inverse()).Equals(FQuat::Identity, 1.e-6f)) << Describe(R);
        EXPECT_TRUE(VectorsNear(Q.Inverse().RotateVector(Q.RotateVector(P)), P, 1.e-4f)) << Describe(R);
        EXPECT_TRUE(VectorsNear(Q.UnrotateVector(Q.RotateVector(P)), P, 1.e-4f)) << Describe(R);
    }
}

TEST(MathQuat, EqualsAcceptsTheNegatedQuaternionAndNormalizingIsSafe)
{
    const FQuat Q = FRotator(10.f, 20.f, 30.f).Quaternion();
    // A quaternion and its negation describe the same rotation, and conversions may return either
    // one, so Equals has to accept both.
    EXPECT_TRUE(Q.Equals(FQuat(-Q.X, -Q.Y, -Q.Z, -Q.W)));
    EXPECT_FALSE(Q.Equals(FQuat::Identity));
    // The length of (0, 0, 3, 4) is 5, which gives 0.6 and 0.8. The zero quaternion on the next
    // line has no length to divide by, so it falls back to identity instead of NaN.
    EXPECT_TRUE(FQuat(0.f, 0.f, 3.f, 4.f).GetNormalized().Equals(FQuat(0.f, 0.f, 0.6f, 0.8f), 1.e-6f));
    EXPECT_EQ(FQuat(0.f, 0.f, 0.f, 0.f).GetNormalized(), FQuat::Identity) << "a zero quaternion normalises to identity";
    EXPECT_EQ(FQuat(), FQuat::Identity);
}

// FMatrix

TEST(MathMatrix, MakeFromZOfUpIsYawMinus90)
{
    // A Z axis alone leaves the turn about it open. This pins the choice made for straight up: X
    // points left and Y forward, which is yaw -90 and not the identity. Code that orients things
    // by a normal would see them turn if this choice changed.
    const FMatrix M = FRotationMatrix::MakeFromZ(FVector::UpVector);
    EXPECT_TRUE(M.Rotator().Equals(FRotator(0.f, -90.f, 0.f))) << Describe(M.Rotator());
    EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::X), FVector::LeftVector));
    EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::Y), FVector::ForwardVector));
}

TEST(MathMatrix, MakeFromZBuildsARotationWithThatZAxis)
{
    // Covers straight up and down, a horizontal direction, slanted ones and one that is a hair off
    // vertical, where choosing a perpendicular X axis is numerically delicate. Not all have unit
    // length, so the input must be normalised.
    const FVector Directions[] = {{0.f, 0.f, 1.f}, {0.f, 0.f, -5.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, {-2.f, 3.f, 0.5f}, {0.f, 1.e-6f, 1.f}};
    for (const FVector& Z : Directions)
    {
        SCOPED_TRACE(Describe(Z));
        const FMatrix M = FMatrix::MakeFromZ(Z);
        const FVector X = M.GetScaledAxis(EAxis::X), Y = M.GetScaledAxis(EAxis::Y), ZAxis = M.GetScaledAxis(EAxis::Z);
        EXPECT_TRUE(VectorsNear(ZAxis, Z.GetSafeNormal()));
        EXPECT_NEAR(X.Size(), 1.f, 1.e-5f);
        EXPECT_NEAR(Y.Size(), 1.f, 1.e-5f);
        // With unit length, X at right angles to Z, and X x Y equal to Z, the three axes form a
        // full rotation; a mirrored set would give -Z in the next check.
        EXPECT_NEAR(FVector::DotProduct(X, ZAxis), 0.f, 1.e-5f);
        EXPECT_TRUE(VectorsNear(FVector::CrossProduct(X, Y), ZAxis)) << "the axes keep the engine's handedness";
        EXPECT_TRUE(VectorsNear(FRotationMatrix(M.Rotator()).GetScaledAxis(EAxis::Z), ZAxis)) << "its rotator faces the same way";
    }
    // The zero vector has no direction, so the result is exactly the identity rather than a matrix
    // of NaNs.
    EXPECT_EQ(FMatrix::MakeFromZ(FVector::ZeroVector), FMatrix::Identity);
}

TEST(MathMatrix, MakeFromXMatchesTheVectorsRotation)
{
    const FVector Directions[] = {{1.f, 0.f, 0.f}, {0.f, -3.f, 0.f}, {1.f, 1.f, 1.f}, {-2.f, 3.f, -0.5f}, {0.f, 0.f, 2.f}};
    for (const FVector& X : Directions)
    {
        // Like Z, an X axis leaves one turn open, here the roll. Equality with Rotation(), whose
        // roll is 0, settles it. The last direction is straight up, so the pole convention of yaw
        // 0 is covered as well.
        const FMatrix M = FRotationMatrix::MakeFromX(X);
        EXPECT_TRUE(M.Rotator().Equals(X.Rotation(), 1.e-3f)) << Describe(X) << " gave " << Describe(M.Rotator());
        EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::X), X.GetSafeNormal())) << Describe(X);
    }
}

TEST(MathMatrix, InverseUndoesTheMatrixAndASingularMatrixGivesIdentity)
{
    // The second transform scales each axis differently, so its inverse is not just a transposed
    // rotation with one common factor.
    const FTransform Transforms[] = {
        FTransform(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(2.f, 2.f, 2.f)),
        FTransform(FRotator(-60.f, 135.f, 0.f), FVector(-50.f, 0.f, 10.f), FVector(1.f, 3.f, 0.5f)),
    };
    for (const FTransform& T : Transforms)
    {
        const FMatrix M = T.ToMatrixWithScale();
        // Both orders are tried, because a wrong inverse may still look right from one side within
        // the tolerance.
        EXPECT_TRUE((M * M.Inverse()).Equals(FMatrix::Identity, 1.e-5f));
        EXPECT_TRUE((M.Inverse() * M).Equals(FMatrix::Identity, 1.e-5f));
    }
    FMatrix General;  // not affine: every element counts
    // The last column is not 0, 0, 0, 1 as in a transform's matrix, so an inverse that took a
    // shortcut for affine matrices would fail here.
    const float Elements[4][4] = {{2.f, -1.f, 0.5f, 0.25f}, {0.f, 3.f, 1.f, -0.5f}, {1.f, 0.f, -2.f, 0.75f}, {4.f, 1.f, 2.f, 1.f}};
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Column = 0; Column < 4; ++Column)
        {
            General.M[Row][Column] = Elements[Row][Column];
        }
    }
    EXPECT_TRUE((General * General.Inverse()).Equals(FMatrix::Identity, 1.e-5f));
    EXPECT_TRUE((General.Inverse() * General).Equals(FMatrix::Identity, 1.e-5f));

    FMatrix Singular = FMatrix::Identity;
    // A zero on the diagonal makes the determinant 0, so no inverse exists. Identity is returned
    // in place of infinities, and callers cannot tell this from the inverse of the identity
    // itself. The default matrix on the last line is all zeros and thus singular too.
    Singular.M[2][2] = 0.f;
    EXPECT_EQ(Singular.Inverse(), FMatrix::Identity);
    EXPECT_EQ(FMatrix().Inverse(), FMatrix::Identity);
}

TEST(MathMatrix, ProductAppliesTheLeftHandSideFirst)
{
    const FMatrix Yaw90 = FRotationMatrix(FRotator(0.f, 90.f, 0.f));
    FMatrix Move = FMatrix::Identity;
    // The origin is set on an identity matrix, since a default FMatrix is all zeros and would
    // collapse every point.
    Move.SetOrigin({10.f, 0.f, 0.f});
    // Turn then move: (1,0,0) -> (0,1,0) -> (10,1,0). Move then turn: (11,0,0) -> (0,11,0).
    EXPECT_TRUE(VectorsNear((Yaw90 * Move).TransformPosition(FVector::ForwardVector), {10.f, 1.f, 0.f}));
    // The two results differ because in this order the yaw also turns the translation already
    // applied.
    EXPECT_TRUE(VectorsNear((Move * Yaw90).TransformPosition(FVector::ForwardVector), {0.f, 11.f, 0.f}));
    EXPECT_TRUE(VectorsNear((Move * Yaw90).TransformVector(FVector::ForwardVector), {0.f, 1.f, 0.f})) << "vectors ignore the translation";
}

// FTransform

TEST(MathTransform, DefaultsAreIdentity)
{
    const FTransform T;
    EXPECT_EQ(T.Rotation, FQuat::Identity);
    EXPECT_EQ(T.Translation, FVector::ZeroVector);
    EXPECT_EQ(T.Scale3D, FVector::OneVector);
    EXPECT_TRUE(T.Equals(FTransform::Identity));
    // Unlike FTransform and FQuat, a default FMatrix is not the identity; code that needs one has
    // to start from FMatrix::Identity.
    const FMatrix M;
    for (const auto& Row : M.M)
    {
        for (float Element : Row)
        {
            EXPECT_EQ(Element, 0.f) << "a default matrix is all zero";
        }
    }
}

TEST(MathTransform, TransformPositionScalesThenRotatesThenTranslates)
{
    const FTransform T(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 50.f), FVector(2.f, 3.f, 4.f));
    // Scale (1,1,1) -> (2,3,4); yaw 90 takes (x,y,z) to (-y,x,z) -> (-3,2,4); then translate.
    EXPECT_TRUE(VectorsNear(T.TransformPosition({1.f, 1.f, 1.f}), {97.f, 2.f, 54.f}));
    // The same scale and turn as for the position, but without the final (100, 0, 50).
    EXPECT_TRUE(VectorsNear(T.TransformVector({1.f, 1.f, 1.f}), {-3.f, 2.f, 4.f}));
    EXPECT_TRUE(VectorsNear(T.ToMatrixWithScale().TransformPosition({1.f, 1.f, 1.f}), {97.f, 2.f, 54.f})) << "the matrix agrees";
    EXPECT_TRUE(VectorsNear(T.GetUnitAxis(EAxis::X), FVector::RightVector));
    // The unit axis carries rotation alone, while the scaled axis also carries the scale: yaw 90
    // takes +Y to -X, and the Y scale of 3 makes it (-3, 0, 0).
    EXPECT_TRUE(VectorsNear(T.GetScaledAxis(EAxis::Y), {-3.f, 0.f, 0.f}));
}

TEST(MathTransform, ChildRelativeToParentGivesTheHandComputedWorldPoint)
{
    struct FCase
    {
        const char* What;
        FTransform Relative;
        FTransform Parent;
        FVector LocalPoint;
        FVector ExpectedWorldPoint;
        FRotator ExpectedWorldRotation;
    };
    // In the second case the point (1, 0, 0) is turned to (0, 1, 0) and moved to (0, 6, 0) by the
    // child, then turned to (-6, 0, 0) and moved to (-5, 1, 1) by the parent. In the fourth, the
    // offset (0, 0, 2) is scaled to (0, 0, 6), rolled to (0, 6, 0) and moved to (0, 6, 10).
    const FCase Cases[] = {
        {"yawed, translated, uniformly scaled parent: (11,0,0) scaled to (22,0,0), turned to (0,22,0), moved",
         FTransform(FVector(10.f, 0.f, 0.f)), FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 50.f), FVector(2.f)),
         {1.f, 0.f, 0.f}, {100.f, 22.f, 50.f}, {0.f, 90.f, 0.f}},
        {"child yaw adds to parent yaw: child forward ends up pointing back",
         FTransform(FRotator(0.f, 90.f, 0.f), FVector(0.f, 5.f, 0.f)), FTransform(FRotator(0.f, 90.f, 0.f), FVector(1.f, 1.f, 1.f)),
         {1.f, 0.f, 0.f}, {-5.f, 1.f, 1.f}, {0.f, 180.f, 0.f}},
        {"pitched parent lifts the child's forward offset straight up",
         FTransform(FVector(5.f, 0.f, 0.f)), FTransform(FRotator(90.f, 0.f, 0.f), FVector::ZeroVector), {0.f, 0.f, 0.f},
         {0.f, 0.f, 5.f}, {90.f, 0.f, 0.f}},
        {"rolled parent tips the child's up offset to the right",
         FTransform(FVector(0.f, 0.f, 2.f)), FTransform(FRotator(0.f, 0.f, 90.f), FVector(0.f, 0.f, 10.f), FVector(3.f)),
         {0.f, 0.f, 0.f}, {0.f, 6.f, 10.f}, {0.f, 0.f, 90.f}},
        {"non-uniform parent scale stretches the child's offset per axis",
         FTransform(FVector(1.f, 1.f, 1.f)), FTransform(FQuat::Identity, FVector(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f)),
         {1.f, 0.f, 0.f}, {12.f, 22.f, 33.f}, {0.f, 0.f, 0.f}},
        {"scaled child under a rotated, scaled parent: (2,0,0) -> moved (5,0,0) -> scaled (10,0,0) -> yaw -90 (0,-10,0)",
         FTransform(FQuat::Identity, FVector(3.f, 0.f, 0.f), FVector(2.f)),
         FTransform(FRotator(0.f, -90.f, 0.f), FVector(0.f, 0.f, 1.f), FVector(2.f)), {1.f, 0.f, 0.f}, {0.f, -10.f, 1.f},
         {0.f, -90.f, 0.f}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        // The child's relative transform stands on the left because it acts first. With the
        // operands swapped, the parent's turn and scale would no longer reach the child's offset.
        const FTransform World = Case.Relative * Case.Parent;
        EXPECT_TRUE(VectorsNear(World.TransformPosition(Case.LocalPoint), Case.ExpectedWorldPoint, 1.e-4f));
        EXPECT_TRUE(VectorsNear(Case.Parent.TransformPosition(Case.Relative.TransformPosition(Case.LocalPoint)), Case.ExpectedWorldPoint, 1.e-4f))
            << "composing equals applying one after the other";
        // Equals compares modulo 360, so the case that expects yaw 180 also accepts -180.
        EXPECT_TRUE(World.Rotator().Equals(Case.ExpectedWorldRotation, 1.e-3f)) << Describe(World.Rotator());
    }
}

TEST(MathTransform, MatrixOfACompositionIsTheProductOfTheMatrices)
{
    // Both scales are uniform. A non-uniform scale followed by a turn can produce shear, which a
    // matrix product holds but a single rotation, translation and scale cannot, so the two sides
    // would then differ.
    const FTransform A(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(2.f));
    const FTransform B(FRotator(-40.f, 110.f, 5.f), FVector(-7.f, 0.f, 4.f), FVector(0.5f));
    EXPECT_TRUE((A * B).ToMatrixWithScale().Equals(A.ToMatrixWithScale() * B.ToMatrixWithScale(), 1.e-4f));
}

// Uniform scales only, so that Inverse() can express the exact opposite as another FTransform. The
// tests below depend on this when they compose with an inverse.
const FTransform SampleTransforms[] = {
    FTransform::Identity,
    FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 50.f), FVector(2.f)),
    FTransform(FRotator(30.f, -45.f, 60.f), FVector(-3.f, 7.f, 1.f), FVector(0.5f)),
    FTransform(FRotator(-80.f, 170.f, -10.f), FVector(0.f, -20.f, 5.f), FVector(1.f)),
};

// Non-uniform scale, which only the exact inverse operations undo.
const FTransform StretchedTransforms[] = {
    FTransform(FRotator(10.f, 20.f, 30.f), FVector(5.f, 0.f, -5.f), FVector(1.f, 2.f, 3.f)),
    FTransform(FRotator(0.f, -120.f, 0.f), FVector(1.f, 1.f, 1.f), FVector(4.f, 0.25f, 1.f)),
};

TEST(MathTransform, InverseRoundTrips)
{
    const FVector P(3.f, -4.f, 5.f);
    for (const FTransform& T : SampleTransforms)
    {
        SCOPED_TRACE(::testing::PrintToString(T));
        EXPECT_TRUE(VectorsNear(T.Inverse().TransformPosition(T.TransformPosition(P)), P, 1.e-4f));
        EXPECT_TRUE(VectorsNear(T.TransformPosition(T.Inverse().TransformPosition(P)), P, 1.e-4f));
        // Composition with the inverse must cancel rotation, translation and scale together, and
        // inverting twice must give back the start.
        EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity, 1.e-4f));
        EXPECT_TRUE(T.Inverse().Inverse().Equals(T, 1.e-4f));
    }
    // Inverse() is not used for these: undoing them means dividing by the scale after turning
    // back, and an FTransform scales before it turns. InverseTransformPosition does the steps in
    // the needed order, and the inverse matrix can hold the result.
    for (const FTransform& T : StretchedTransforms)
    {
        SCOPED_TRACE(::testing::PrintToString(T));
        EXPECT_TRUE(VectorsNear(T.InverseTransformPosition(T.TransformPosition(P)), P, 1.e-4f));
        EXPECT_TRUE(VectorsNear(T.InverseTransformVector(T.TransformVector(P)), P, 1.e-4f));
        EXPECT_TRUE(VectorsNear(T.ToMatrixWithScale().Inverse().TransformPosition(P), T.InverseTransformPosition(P), 1.e-4f))
            << "the inverse matrix agrees";
    }
}

TEST(MathTransform, AZeroScaleAxisInvertsToZeroNotInfinity)
{
    const FTransform Flat(FQuat::Identity, FVector(1.f, 2.f, 3.f), FVector(1.f, 1.f, 0.f));
    // Taking away the translation leaves (1, 0, 4). The Z scale of 0 has no reciprocal, so 0 is
    // used in its place and Z becomes 0 instead of infinity. The original height is lost, because
    // the flat transform maps every height to the same one.
    const FVector Back = Flat.InverseTransformPosition({2.f, 2.f, 7.f});
    EXPECT_TRUE(VectorsNear(Back, {1.f, 0.f, 0.f}));
    EXPECT_EQ(Flat.Inverse().Scale3D, FVector(1.f, 1.f, 0.f));
}

// Tries each sample as child under each sample as parent, 4 * 4 = 16 pairs, including a transform
// under itself. The relative transform is what has to stand to the left of the parent to give the
// child, so both orders are checked: compose then extract, and extract then compose.
TEST(MathTransform, GetRelativeTransformUndoesComposition)
{
    for (const FTransform& Parent : SampleTransforms)
    {
        for (const FTransform& Child : SampleTransforms)
        {
            SCOPED_TRACE(::testing::PrintToString(Child) + " under " + ::testing::PrintToString(Parent));
            EXPECT_TRUE((Child * Parent).GetRelativeTransform(Parent).Equals(Child, 1.e-4f));
            EXPECT_TRUE((Child.GetRelativeTransform(Parent) * Parent).Equals(Child, 1.e-4f));
            EXPECT_TRUE(Child.GetRelativeTransform(Parent).Equals(Child * Parent.Inverse(), 1.e-4f))
                << "with uniform scale it is the product with the parent's inverse";
        }
    }
    // The check against Parent.Inverse() is left out for these parents, since with non-uniform
    // scale that inverse does not undo them. GetRelativeTransform itself must still round-trip,
    // because composition multiplies the scales axis by axis and dividing them recovers the
    // child's.
    for (const FTransform& Parent : StretchedTransforms)
    {
        for (const FTransform& Child : SampleTransforms)
        {
            SCOPED_TRACE(::testing::PrintToString(Child) + " under stretched " + ::testing::PrintToString(Parent));
            EXPECT_TRUE((Child * Parent).GetRelativeTransform(Parent).Equals(Child, 1.e-4f));
            EXPECT_TRUE((Child.GetRelativeTransform(Parent) * Parent).Equals(Child, 1.e-4f));
        }
    }
}
