/*
 * Checks what happens to a projectile that enters a wormhole: where it lands, where it is aimed
 * and what it ignores afterwards. Partners are found from the slot named in the board entry, so
 * BuildBoard must have run before PartnerWormhole is read. Some tests move the projectile onto the
 * wormhole and let the contact cause the jump, while others call OnSpit directly to look at the
 * handler alone. The results are read from the projectile's location, NextLocation and
 * IgnoreOrbiters.
 */
#include "Engine/World/HitResult.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Orbiters/Asteroid.h"
#include "Source/Orbiters/Wormhole.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
// The sun stands away from the world origin, so a jump to the origin lands on empty space.
const FVector SunLocation(5000.f, 0.f, 0.f);

class WormholeJump : public OrbiterTestWorld
{
protected:
    // Spawns 5000 units above the sun, away from the board's bodies, so that nothing touches the
    // projectile before the test moves it.
    SpitProjectile* ProjectileFarAway() { return SpawnProjectile(SunLocation + FVector(0.f, 0.f, 5000.f)); }
};

TEST_F(WormholeJump, APairSendsTheProjectileToThePartnerAimedFromTheEntrance)
{
    BuildBoard(3, 8, {Entry(Wormhole::StaticClass(), 1, 0, 2, 4), Entry(Wormhole::StaticClass(), 2, 4, 1, 0)}, SunLocation);
    auto* Entrance = BodyAt<Wormhole>(1, 0);
    auto* Exit = BodyAt<Wormhole>(2, 4);
    ASSERT_EQ(Entrance->PartnerWormhole.Get(), Exit);
    ASSERT_EQ(Exit->PartnerWormhole.Get(), Entrance);

    SpitProjectile* Projectile = ProjectileFarAway();
    // A recognisable aim that is not the expected one, so the later check fails if the jump leaves
    // NextLocation alone.
    Projectile->NextLocation = FVector(1.f, 2.f, 3.f);
    FVector Ahead = Projectile->NextLocation;
    RadialCoordinateUtility::GetPointInFront(Entrance, World, Ahead);
    FHitResult Unused;
    // The jump happens inside this call: the location is checked below with no step in between.
    // The move does not sweep, so the hit result carries nothing of use.
    Projectile->K2_SetActorLocation(Entrance->K2_GetActorLocation(), false, Unused, false);

    EXPECT_TRUE(Projectile->K2_GetActorLocation().Equals(Exit->K2_GetActorLocation(), 1e-3f));
    EXPECT_EQ(Projectile->IgnoreOrbiters.Num(), 1);
    EXPECT_TRUE(Projectile->IgnoreOrbiters.Contains(Exit)) << "the partner is ignored from the jump on";
    EXPECT_FALSE(Projectile->IgnoreOrbiters.Contains(Entrance));

    FVector Expected = FVector::ZeroVector;
    RadialCoordinateUtility::GetPointInFront(Entrance, World, Expected);
    EXPECT_EQ(Projectile->NextLocation, Expected) << "aimed at the point in front of the wormhole it entered";

    // The exit's own partner is the entrance, so without the ignore entry the contact at the exit
    // could send the projectile straight back.
    Step(1.f / 60.f);
    EXPECT_FALSE(Projectile->K2_GetActorLocation().Equals(Entrance->K2_GetActorLocation(), 1.f))
        << "touching the ignored partner did not send it back";
}

TEST_F(WormholeJump, EnteringAgainAppendsThePartnerAgain)
{
    BuildBoard(3, 8, {Entry(Wormhole::StaticClass(), 1, 0, 2, 4), Entry(Wormhole::StaticClass(), 2, 4, 1, 0)}, SunLocation);
    auto* Entrance = BodyAt<Wormhole>(1, 0);
    SpitProjectile* Projectile = ProjectileFarAway();
    // The list is not checked for duplicates: two entries give two equal elements, so its length
    // counts jumps, not distinct bodies.
    Entrance->OnSpit(Projectile);
    Entrance->OnSpit(Projectile);
    ASSERT_EQ(Projectile->IgnoreOrbiters.Num(), 2);
    EXPECT_EQ(Projectile->IgnoreOrbiters[0].Get(), Entrance->PartnerWormhole.Get());
    EXPECT_EQ(Projectile->IgnoreOrbiters[1].Get(), Entrance->PartnerWormhole.Get());
}

