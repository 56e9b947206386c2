/*
 * Checks a projectile from its start to its end: straight flight to a target with an optional
 * follow-up point, travel along a ring's spline, registration with the game mode, and contact with
 * a planet or the Sun. Flight tests set NextLocation by hand and advance frames with Step, whereas
 * ring travel starts with OrbitTowards and passes into straight flight when it ends. Planets act
 * at the moment of contact, so those tests just spawn or move the projectile.
 */
#include "Engine/World/HitResult.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SplineComponent.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
class ProjectileFlight : public OrbiterTestWorld
{
};

struct FHandOverCase
{
    const char* Name;
    float DeltaSeconds;
    float StartDistance; // units short of the first target
    int32 ExpectedFrame; // first frame that hands over; 0: whichever the distance rule gives; -1: none
};

constexpr int32 MaxFrames = 200;
const FVector Target(1000.f, 0.f, 0.f);
const FVector FollowUp(1000.f, 500.f, 0.f);

TEST_F(ProjectileFlight, HandsOverToTheFollowUpPointWithinOneStepPlusTwoUnits)
{
    // A hand-over is due when the distance left is at most one step plus 2 units. With no time
    // passing the step is 0, so 1.5 units away hands over in frame 1 while 3 units never does. At
    // 30 fps the step is twice as long as at 60 fps, so the hand-over comes at a greater distance.
    const FHandOverCase Cases[] = {
        {"60 fps", 1.f / 60.f, 100.f, 0},
        {"30 fps", 1.f / 30.f, 100.f, 0},
        {"no time, within 2 units", 0.f, 1.5f, 1},
        {"no time, beyond 2 units", 0.f, 3.f, -1},
        {"already on the target", 1.f / 60.f, 0.f, 1},
    };
    BeginPlayWithoutBoard();
    for (const FHandOverCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        SpitProjectile* Projectile = SpawnProjectile(Target - FVector(Case.StartDistance, 0.f, 0.f));
        Projectile->NextLocation = Target;
        Projectile->PositionAfterwards = true;
        Projectile->PPositionAfterwardssVAlue = FollowUp;
        const float StepLength = Projectile->MoveSpeed * Case.DeltaSeconds;

        int32 HandOverFrame = -1;
        float RemainingAtHandOver = 0.f;
        // Distance left after the last frame without a hand-over, used below to show that the
        // hand-over did not come late.
        float RemainingBefore = Case.StartDistance;
        for (int32 Frame = 1; Frame <= MaxFrames && HandOverFrame < 0; ++Frame)
        {
            Step(Case.DeltaSeconds);
            const float Remaining = FVector::Dist(Projectile->K2_GetActorLocation(), Target);
            // The flag is cleared when the follow-up point takes over, which makes it the sign to
            // watch for.
            if (!Projectile->PositionAfterwards)
            {
                HandOverFrame = Frame;
                RemainingAtHandOver = Remaining;
            }
            else
                RemainingBefore = Remaining;
        }

        if (Case.ExpectedFrame < 0)
        {
            EXPECT_EQ(HandOverFrame, -1) << "with no time passing, a target more than 2 units away is never handed over";
            EXPECT_EQ(Projectile->NextLocation, Target);
            continue;
        }
        ASSERT_GT(HandOverFrame, 0) << "the follow-up point must take over";
        if (Case.ExpectedFrame > 0)
        {
            EXPECT_EQ(HandOverFrame, Case.ExpectedFrame);
        }
        EXPECT_LE(RemainingAtHandOver, StepLength + 2.f + 1e-3f) << "hands over once within one step plus 2 units";
        // In frame 1 there is no earlier frame to judge, so the lower limit applies only from
        // frame 2. The 1e-3 in both limits absorbs float rounding.
        if (HandOverFrame > 1)
        {
            EXPECT_GT(RemainingBefore, StepLength + 2.f - 1e-3f) << "and not a frame earlier";
        }
        EXPECT_EQ(Projectile->NextLocation, FollowUp);
        Projectile->K2_DestroyActor();
    }
}

TEST_F(ProjectileFlight, StaysOnItsTargetWithNoFollowUp)
{
    BeginPlayWithoutBoard();
    SpitProjectile* Projectile = SpawnProjectile(FVector(990.f, 0.f, 0.f));
    Projectile->NextLocation = Target;
    // Half a second of frames for a gap of 10 units; the position check afterwards shows that the
    // projectile neither overshoots nor drifts.
    Step(1.f / 60.f, 30);
    EXPECT_TRUE(IsValid(Projectile)) << "arriving ends nothing";
    EXPECT_TRUE(Projectile->K2_GetActorLocation().Equals(Target, 1e-3f));
}

TEST_F(ProjectileFlight, RegistersWithTheGameModeFromBeginPlayToEndPlay)
{
    BeginPlayWithoutBoard();
    auto* Mode = Cast<SolvantaGameMode>(UGameplayStatics::GetGameMode(World));
    ASSERT_NE(Mode, nullptr);
    SpitProjectile* Projectile = SpawnProjectile(FVector(5000.f, 0.f, 0.f));
    EXPECT_TRUE(Mode->SpitProjectiles.Contains(Projectile));
    Projectile->K2_DestroyActor();
    EXPECT_FALSE(Mode->SpitProjectiles.Contains(Projectile)) << "end play unregisters inside the destroying call";
}

class ProjectileRingTravel : public OrbiterTestWorld
{
};

