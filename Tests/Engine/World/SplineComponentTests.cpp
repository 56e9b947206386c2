// The spline component in a world: a ring built as the game builds it, read by time and distance,
// in local and world space, while its owner moves and turns.
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/World/SplineComponent.h"
#include "Tests/Engine/World/WorldTestFixture.h"

#include <cmath>

// Keeps the spline on a child component below the root, so moving or turning the actor has to
// reach the spline through attachment.
class ASplineRing : public AActor
{
    DECLARE_CLASS(ASplineRing, AActor)
    TObjectPtr<USplineComponent> Spline;
    ASplineRing()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
        Spline = CreateDefaultSubobject<USplineComponent>("Spline");
        Spline->SetupAttachment(RootComponent.Get());
    }
};

BEGIN_GAME_CLASS(ASplineRing, "/Game/Tests/SplineRing", "Engine", CLASS_Config)
END_CLASS()

namespace
{
testing::AssertionResult Near(const FVector& A, const FVector& B, float Tolerance)
{
    // The limit is inclusive, so a tolerance of 0 is usable and demands equal points.
    if (FVector::Dist(A, B) <= Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << A.X << ", " << A.Y << ", " << A.Z << ") is " << FVector::Dist(A, B)
                                       << " from (" << B.X << ", " << B.Y << ", " << B.Z << ")";
}
} // namespace

// Every test starts from the same open ring around its owner's origin. The points are stored in
// local space, and the tests move or replace them as needed.
class SplineComponentTest : public FWorldTest
{
protected:
    ASplineRing* Ring = nullptr;

    void SetUp() override
    {
        Ring = Spawn<ASplineRing>();
        TArray<FVector> Points; // 101 points on radius 200, the last repeating the first, as a ring does
        // Steps of 3.6 degrees make the index easy to turn into an angle: point 25 is at 90
        // degrees, or (0, 200, 0), and point 100 is at 360, back on the first.
        for (int32 I = 0; I <= 100; ++I)
            Points.Add(FRotator(0.f, float(I) * 3.6f, 0.f).Vector() * 200.f);
        Ring->Spline->SetSplinePoints(Points, ESplineCoordinateSpace::Local, true);
    }
};

TEST_F(SplineComponentTest, RingDefaultsAndPointReads)
{
    USplineComponent* Spline = Ring->Spline;
    // The ring meets itself because its last point repeats the first, not because the loop flag is
    // set.
    EXPECT_FALSE(Spline->IsClosedLoop());
    EXPECT_EQ(Spline->Duration, 1.f);
    EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 101);
    // The circle measures about 1256.6 and the tolerance is a thousandth of that. The 100 straight
    // chords alone would add up to about 1256.4, so small differences in how the curve is measured
    // still pass.
    EXPECT_NEAR(Spline->GetSplineLength(), 2.f * PI * 200.f, 2.f * PI * 200.f * 0.001f);
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(25, ESplineCoordinateSpace::Local), FVector(0, 200, 0), 1e-3f));
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(101, ESplineCoordinateSpace::Local), FVector(200, 0, 0), 1e-3f))
        << "an index past the last reads the last point, which repeats the first";
    // Zero tolerance: index 101 must be clamped to 100 for tangents too, giving the identical
    // value.
    EXPECT_TRUE(Near(Spline->GetTangentAtSplinePoint(101, ESplineCoordinateSpace::Local),
        Spline->GetTangentAtSplinePoint(100, ESplineCoordinateSpace::Local), 0.f));
}

TEST_F(SplineComponentTest, TimeAtConstantVelocityIsTheFractionOfTheLength)
{
    USplineComponent* Spline = Ring->Spline;
    struct FCase
    {
        float Time;
        float Yaw;
    };
    // Within the duration the yaw is the time multiplied by 360, so 0.625 gives 225. Times outside
    // are clamped and do not wrap: -0.25 reads the start and 1.5 reads the end.
    const FCase Cases[] = {{0.f, 0.f}, {0.25f, 90.f}, {0.5f, 180.f}, {0.625f, 225.f}, {1.f, 360.f}, {-0.25f, 0.f}, {1.5f, 360.f}};
    for (const FCase& Case : Cases)
        EXPECT_TRUE(Near(Spline->GetLocationAtTime(Case.Time, ESplineCoordinateSpace::World, true),
            FRotator(0, Case.Yaw, 0).Vector() * 200.f, 1.f))
            << "time " << Case.Time;
    // Equal times, equal arcs.
    for (int32 I = 0; I < 8; ++I)
    {
        const FVector A = Spline->GetLocationAtTime(I * 0.125f, ESplineCoordinateSpace::Local, true);
        const FVector B = Spline->GetLocationAtTime((I + 1) * 0.125f, ESplineCoordinateSpace::Local, true);
        // An eighth of the ring spans 45 degrees, and its chord is twice the radius times the sine
        // of half that angle, about 153.1.
        EXPECT_NEAR(FVector::Dist(A, B), 2.f * 200.f * std::sin(PI / 8.f), 0.5f) << "eighth " << I;
    }
    // Distances are clamped like times. Both ends of the ring lie at (200, 0, 0), so the same
    // point is expected below zero and far past the length.
    EXPECT_TRUE(Near(Spline->GetLocationAtDistanceAlongSpline(-10.f, ESplineCoordinateSpace::Local), FVector(200, 0, 0), 1e-2f));
    EXPECT_TRUE(Near(Spline->GetLocationAtDistanceAlongSpline(1e6f, ESplineCoordinateSpace::Local), FVector(200, 0, 0), 1e-2f));

    // With a duration of 2, time 0.5 is a quarter of the way round, hence 90 degrees. Under a
    // duration of 1 it would be the opposite side.
    Spline->Duration = 2.f;
    EXPECT_TRUE(Near(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local, true), FVector(0, 200, 0), 1.f))
        << "time runs over the duration";
    Spline->Duration = 0.f;
    EXPECT_TRUE(Near(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local, true), FVector(200, 0, 0), 1e-2f))
        << "a zero duration reads the start instead of dividing by zero";
}

