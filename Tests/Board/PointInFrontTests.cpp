// Slot positions and the point in front: the forward trace and both inward walks.
#include "Engine/World/HitResult.h"
#include "Engine/World/SphereComponent.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Tests/Board/BoardFixture.h"

#include <cmath>

namespace
{
class PointInFrontTest : public BoardTest
{
protected:

    // Gives the first body in the slot, or null when the slot is empty.
    BaseOrbiter* At(int32 Ring, int32 Slice) const
    {
        BaseOrbiter* Found = nullptr;
        Board->GetOrbiterAt(Ring, Slice, Found);
        return Found;
    }
    // Bodies of these tests block the forward trace, as a rock does.
    void MakeTraceable()
    {
        for (BaseOrbiter* Each : Board->OrbiterInstances)
            Each->TraceCollision->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
    }
    // Turns From about the vertical axis only; a difference in height is ignored.
    void Face(BaseOrbiter* From, BaseOrbiter* Towards) const
    {
        const FVector Delta = Towards->K2_GetActorLocation() - From->K2_GetActorLocation();
        From->K2_SetActorRotation(FRotator(0.f, std::atan2(Delta.Y, Delta.X) * 180.f / 3.14159265f, 0.f), false);
    }
};

TEST_F(PointInFrontTest, SlotPositionsAboutASun)
{
    Board = BuildBoard(3, 8, {});
    struct FCase
    {
        int32 Ring, Slice;
        FVector Expected;
    };
    // The radius is 200 * (Ring + 1) and each slice is 45 degrees. Slice 8 is a full turn and
    // meets slice 0, ring -1 has radius 0 and falls on the sun, and ring -2 has radius -200, which
    // lands on the opposite side.
    for (const FCase& Case : {FCase{1, 2, {0.f, 400.f, 0.f}}, FCase{0, 0, {200.f, 0.f, 0.f}},
             FCase{0, 8, {200.f, 0.f, 0.f}}, FCase{-1, 3, {0.f, 0.f, 0.f}}, FCase{-2, 0, {-200.f, 0.f, 0.f}}})
    {
        FVector Position;
        RadialCoordinateUtility::GetPositionFromCoords(Board, Case.Ring, Case.Slice, Board, Position);
        ExpectNear(Position, Case.Expected, 0.05f);
    }
    // Starts away from zero, so the check below proves that a null sun still gets the output
    // written.
    FVector Position(1.f, 1.f, 1.f);
    const int32 Warnings = Services.Get().Messages.Count(EScriptMessageKind::Warning, "Divide by zero");
    RadialCoordinateUtility::GetPositionFromCoords(nullptr, 1, 2, Board, Position);
    ExpectNear(Position, FVector::ZeroVector);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Warning, "Divide by zero"), Warnings + 1);
}

TEST_F(PointInFrontTest, TheSunAndTheUtilityPlaceEverySlotAtTheSameBits)
{
    // Off the origin and with an uneven margin, so the sum and the products are not exact.
    Board = BuildBoard(4, 7, {});
    // The comparisons below are exact on purpose: with a spacing of 173.3 even a different order
    // of operations in one of the two functions could change the last bit.
    Board->OrbitMargin = 173.3f;
    FHitResult Unused;
    Board->K2_SetActorLocation(FVector(12.7f, -301.9f, 5.3f), false, Unused, true);
    // The ranges go one past the board at both ends of the rings, -1 and 4, and include slice 7,
    // the full turn.
    for (int32 Ring = -1; Ring <= 4; ++Ring)
        for (int32 Slice = 0; Slice <= 7; ++Slice)
        {
            SCOPED_TRACE(testing::Message() << "ring " << Ring << ", slice " << Slice);
            OrbiterData Data;
            Data.OrbitIndex = Ring;
            Data.SliceIndex = Slice;
            FVector FromSun, FromUtility;
            Board->GetPositionFromCoordinates(Data, FromSun);
            RadialCoordinateUtility::GetPositionFromCoords(Board, Ring, Slice, Board, FromUtility);
            EXPECT_EQ(FromSun.X, FromUtility.X);
            EXPECT_EQ(FromSun.Y, FromUtility.Y);
            EXPECT_EQ(FromSun.Z, FromUtility.Z);
        }
}

TEST_F(PointInFrontTest, TheForwardTraceAimsAtTheSliceAfterTheFirstBodyHit)
{
    // All three bodies are on ring 2, radius 600. Facing slice 2 the answer is slice 3, at 3 * 45
    // = 135 degrees, hence (-424.26, 424.26). Facing slice 7 it is slice 8, which wraps to 0.
    Board = BuildBoard(3, 8, {Body(2, 0), Body(2, 2), Body(2, 7)});
    MakeTraceable();
    FVector Position(9.f, 9.f, 9.f);
    Face(At(2, 0), At(2, 2));
    RadialCoordinateUtility::GetPointInFront(At(2, 0), Board, Position);
    ExpectNear(Position, FVector(-424.26407f, 424.26407f, 0.f), 0.1f);

    Face(At(2, 0), At(2, 7));
    RadialCoordinateUtility::GetPointInFront(At(2, 0), Board, Position);
    ExpectNear(Position, FVector(600.f, 0.f, 0.f), 0.1f); // the slice after the last is slice 0
}