TEST_F(ProjectileRingTravel, LastsOneOverSplineSpeedAndThenAimsAtThePointInFront)
{
    BuildBoard(2, 8, {});
    ::Orbit* Ring = GetArrayItem(Board->Orbits, 1).Get();
    ASSERT_TRUE(IsValid(Ring));
    SpitProjectile* Projectile = SpawnProjectile(FVector(0.f, 3000.f, 0.f));
    // Travels from fraction 0.25 to 0.5 of the ring's length, bound for ring 1, slice 2.
    Projectile->OrbitTowards(Ring, Board, 0.25f, 0.5f, 1, 2);

    const float Length = Ring->Spline->GetSplineLength();
    const float DeltaSeconds = 0.125f; // eight frames make exactly one second
    for (int32 Frame = 1; Frame <= 7; ++Frame)
    {
        Step(DeltaSeconds);
        ASSERT_TRUE(Projectile->MoveAlongSpline) << "still travelling after frame " << Frame;
        // The fraction moves linearly from 0.25 to 0.5 during the second: after frame 4, half a
        // second in, it is 0.25 + 0.25 * 0.5 = 0.375.
        const float Fraction = 0.25f + 0.25f * (Frame * DeltaSeconds);
        const FVector Expected = Ring->Spline->GetLocationAtDistanceAlongSpline(Fraction * Length, ESplineCoordinateSpace::World);
        EXPECT_TRUE(Projectile->K2_GetActorLocation().Equals(Expected, 0.1f)) << "frame " << Frame;
    }
    Step(DeltaSeconds);
    EXPECT_FALSE(Projectile->MoveAlongSpline) << "ends in the frame the progress reaches 1";
    // Eight steps of 0.125 add up to 1 without rounding in binary, which allows exact equality
    // here and a fixed end frame.
    EXPECT_EQ(Projectile->SplineAlpha, 1.f);

    FVector PointInFront;
    RadialCoordinateUtility::GetPointInFrontCoords(Projectile, 1, 2, World, PointInFront);
    EXPECT_EQ(Projectile->NextLocation, PointInFront);
}

TEST_F(ProjectileRingTravel, NeverEndsAtSplineSpeedZero)
{
    BuildBoard(1, 8, {});
    SpitProjectile* Projectile = SpawnProjectile(FVector(0.f, 3000.f, 0.f));
    // The duration is 1 / SplineSpeed, so 0 means no progress: after 5 s the projectile must still
    // be on the ring.
    Projectile->SplineSpeed = 0.f;
    Projectile->OrbitTowards(GetArrayItem(Board->Orbits, 0).Get(), Board, 0.f, 0.5f, 0, 1);
    Step(0.5f, 10);
    EXPECT_TRUE(Projectile->MoveAlongSpline);
}

class ProjectileTouch : public OrbiterTestWorld
{
};

TEST_F(ProjectileTouch, APlanetSparesItsOwnProjectileAndDestroysAnotherPlanets)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4)});
    SpuckPlanet* Near = BodyAt<SpuckPlanet>(1, 0);
    SpuckPlanet* Far = BodyAt<SpuckPlanet>(1, 4);
    ASSERT_TRUE(IsValid(Near));
    ASSERT_TRUE(IsValid(Far));

    // Both start on the same planet, so the launching planet passed as the second argument is the
    // only difference between them.
    SpitProjectile* Own = SpawnProjectile(Near->K2_GetActorLocation(), Near);
    SpitProjectile* Foreign = SpawnProjectile(Near->K2_GetActorLocation(), Far);
    EXPECT_TRUE(IsValid(Own)) << "a projectile touching the planet that launched it flies on";
    EXPECT_FALSE(IsValid(Foreign)) << "another planet's projectile is destroyed on touch";
}

TEST_F(ProjectileTouch, AnIgnoredBodyIsNeverHandedTheProjectile)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4)});
    SpuckPlanet* Near = BodyAt<SpuckPlanet>(1, 0);
    SpitProjectile* Projectile = SpawnProjectile(FVector(0.f, 0.f, 3000.f), BodyAt<SpuckPlanet>(1, 4));
    // Launched by the other planet, so Near would destroy it on touch, as the test above shows;
    // being in the ignore list is what saves it.
    Projectile->IgnoreOrbiters.Add(Near);
    FHitResult Unused;
    Projectile->K2_SetActorLocation(Near->K2_GetActorLocation(), false, Unused, false);
    EXPECT_TRUE(IsValid(Projectile));
}

TEST_F(ProjectileTouch, LandingOnTheSunCountsAndEndsTheProjectile)
{
    BuildBoard(2, 8, {});
    auto* Mode = Cast<SolvantaGameMode>(UGameplayStatics::GetGameMode(World));
    Mode->IsSimulating = true;
    // More than one, so that a single landing does not win the level during the test.
    Mode->SpitsNeeded = 3;
    // Kept as a reference: the landed projectile is freed at the end of its frame.
    TObjectPtr<SpitProjectile> Projectile = SpawnProjectile(FVector(0.f, 0.f, 3000.f));
    Projectile->NextLocation = Board->Sphere->GetComponentLocation();
    Step(1.f / 60.f, 400);
    EXPECT_FALSE(IsValid(Projectile));
    // Still 1 at the end of the 400 frames, so one landing is not counted twice.
    EXPECT_EQ(Mode->SpitsLanded, 1);
}
} // namespace