TEST_F(SplineComponentTest, WorldSpaceFollowsTheOwnersCurrentTransform)
{
    USplineComponent* Spline = Ring->Spline;
    // Set after the points were given, so world reads must use the owner's transform as it is now
    // and not as it was in SetUp.
    Ring->SetActorLocation(FVector(1000, 0, 50));
    Ring->SetActorRotation(FRotator(0, 90, 0));
    // Turned by 90 degrees, the ring's start lies on world +Y and its quarter on world -X.
    EXPECT_TRUE(Near(Spline->GetLocationAtTime(0.f, ESplineCoordinateSpace::World, true), FVector(1000, 200, 50), 1e-2f));
    // The local quarter point (0, 200, 0) turns to (-200, 0, 0), and adding the owner's location
    // gives (800, 0, 50).
    EXPECT_TRUE(Near(Spline->GetLocationAtTime(0.25f, ESplineCoordinateSpace::World, true), FVector(800, 0, 50), 1.f));
    EXPECT_TRUE(Near(Spline->GetLocationAtDistanceAlongSpline(Spline->GetSplineLength() * 0.5f, ESplineCoordinateSpace::World),
        FVector(1000, -200, 50), 1.f));
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(25, ESplineCoordinateSpace::World), FVector(800, 0, 50), 1e-2f));
    // The first chord runs 1.8 degrees off the exact tangent, which puts the unit vectors about
    // 0.03 apart, inside the 0.05 allowed.
    EXPECT_TRUE(Near(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::World).GetSafeNormal(), FVector(-1, 0, 0), 0.05f))
        << "the open start takes the one-sided difference, turned with the owner";
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(25, ESplineCoordinateSpace::Local), FVector(0, 200, 0), 1e-3f))
        << "local space stays put";

    // World points given while turned are kept relative, so they move on with the owner.
    Spline->SetSplinePoints({FVector(1000, 0, 50), FVector(1000, 300, 50)}, ESplineCoordinateSpace::World, true);
    // Taking off the owner's location leaves (0, 300, 0), and undoing the 90 degree turn gives
    // (300, 0, 0).
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::Local), FVector(300, 0, 0), 1e-2f));
    Ring->SetActorRotation(FRotator(0, 0, 0));
    // With the turn gone, the local 300 along X is simply added to the owner's 1000.
    EXPECT_TRUE(Near(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::World), FVector(1300, 0, 50), 1e-2f));
}

TEST_F(SplineComponentTest, ClosedLoopSetByNameTakesEffectOnTheNextRead)
{
    USplineComponent* Spline = Ring->Spline;
    Spline->SetSplinePoints({FVector(100, 0, 0), FVector(0, 100, 0), FVector(-100, 0, 0)}, ESplineCoordinateSpace::Local, true);
    // Read before the flag changes, so a length remembered from the open spline would be caught
    // below.
    const float OpenLength = Spline->GetSplineLength();
    // Writes the property directly by name, so the spline has to notice the change when it is next
    // read.
    ASSERT_TRUE(SetPropertyByName(Spline, "bClosedLoop", true));
    // The gap from (-100, 0, 0) back to (100, 0, 0) is 200 in a straight line, so a margin of 100
    // leaves room for the curve changing shape.
    EXPECT_GT(Spline->GetSplineLength(), OpenLength + 100.f) << "the closing segment back to the first point counts";
    // The end of a closed spline is its first point again; left open, it would read (-100, 0, 0).
    EXPECT_TRUE(Near(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::Local, true), FVector(100, 0, 0), 1e-2f));
}
