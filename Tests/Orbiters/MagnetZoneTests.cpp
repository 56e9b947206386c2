/*
 * Checks how a magnet zone redirects a projectile: OnSpit sets the next location to the slot the
 * zone points at and leaves a further point, in front of that slot, pending for afterwards. The
 * tests call OnSpit directly to check the target rule, and let the projectile fly when two zones
 * must act in turn.
 */
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Orbiters/MagnetZone.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
class MagnetZoneRedirect : public OrbiterTestWorld
{
};

struct FTargetCase
{
    int32 Slice;
    int32 Offset;
    int32 ExpectedSlice;
};

TEST_F(MagnetZoneRedirect, SendsTheProjectileToTheSliceItPointsAtWithAOneStepWrap)
{
    // The target is Slice + Offset on 8 slices, but the wrap is a single step and not a modulo:
    // anything past 7 becomes 0 and anything below 0 becomes 7. So 7 + 3 gives 0 instead of 2, and
    // 1 - 3 gives 7 instead of 6.
    const FTargetCase Cases[] = {
        {0, -1, 7}, {7, 1, 0}, {7, 3, 0}, {1, -3, 7}, {2, 2, 4}, {5, -2, 3}, {3, 0, 3},
    };
    TArray<OrbiterData> Bodies;
    for (int32 I = 0; I < static_cast<int32>(std::size(Cases)); ++I)
        Bodies.Add(Entry(MagnetZone::StaticClass(), I % 2 == 0 ? 1 : 2, Cases[I].Slice, -1, Cases[I].Offset));
    // One zone per slot: odd rows go on ring 2 so that two cases on the same slice do not collide.
    BuildBoard(3, 8, Bodies, FVector(0.f, 0.f, 0.f));

    for (int32 I = 0; I < static_cast<int32>(std::size(Cases)); ++I)
    {
        const FTargetCase& Case = Cases[I];
        const int32 Ring = I % 2 == 0 ? 1 : 2;
        SCOPED_TRACE(testing::Message() << "slice " << Case.Slice << " offset " << Case.Offset);
        auto* Zone = BodyAt<MagnetZone>(Ring, Case.Slice);
        ASSERT_TRUE(IsValid(Zone));
        // High above the board, away from the bodies, so the direct OnSpit call is what sets the
        // redirect.
        SpitProjectile* Projectile = SpawnProjectile(FVector(0.f, 0.f, 5000.f));
        Zone->OnSpit(Projectile);

        EXPECT_TRUE(Projectile->PositionAfterwards);
        EXPECT_EQ(Projectile->NextLocation, SlotPosition(Ring, Case.ExpectedSlice));
        FVector After;
        RadialCoordinateUtility::GetPointInFrontCoords(Projectile, Ring, Case.ExpectedSlice, World, After);
        EXPECT_EQ(Projectile->PPositionAfterwardssVAlue, After);
        Projectile->K2_DestroyActor();
    }
}

TEST_F(MagnetZoneRedirect, FacesItsTargetSlotEveryFrame)
{
    BuildBoard(2, 8, {Entry(MagnetZone::StaticClass(), 1, 0, -1, 2)});
    auto* Zone = BodyAt<MagnetZone>(1, 0);
    Step(1.f / 60.f);
    const FVector ToTarget = (SlotPosition(1, 2) - Zone->K2_GetActorLocation()).GetSafeNormal();
    EXPECT_TRUE(Zone->GetActorForwardVector().Equals(ToTarget, 1e-3f));
}

TEST_F(MagnetZoneRedirect, ASecondZoneReplacesARedirectTheFirstLeftPending)
{
    // The first zone points two slices on, where the second stands; the second points back one.
    BuildBoard(2, 8, {Entry(MagnetZone::StaticClass(), 1, 0, -1, 2), Entry(MagnetZone::StaticClass(), 1, 2, -1, -1)});
    auto* First = BodyAt<MagnetZone>(1, 0);
    SpitProjectile* Projectile = SpawnProjectile(FVector(0.f, 0.f, 5000.f));
    First->OnSpit(Projectile);
    FHitResult Unused;
    Projectile->K2_SetActorLocation(First->K2_GetActorLocation(), false, Unused, false);

    bool bReachedSecond = false;
    // Allows up to 10 s of flight at 60 fps. The loop ends once the target is slice 1 (2 - 1),
    // which of the two zones only the second points at.
    for (int32 Frame = 0; Frame < 600 && !bReachedSecond; ++Frame)
    {
        Step(1.f / 60.f);
        bReachedSecond = Projectile->NextLocation == SlotPosition(1, 1);
    }
    EXPECT_TRUE(bReachedSecond) << "the second zone's target takes over";
    EXPECT_TRUE(Projectile->PositionAfterwards) << "with the second zone's after-point pending";
    FVector After;
    RadialCoordinateUtility::GetPointInFrontCoords(Projectile, 1, 1, World, After);
    EXPECT_EQ(Projectile->PPositionAfterwardssVAlue, After);
}
} // namespace
