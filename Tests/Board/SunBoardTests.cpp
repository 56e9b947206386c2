// The Sun's board set-up: rings, bodies in their slots, slice markers, the refusal of bodies
// outside the board, and the dead face.
#include "Engine/World/ChildActorComponent.h"
#include "Engine/World/SplineComponent.h"
#include "Engine/World/SplineMeshComponent.h"
#include "Source/Board/OrbitParticle.h"
#include "Tests/Board/BoardFixture.h"

namespace
{
// With 200 between rings the radii are 200, 400 and 600: index 0 is the innermost ring, not the
// sun.
TEST_F(BoardTest, RingsAreSpawnedOnePerIndexWithTheirRadiusSunAndIndex)
{
    Sun* Board = BuildBoard(3, 8, {});
    ASSERT_EQ(Board->Orbits.Num(), 3);
    for (int32 I = 0; I < 3; ++I)
    {
        Orbit* Ring = Board->Orbits[I];
        ASSERT_NE(Ring, nullptr);
        EXPECT_FLOAT_EQ(Ring->Radius, 200.f * float(I + 1));
        EXPECT_EQ(Ring->OrbitIndex, I);
        EXPECT_EQ(Ring->Sun.Get(), Board);
    }
}

TEST_F(BoardTest, BodiesStandInTheirSlotsWithRingPositionsAndTheirRing)
{
    // Instances keep the order of the entries. Slice 2 of 8 is 0.25 of a turn, so on ring 1 the
    // first body stands at 90 degrees and radius 400, which is (0, 400, 0).
    Sun* Board = BuildBoard(3, 8, {Body(1, 2), Body(0, 0)});
    ASSERT_EQ(Board->OrbiterInstances.Num(), 2);
    BaseOrbiter* First = Board->OrbiterInstances[0];
    BaseOrbiter* Second = Board->OrbiterInstances[1];
    ExpectNear(First->K2_GetActorLocation(), FVector(0.f, 400.f, 0.f));
    ExpectNear(Second->K2_GetActorLocation(), FVector(200.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(First->OrbitingPosition, 0.25f);
    EXPECT_FLOAT_EQ(First->OverflowingOrbitingPosition, 0.25f);
    EXPECT_FLOAT_EQ(Second->OrbitingPosition, 0.f);
    EXPECT_EQ(First->Orbit.Get(), Board->Orbits[1].Get());
    EXPECT_EQ(First->PartnerOrbitIndex, -1);
    EXPECT_EQ(First->Sun.Get(), Board) << "a body finds the Sun at its begin play";
    EXPECT_EQ(static_cast<TestOrbiter*>(First)->PostInits, 1);
    EXPECT_EQ(First->GetAttachParentActor(), Board->Orbits[1].Get()) << "PostInit attaches the body to its ring";
}

TEST_F(BoardTest, ABoardAwayFromTheOriginCentresOnTheSunButTheSliceMarkersDoNot)
{
    // Slice 1 of 4 is 90 degrees, so the body is 200 along Y from the sun, at (1000, 200, 50).
    Sun* Board = BuildBoard(1, 4, {Body(0, 1)}, FVector(1000.f, 0.f, 50.f));
    ExpectNear(Board->Orbits[0]->K2_GetActorLocation(), FVector(1000.f, 0.f, 50.f));
    ExpectNear(Board->OrbiterInstances[0]->K2_GetActorLocation(), FVector(1000.f, 200.f, 50.f));
    // Slice markers are placed about the world origin at height 0.
    TArray<AActor*> Markers;
    World->GetActorsOfClass(OrbitParticle::StaticClass(), Markers);
    // Keeps the test from passing emptily: the height check runs only for markers without an
    // attach parent, and at least one must have been seen.
    bool bFoundSliceMarker = false;
    for (AActor* Marker : Markers)
        if (Marker->GetAttachParentActor() == nullptr)
        {
            bFoundSliceMarker = true;
            EXPECT_NEAR(Marker->K2_GetActorLocation().Z, 0.f, 1e-3f);
        }
    EXPECT_TRUE(bFoundSliceMarker);
}

TEST_F(BoardTest, ATurnedSunTurnsItsRingsButSlotsUseWorldYaw)
{
    // The ring takes the sun's yaw and points along +Y, yet the body of slice 0 still stands on
    // the world's +X side. Slot positions use the sun's location but not its rotation.
    Sun* Board = BuildBoard(1, 4, {Body(0, 0)}, FVector::ZeroVector, FRotator(0.f, 90.f, 0.f));
    ExpectNear(Board->Orbits[0]->K2_GetActorRotation().Vector(), FVector(0.f, 1.f, 0.f), 1e-3f);
    ExpectNear(Board->OrbiterInstances[0]->K2_GetActorLocation(), FVector(200.f, 0.f, 0.f));
}

TEST_F(BoardTest, EntriesOutsideTheBoardAreRefusedWithAMessageAndNegativeOnesSpawn)
{
    // The board has rings 0 to 2 and slices 0 to 7, so the first two entries are each one past an
    // end. Ring -1 is let through, and the last entry is the highest valid slot.
    Sun* Board = BuildBoard(3, 8, {Body(3, 0), Body(2, 8), Body(-1, 0), Body(2, 7)});
    const int32 Printed = Count(EScriptMessageKind::Print, "Failed to load level!");
    if constexpr (GIsShipping)
        EXPECT_EQ(Printed, 0) << "the shipping build prints nothing";
    else
        EXPECT_EQ(Printed, 2);
    // Refused entries leave no gap in the list, so index 0 is the body of ring -1.
    ASSERT_EQ(Board->OrbiterInstances.Num(), 2);
    BaseOrbiter* Inside = Board->OrbiterInstances[0];
    // Ring -1 has radius 0, which puts the body on the sun.
    ExpectNear(Inside->K2_GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(Inside->Orbit.Get(), nullptr);
    // Looking up ring -1 logs one error and yields no ring, but the body is still kept.
    EXPECT_EQ(Count(EScriptMessageKind::Error, "Attempted to access index -1 from array of length 3!"), 1);
}

TEST_F(BoardTest, AnEntryWithoutAClassAppendsNullAndPostInitSkipsIt)
{
    // Unlike a refused entry, one without a class keeps its place as a null, so code that walks
    // OrbiterInstances has to expect nulls.
    Sun* Board = BuildBoard(1, 4, {Entry(nullptr, 0, 0), Body(0, 1)});
    ASSERT_EQ(Board->OrbiterInstances.Num(), 2);
    EXPECT_EQ(Board->OrbiterInstances[0].Get(), nullptr);
    EXPECT_EQ(static_cast<TestOrbiter*>(Board->OrbiterInstances[1].Get())->PostInits, 1);
}

TEST_F(BoardTest, SliceMarkersFollowTheWorkedNumbers)
{
    BuildBoard(3, 8, {});
    TArray<AActor*> Markers;
    World->GetActorsOfClass(OrbitParticle::StaticClass(), Markers);
    int32 SliceMarkers = 0;
    // A marker without an attach parent belongs to a slice line; those attached to a ring are
    // counted in another test.
    for (AActor* Marker : Markers)
        SliceMarkers += Marker->GetAttachParentActor() == nullptr ? 1 : 0;
    EXPECT_EQ(SliceMarkers, 72) << "9 per slice on 8 slices";
}

TEST_F(BoardTest, ANonPositiveMarkerSpacingIsRefusedInsteadOfHanging)
{
    const FTransform Transform;
    // The spawn is deferred so that the spacing of 0 is set before the sun lays out its board. A
    // loop stepping by 0 would never reach its end, so the set-up must report one error and go on.
    auto* Board = Cast<Sun>(World->SpawnActorDeferred(Sun::StaticClass(), Transform));
    Board->OrbitAmount = 1;
    Board->SliceAmount = 4;
    Board->ParticleSpawnerDistance = 0.f;
    World->FinishSpawningActor(Board, Transform);
    StartWorld(World);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 1);
}

TEST_F(BoardTest, RingsCarryMarkersOnTheirSplineAndOnePipePerPoint)
{
    Sun* Board = BuildBoard(2, 8, {});
    struct FCase
    {
        int32 Ring;
        int32 Markers;
    };
    // Ring 1 has twice the radius of ring 0 and so twice the length, which takes the marker count
    // from 26 to 51.
    for (const FCase& Case : {FCase{0, 26}, FCase{1, 51}})
    {
        Orbit* Ring = Board->Orbits[Case.Ring];
        int32 Markers = 0;
        AActor* LastMarker = nullptr;
        // The attach parent picks out this ring's markers, leaving out the slice markers and those
        // of the other ring.
        for (const TObjectPtr<AActor>& Actor : World->GetActors())
            if (Actor && Actor->IsA<OrbitParticle>() && Actor->GetAttachParentActor() == Ring)
            {
                ++Markers;
                LastMarker = Actor.Get();
            }
        EXPECT_EQ(Markers, Case.Markers) << "ring " << Case.Ring;
        ASSERT_NE(LastMarker, nullptr);
        // The last marker in the world's list stands at angle 0 of the ring, and its yaw of -90
        // points it along -Y.
        ExpectNear(LastMarker->K2_GetActorLocation(), FVector(Ring->Radius, 0.f, 0.f), 0.5f);
        EXPECT_NEAR(LastMarker->K2_GetActorRotation().Yaw, -90.f, 1e-3f);
        int32 Pipes = 0;
        for (UActorComponent* Component : Ring->GetComponents())
            if (auto* Pipe = Cast<USplineMeshComponent>(Component))
            {
                ++Pipes;
                EXPECT_FALSE(Pipe->IsVisible()) << "pipes are never drawn";
            }
        // Neither count depends on the radius: both rings have 101 spline points and 102 pipes.
        EXPECT_EQ(Pipes, 102);
        EXPECT_EQ(Ring->Spline->GetNumberOfSplinePoints(), 101);
    }
}

TEST_F(BoardTest, KillSunTogglesTheTwoFaces)
{
    // The living face starts visible and the dead one hidden. KillSun flips both flags instead of
    // setting them, so it has to be called once per death.
    Sun* Board = BuildBoard(1, 4, {});
    EXPECT_TRUE(Board->ChildActor->bVisible);
    EXPECT_FALSE(Board->DeadSun->bVisible);
    Board->KillSun();
    EXPECT_FALSE(Board->ChildActor->bVisible);
    EXPECT_TRUE(Board->DeadSun->bVisible);
    Board->KillSun();
    EXPECT_TRUE(Board->ChildActor->bVisible) << "a second call brings the living face back";
}
} // namespace
