// The spline curve on its own: automatic tangents, arc length, distance lookups and clamping.
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/World/SplineComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Returns Segments + 1 points, since the loop also runs for I == Segments. The last point repeats
// the first up to rounding, so an open curve through them still makes a full ring. Segments must
// be at least 1, because 0 would divide zero by zero and give a point that is not a number.
TArray<FVector> CirclePoints(float Radius, int32 Segments)
{
    TArray<FVector> Points;
    for (int32 I = 0; I <= Segments; ++I)
    {
        // Multiplying before dividing keeps round angles exact: point 25 of 100 is 9000 / 100 = 90
        // degrees.
        const float Yaw = FMath::DegreesToRadians(float(I) * 360.f / float(Segments));
        Points.Add(FVector(std::cos(Yaw), std::sin(Yaw), 0.f) * Radius);
    }
    return Points;
}

// Length of the curve between two keys, by a fine polyline: an independent measure of the curve.
float PolylineLength(const FSplineCurve& Curve, float FromKey, float ToKey)
{
    // Each straight chord is no longer than the arc it spans, so the sum approaches the true
    // length from below. 2000 chords keep that shortfall well under the tolerances used below.
    constexpr int32 Steps = 2000;
    float Length = 0.f;
    FVector Previous = Curve.GetLocationAtKey(FromKey);
    for (int32 I = 1; I <= Steps; ++I)
    {
        const FVector Next = Curve.GetLocationAtKey(FromKey + (ToKey - FromKey) * float(I) / Steps);
        Length += FVector::Dist(Previous, Next);
        Previous = Next;
    }
    return Length;
}

// Compares axis by axis, so the tolerance is a box and not a distance. A coordinate that is not a
// number fails the comparison, and a tolerance of 0 asks for equal values.
testing::AssertionResult VectorNear(const FVector& A, const FVector& B, float Tolerance)
{
    if (FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance && FMath::Abs(A.Z - B.Z) <= Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << A.X << ", " << A.Y << ", " << A.Z << ") is not within " << Tolerance << " of ("
                                       << B.X << ", " << B.Y << ", " << B.Z << ")";
}
} // namespace

TEST(SplineCurve, RingOfHundredSegmentsMeasuresItsCircumference)
{
    FSplineCurve Curve;
    // The ring repeats its start as point 101, so the curve stays open. Closing it as well would
    // add a 101st segment of almost no length.
    Curve.SetPoints(CirclePoints(200.f, 100), false);
    ASSERT_EQ(Curve.NumPoints(), 101);
    EXPECT_EQ(Curve.NumSegments(), 100);
    const float Circumference = 2.f * PI * 200.f;
    EXPECT_NEAR(Curve.GetLength(), Circumference, Circumference * 0.001f) << "length comes from the curve, within 0.1 %";
    // A quarter of the way along lies at yaw 90, within a unit.
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(Curve.GetKeyAtDistance(Curve.GetLength() * 0.25f)), FVector(0.f, 200.f, 0.f), 1.f));
}

TEST(SplineCurve, AutomaticTangentsAreCatmullRomWithOneSidedEnds)
{
    FSplineCurve Curve;
    Curve.SetPoints({FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 300, 0), FVector(0, 300, 60)}, false);
    struct FCase
    {
        int32 Index;
        FVector Expected;
    };
    // Worked from the points above: the tangent at point 1 is ((100, 300, 0) - (0, 0, 0)) / 2 =
    // (50, 150, 0), and at point 2 it is ((0, 300, 60) - (100, 0, 0)) / 2 = (-50, 150, 30). The
    // ends take the whole difference to their one neighbour, not half of it.
    const FCase Cases[] = {
        {0, FVector(100, 0, 0)},     // open start: towards the next point
        {1, FVector(50, 150, 0)},    // half the difference of the neighbours
        {2, FVector(-50, 150, 30)},
        {3, FVector(-100, 0, 60)},   // open end: from the previous point
        {7, FVector(-100, 0, 60)},   // past the last: the last
        {-2, FVector(100, 0, 0)},    // before the first: the first
    };
    for (const FCase& Case : Cases)
        EXPECT_TRUE(VectorNear(Curve.GetTangent(Case.Index), Case.Expected, 1e-3f)) << "point " << Case.Index;
    EXPECT_TRUE(VectorNear(Curve.GetPoint(9), FVector(0, 300, 60), 0.f)) << "an index past the last reads the last point";
}

