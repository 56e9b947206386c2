/*
 * Puts planets on a small test board and steps the world's time by hand, so that a launch can be
 * checked before and after its wait. Spit does not launch at once, which is why the tests that
 * call it step the world before they look for projectiles. What they then read is the projectile's
 * aim and the planet's LastPointInFront, which outlives a spit and serves the next one when
 * nothing is found ahead. The last test needs no spit: one frame is enough for the planets to turn
 * to the sun.
 */
#include "Engine/World/ChildActorComponent.h"
#include "Source/Orbiters/Asteroid.h"
#include "Source/Orbiters/earth.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
class SpuckPlanetSpit : public OrbiterTestWorld
{
};

TEST_F(SpuckPlanetSpit, TwoCallsWithinTheWaitLaunchOneProjectileAfterTheFirst)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 2)});
    SpuckPlanet* Planet = BodyAt<SpuckPlanet>(1, 2);
    ASSERT_TRUE(IsValid(Planet));

    // The calls come at 0 s and 0.1 s and the counts at 0.2, 0.35 and 0.65 s. A wait begun by the
    // second call would end at 0.4 s, so the count at 0.65 s would show a second projectile.
    Planet->Spit();
    Step(0.1f);
    Planet->Spit();
    Step(0.1f);
    EXPECT_EQ(CountOf<SpitProjectile>(), 0) << "nothing is launched before the wait ends";
    Step(0.15f);
    EXPECT_EQ(CountOf<SpitProjectile>(), 1) << "one projectile, 0.3 s after the first call";
    Step(0.3f);
    EXPECT_EQ(CountOf<SpitProjectile>(), 1) << "the second call started no wait of its own";
}

TEST_F(SpuckPlanetSpit, TheProjectileKnowsItsPlanetAndStartsAtTheLaunchPoint)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 2)});
    SpuckPlanet* Planet = BodyAt<SpuckPlanet>(1, 2);
    Step(0.1f); // the planet turns to face the sun first
    Planet->Spit();
    Step(0.2f, 2);

    TArray<AActor*> Found;
    UGameplayStatics::GetAllActorsOfClass(World, SpitProjectile::StaticClass(), Found);
    ASSERT_EQ(Found.Num(), 1);
    auto* Projectile = Cast<SpitProjectile>(Found[0]);
    EXPECT_EQ(Projectile->Spiter.Get(), Planet);
    EXPECT_TRUE(IsValid(Projectile)) << "its own planet spares it at the spawn";
    EXPECT_EQ(Projectile->NextLocation, Planet->LastPointInFront);
}

TEST_F(SpuckPlanetSpit, RunsTheFaceSpitAndLaunchesWithoutAFace)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 2)});
    SpuckPlanet* Planet = BodyAt<SpuckPlanet>(1, 2);
    ASSERT_TRUE(IsValid(Cast<earth>(Planet->ChildActor->GetChildActor()))) << "the face is an earth";
    Planet->ChildActor->DestroyChildActor();
    Planet->Spit();
    Step(0.2f, 2);
    EXPECT_EQ(CountOf<SpitProjectile>(), 1) << "a missing face skips only the animation";
}

TEST_F(SpuckPlanetSpit, ASpitThatFindsNoBodyAheadReusesTheLastAim)
{
    // The planet's trace starts beside the projectile it has just launched, whose mesh blocks the
    // trace first: that counts as no body ahead, so the aim it had is kept.
    BuildBoard(3, 8, {Entry(SpuckPlanet::StaticClass(), 2, 2), Entry(Asteroid::StaticClass(), 0, 2)});
    SpuckPlanet* Planet = BodyAt<SpuckPlanet>(2, 2);
    Step(0.1f);
    Planet->Spit();
    Step(0.2f, 2);
    EXPECT_EQ(Planet->LastPointInFront, FVector::ZeroVector) << "the first spit that finds no body flies to the origin";

    // This is slice 3, while the asteroid stands in slice 2, and it is not the origin either. The
    // aim can therefore match only if the stored point was kept, not through a new hit or a reset.
    const FVector EarlierAim = SlotPosition(0, 3);
    Planet->LastPointInFront = EarlierAim;
    Step(0.1f);
    Planet->Spit();
    Step(0.2f, 2);
    TArray<AActor*> Found;
    UGameplayStatics::GetAllActorsOfClass(World, SpitProjectile::StaticClass(), Found);
    ASSERT_FALSE(Found.IsEmpty());
    EXPECT_EQ(Cast<SpitProjectile>(Found.Last())->NextLocation, EarlierAim) << "kept from the previous spit";
}

class SpuckPlanetFacing : public OrbiterTestWorld
{
};

TEST_F(SpuckPlanetFacing, TurnsInTheHorizontalPlaneToFaceTheSun)
{
    const FVector SunLocation(300.f, -200.f, 0.f);
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 2), Entry(SpuckPlanet::StaticClass(), 0, 5)}, SunLocation);
    Step(1.f / 60.f);
    for (SpuckPlanet* Planet : {BodyAt<SpuckPlanet>(1, 2), BodyAt<SpuckPlanet>(0, 5)})
    {
        const FVector ToSun = SunLocation - Planet->K2_GetActorLocation();
        const FRotator Facing = Planet->K2_GetActorRotation();
        EXPECT_NEAR(Facing.Pitch, 0.f, 1e-3f);
        EXPECT_NEAR(Facing.Roll, 0.f, 1e-3f);
        const FVector Forward = Planet->GetActorForwardVector();
        // This is the Z part of the cross product, which is zero both towards and away from the
        // sun; the positive dot product below rules out facing away. ToSun is not normalised, so
        // the tolerance depends on distance: at 500 units, 0.5 allows a sine of 0.001.
        EXPECT_NEAR(Forward.X * ToSun.Y - Forward.Y * ToSun.X, 0.f, 0.5f) << "forward points along the line to the sun";
        EXPECT_GT(Forward.X * ToSun.X + Forward.Y * ToSun.Y, 0.f);
    }
}
} // namespace