TEST_F(PointInFrontTest, NoBodyAheadLeavesThePositionAsItWas)
{
    Board = BuildBoard(3, 8, {Body(2, 0), Body(2, 2)});
    MakeTraceable();
    BaseOrbiter* Tracer = At(2, 0);
    // The tracer stands at (600, 0) and looks along -Y, while the other body is at (0, 600), so
    // the trace meets nothing.
    Tracer->K2_SetActorRotation(FRotator(0.f, -90.f, 0.f), false);
    FVector Position(9.f, 9.f, 9.f);
    RadialCoordinateUtility::GetPointInFront(Tracer, Board, Position);
    ExpectNear(Position, FVector(9.f, 9.f, 9.f));
}

TEST_F(PointInFrontTest, TheInwardWalkStopsAtTheFirstOccupiedSlot)
{
    struct FCase
    {
        const char* What;
        TArray<OrbiterData> Bodies;
        int32 ExpectedRing; // -1: the sun's location
    };
    // Each walk starts at ring 4, slice 2 and goes inwards along that slice. The start slot itself
    // counts, the outermost body wins, and a body on ring 0 gives the same answer as an empty
    // line.
    const FCase Cases[] = {
        {"bodies on rings 3 and 1", {Body(3, 2), Body(1, 2)}, 3},
        {"only a body on ring 0", {Body(0, 2)}, -1},
        {"nothing on the line", {Body(3, 5)}, -1},
        {"a body on the start slot", {Body(4, 2)}, 4},
    };
    for (const FCase& Case : Cases)
    {
        // Each case runs in a play world of its own; the SetUp after the loop leaves one for the
        // framework's closing TearDown.
        SetUp();
        // The sun is raised by 10 so that its location differs from the zero vector, and an answer
        // of zero would not pass for it.
        Board = BuildBoard(5, 8, Case.Bodies, FVector(0.f, 0.f, 10.f));
        // The walk reaches the board through the projectile's world.
        auto* Probe = World->SpawnActor<SpitProjectile>(nullptr, FTransform(FVector(5000.f, 5000.f, 0.f)));
        FVector Position;
        RadialCoordinateUtility::GetPointInFrontCoords(Probe, 4, 2, Board, Position);
        FVector Expected = Board->K2_GetActorLocation();
        // The point aimed at is on slice 3, one after the slice that was walked, on the ring where
        // the walk stopped.
        if (Case.ExpectedRing >= 0)
            RadialCoordinateUtility::GetPositionFromCoords(Board, Case.ExpectedRing, 3, Board, Expected);
        ExpectNear(Position, Expected, 0.1f);
        TearDown();
    }
    SetUp();
}

TEST_F(PointInFrontTest, TheInwardWalkEndsWithoutAGameMode)
{
    UWorld* Bare = UWorld::CreateWorld("Bare");
    // Without a game mode there is no board to ask, and the walk must still end. The output
    // becomes zero instead of keeping its 5s.
    Bare->InitGame(nullptr);
    auto* Probe = Bare->SpawnActor<SpitProjectile>();
    FVector Position(5.f, 5.f, 5.f);
    RadialCoordinateUtility::GetPointInFrontCoords(Probe, 3, 1, Probe, Position);
    ExpectNear(Position, FVector::ZeroVector);
    UWorld::DestroyWorld(Bare);
}

TEST_F(PointInFrontTest, TheOldWalkStopsOnTheRingJustOutsideTheFirstOccupiedOne)
{
    struct FCase
    {
        TArray<OrbiterData> Bodies;
        int32 FromRing;
        int32 ExpectedRing;
    };
    // Here the walk begins inside the tracer's own ring. From ring 4 with a body on ring 2 it
    // stops on ring 3; with nothing further in it runs down to ring 0, and from ring 0 it stays
    // there.
    const FCase Cases[] = {
        {{Body(4, 2), Body(2, 2)}, 4, 3},
        {{Body(4, 2)}, 4, 0},
        {{Body(0, 2)}, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SetUp();
        Board = BuildBoard(5, 8, Case.Bodies);
        FVector Position;
        RadialCoordinateUtility::GetPointInFront_Old(At(Case.FromRing, 2), Board, Position);
        FVector Expected;
        // As with the newer walk, the expected point is on slice 3, one past the tracer's slice 2.
        RadialCoordinateUtility::GetPositionFromCoords(Board, Case.ExpectedRing, 3, Board, Expected);
        ExpectNear(Position, Expected, 0.1f);
        TearDown();
    }
    SetUp();
}
} // namespace
