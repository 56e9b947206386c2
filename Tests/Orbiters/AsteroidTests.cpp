/*
 * Checks that an asteroid destroys a projectile that comes into contact with it, and that it takes
 * one uniform mesh scale between 0.3 and 0.7. Bodies are looked up on a built board by ring and
 * slice, and projectiles are either spawned on the rock or moved onto it.
 */
#include "Engine/World/HitResult.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Orbiters/Asteroid.h"
#include "Source/Orbiters/MagnetZone.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
class AsteroidBody : public OrbiterTestWorld
{
};

TEST_F(AsteroidBody, DestroysEveryProjectileThatTouchesIt)
{
    BuildBoard(2, 8, {Entry(Asteroid::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4)});
    auto* Rock = BodyAt<Asteroid>(1, 0);
    ASSERT_TRUE(IsValid(Rock));
    // Spawned right on the rock, so the touch happens inside the spawn and the projectile is
    // already invalid when the call returns.
    SpitProjectile* Plain = SpawnProjectile(Rock->K2_GetActorLocation(), BodyAt<SpuckPlanet>(1, 4));
    EXPECT_FALSE(IsValid(Plain));

    // Starts far above the board so that the redirect can be set before the touch, which the move
    // then causes.
    SpitProjectile* Redirected = SpawnProjectile(FVector(0.f, 0.f, 3000.f));
    Redirected->PositionAfterwards = true;
    FHitResult Unused;
    Redirected->K2_SetActorLocation(Rock->K2_GetActorLocation(), false, Unused, false);
    EXPECT_FALSE(IsValid(Redirected)) << "also one with a redirect pending";
}

TEST_F(AsteroidBody, DrawsOneUniformSizeAndKeepsItsCollisionSphere)
{
    BuildBoard(2, 8, {Entry(Asteroid::StaticClass(), 1, 0), Entry(Asteroid::StaticClass(), 1, 3)});
    for (Asteroid* Rock : {BodyAt<Asteroid>(1, 0), BodyAt<Asteroid>(1, 3)})
    {
        EXPECT_GE(Rock->Scale, 0.3f);
        EXPECT_LE(Rock->Scale, 0.7f);
        const FVector MeshScale = Rock->StaticMesh->GetComponentScale();
        EXPECT_NEAR(MeshScale.X, Rock->Scale, 1e-4f);
        EXPECT_NEAR(MeshScale.Y, Rock->Scale, 1e-4f);
        EXPECT_NEAR(MeshScale.Z, Rock->Scale, 1e-4f);
        // The radius must stay 80 whatever scale was drawn, so hits do not depend on how large the
        // rock looks.
        EXPECT_EQ(Rock->TraceCollision->GetScaledSphereRadius(), 80.f);
        EXPECT_EQ(Rock->Sun.Get(), nullptr) << "the asteroid's begin play replaces the base one";
    }
}
} // namespace