// One way of naming a partner slot that holds no wormhole; Name labels the case in a failure
// message.
struct FUnpairedCase
{
    const char* Name;
    int32 PartnerOrbit;
    int32 PartnerSlice;
};

TEST_F(WormholeJump, WithoutAWormholeInThePartnerSlotTheProjectileJumpsToTheOrigin)
{
    const FUnpairedCase Cases[] = {
        {"default partner slot", -1, -1},
        {"an empty slot", 2, 6},
        {"an asteroid", 2, 2},
    };
    TArray<OrbiterData> Bodies = {Entry(Asteroid::StaticClass(), 2, 2)};
    // The case index is also the slice on ring 1: case 2 stands at (1, 2) and points at the
    // asteroid at (2, 2). With 8 slices, the table has room for at most 8 cases.
    for (int32 I = 0; I < static_cast<int32>(std::size(Cases)); ++I)
        Bodies.Add(Entry(Wormhole::StaticClass(), 1, I, Cases[I].PartnerOrbit, Cases[I].PartnerSlice));
    BuildBoard(3, 8, Bodies, SunLocation);

    for (int32 I = 0; I < static_cast<int32>(std::size(Cases)); ++I)
    {
        SCOPED_TRACE(Cases[I].Name);
        auto* Hole = BodyAt<Wormhole>(1, I);
        EXPECT_EQ(Hole->PartnerWormhole.Get(), nullptr);
        SpitProjectile* Projectile = ProjectileFarAway();
        Hole->OnSpit(Projectile);
        ASSERT_TRUE(IsValid(Projectile));
        EXPECT_EQ(Projectile->K2_GetActorLocation(), FVector::ZeroVector);
        ASSERT_EQ(Projectile->IgnoreOrbiters.Num(), 1);
        EXPECT_EQ(Projectile->IgnoreOrbiters[0].Get(), nullptr) << "a missing partner is appended as a none entry";
        // Removed so that the next case starts without this projectile in the world.
        Projectile->K2_DestroyActor();
    }
}

TEST_F(WormholeJump, ASelfPairedWormholeKeepsTheProjectileAtItsCentreAndIgnoresItself)
{
    // The entry names its own slot, (1, 3), as the partner slot, so entrance and exit are the same
    // body.
    BuildBoard(3, 8, {Entry(Wormhole::StaticClass(), 1, 3, 1, 3)}, SunLocation);
    auto* Hole = BodyAt<Wormhole>(1, 3);
    ASSERT_EQ(Hole->PartnerWormhole.Get(), Hole);
    SpitProjectile* Projectile = ProjectileFarAway();
    FHitResult Unused;
    Projectile->K2_SetActorLocation(Hole->K2_GetActorLocation(), false, Unused, false);
    EXPECT_TRUE(Projectile->K2_GetActorLocation().Equals(Hole->K2_GetActorLocation(), 1e-3f));
    EXPECT_TRUE(Projectile->IgnoreOrbiters.Contains(Hole));
}

TEST_F(WormholeJump, PairingIsOneWay)
{
    // The second entry gives no partner slot, so it stays unpaired although the first one points
    // at it.
    BuildBoard(3, 8, {Entry(Wormhole::StaticClass(), 1, 0, 2, 4), Entry(Wormhole::StaticClass(), 2, 4)}, SunLocation);
    EXPECT_EQ(BodyAt<Wormhole>(1, 0)->PartnerWormhole.Get(), BodyAt<Wormhole>(2, 4));
    EXPECT_EQ(BodyAt<Wormhole>(2, 4)->PartnerWormhole.Get(), nullptr);
}
} // namespace