TEST(SplineCurve, EqualDistancesCoverEqualArcLengthsOnAnUnevenCurve)
{
    // Points bunched at one end, so the key is far from proportional to the distance.
    FSplineCurve Curve;
    Curve.SetPoints({FVector(0, 0, 0), FVector(10, 5, 0), FVector(30, 0, 0), FVector(400, 200, 0), FVector(900, -100, 0)}, false);
    constexpr int32 Steps = 10;
    const float Step = Curve.GetLength() / Steps;
    for (int32 I = 0; I < Steps; ++I)
    {
        // The end key of one step is the start key of the next, so the ten steps tile the curve
        // without gaps.
        const float From = Curve.GetKeyAtDistance(Step * float(I));
        const float To = Curve.GetKeyAtDistance(Step * float(I + 1));
        EXPECT_NEAR(PolylineLength(Curve, From, To), Step, Step * 0.002f) << "step " << I;
    }
    // Measures the whole key range, 0 to 4 here, without going through the distance lookup.
    EXPECT_NEAR(PolylineLength(Curve, 0.f, float(Curve.NumSegments())), Curve.GetLength(), Curve.GetLength() * 0.001f);
}

TEST(SplineCurve, DistancesOutsideTheCurveClampToItsEnds)
{
    FSplineCurve Curve;
    Curve.SetPoints({FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0)}, false);
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(Curve.GetKeyAtDistance(-50.f)), FVector(0, 0, 0), 1e-3f));
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(Curve.GetKeyAtDistance(Curve.GetLength() + 50.f)), FVector(100, 100, 0), 1e-3f));
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(Curve.GetKeyAtDistance(Curve.GetLength())), FVector(100, 100, 0), 1e-3f));
    // Comparisons with a value that is not a number are false, so this input needs its own check
    // beside the two clamped ends.
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(Curve.GetKeyAtDistance(std::nanf(""))), FVector(0, 0, 0), 1e-3f))
        << "a distance that is not a number reads the start";
}

TEST(SplineCurve, DegenerateCurvesHaveNoLengthAndReadTheirPoint)
{
    FSplineCurve Empty;
    Empty.SetPoints({}, false);
    EXPECT_EQ(Empty.GetLength(), 0.f);
    EXPECT_TRUE(VectorNear(Empty.GetLocationAtKey(0.5f), FVector::ZeroVector, 0.f));

    FSplineCurve Single;
    Single.SetPoints({FVector(200, 0, 0)}, false);
    EXPECT_EQ(Single.NumSegments(), 0);
    EXPECT_EQ(Single.GetLength(), 0.f);
    EXPECT_TRUE(VectorNear(Single.GetLocationAtKey(Single.GetKeyAtDistance(50.f)), FVector(200, 0, 0), 0.f));

    // Unlike the single point, this curve has segments, yet its length is 0. A lookup that divided
    // by the length would give a value that is not a number, which VectorNear rejects.
    FSplineCurve Repeated; // a ring of radius 0: every point at the centre
    Repeated.SetPoints({FVector(), FVector(), FVector()}, false);
    EXPECT_EQ(Repeated.GetLength(), 0.f);
    EXPECT_TRUE(VectorNear(Repeated.GetLocationAtKey(Repeated.GetKeyAtDistance(10.f)), FVector(), 0.f));
}

TEST(SplineCurve, ClosedLoopAddsTheSegmentBackToTheStart)
{
    FSplineCurve Curve;
    Curve.SetPoints({FVector(100, 0, 0), FVector(0, 100, 0), FVector(-100, 0, 0), FVector(0, -100, 0)}, true);
    EXPECT_EQ(Curve.NumSegments(), 4);
    EXPECT_TRUE(VectorNear(Curve.GetLocationAtKey(4.f), FVector(100, 0, 0), 1e-3f));
    // The neighbours of point 0 are points 1 and 3: ((0, 100, 0) - (0, -100, 0)) / 2 = (0, 100,
    // 0). A one-sided open start would give (-100, 100, 0).
    EXPECT_TRUE(VectorNear(Curve.GetTangent(0), FVector(0, 100, 0), 1e-3f)) << "a closed loop wraps its neighbours";
}
