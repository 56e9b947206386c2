// Board queries and ring rotation: which body stands where, and turning a ring slice by slice.
#include "Tests/Board/BoardFixture.h"

namespace
{
TEST_F(BoardTest, TurnsWrapBothWaysAndMoveEveryBodyOfTheRingInListOrder)
{
    // Instance 0 starts on the last slice so that one clockwise turn wraps it from 7 to 0, while
    // instance 2 only goes from 2 to 3. Instance 1 is on the other ring and must not move.
    Sun* Board = BuildBoard(2, 8, {Body(0, 7), Body(1, 3), Body(0, 2)});
    BaseOrbiter* Wrapping = Board->OrbiterInstances[0];
    BaseOrbiter* OtherRing = Board->OrbiterInstances[1];
    BaseOrbiter* Plain = Board->OrbiterInstances[2];
    const FVector OtherBefore = OtherRing->K2_GetActorLocation();

    Board->RotateOrbitClockwise(0, false);
    EXPECT_EQ(Wrapping->SliceIndex, 0);
    EXPECT_EQ(Plain->SliceIndex, 3);
    ExpectNear(Wrapping->K2_GetActorLocation(), FVector(200.f, 0.f, 0.f), 0.5f);
    EXPECT_EQ(OtherRing->SliceIndex, 3);
    ExpectNear(OtherRing->K2_GetActorLocation(), OtherBefore);

    Board->RotateOrbitCounterClockwise(0);
    EXPECT_EQ(Wrapping->SliceIndex, 7) << "counter-clockwise from 0 wraps to the last slice";
    EXPECT_EQ(Plain->SliceIndex, 2);
    // OrbitingPosition still holds the 7/8 given at placement, so after a turn SliceIndex is the
    // field to read.
    EXPECT_FLOAT_EQ(Wrapping->OrbitingPosition, 7.f / 8.f) << "a turn leaves the ring position fields alone";
}

TEST_F(BoardTest, SetIndexbackLeavesTheIndexOnTheOldSliceAndMinusOneAfterAWrap)
{
    // With the flag set, bodies move one slice on but their index is then taken back by one.
    // Instance 0 stands at 3/8 with index 2; instance 1 wraps from 7 to 0 and ends at -1.
    Sun* Board = BuildBoard(1, 8, {Body(0, 2), Body(0, 7)});
    BaseOrbiter* Middle = Board->OrbiterInstances[0];
    BaseOrbiter* Last = Board->OrbiterInstances[1];
    Board->RotateOrbitClockwise(0, true);
    EXPECT_EQ(Middle->SliceIndex, 2);
    ExpectNear(Middle->K2_GetActorLocation(), FVector(-141.42136f, 141.42136f, 0.f), 0.5f) /* 3/8 of a turn */;
    EXPECT_EQ(Last->SliceIndex, -1);
    ExpectNear(Last->K2_GetActorLocation(), FVector(200.f, 0.f, 0.f), 0.5f);
    Board->RotateOrbitCounterClockwise(0);
    EXPECT_EQ(Last->SliceIndex, 7) << "counter-clockwise from -1 gives the last slice";
}

TEST_F(BoardTest, TurnsAreRefusedWhileARunIsGoing)
{
    Sun* Board = BuildBoard(1, 8, {Body(0, 1)});
    // The flag is raised after the board is built, and both directions have to respect it.
    GameMode->IsSimulating = true;
    Board->RotateOrbitClockwise(0, false);
    Board->RotateOrbitCounterClockwise(0);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 1);
}

TEST_F(BoardTest, QueriesFindTheFirstBodyOfASlotAndCountNegativeRingsAsTaken)
{
    // Two bodies share slot (1, 3), and the earlier one in the list answers for it.
    Sun* Board = BuildBoard(2, 8, {Body(1, 3), Body(1, 3), Body(0, 5)});
    BaseOrbiter* Found = nullptr;
    Board->GetOrbiterAt(1, 3, Found);
    EXPECT_EQ(Found, Board->OrbiterInstances[0].Get());
    Board->GetOrbiterAt(1, 4, Found);
    // An empty slot clears the output, so the body found by the query before does not linger.
    EXPECT_EQ(Found, nullptr);

    struct FCase
    {
        int32 Ring, Slice;
        bool bOccupied;
    };
    // A negative ring counts as occupied whatever the slice, even 99, whereas ring 2, just beyond
    // this board of two rings, counts as free.
    for (const FCase& Case : {FCase{1, 3, true}, FCase{0, 5, true}, FCase{0, 3, false}, FCase{-1, 0, true},
             FCase{-1, 99, true}, FCase{2, 3, false}})
    {
        // Starting from the opposite of the expected answer makes a query that writes nothing
        // fail.
        bool bOccupied = !Case.bOccupied;
        Board->IsLocationOccupied(Case.Ring, Case.Slice, bOccupied);
        EXPECT_EQ(bOccupied, Case.bOccupied) << "slot (" << Case.Ring << ", " << Case.Slice << ")";
    }

    bool bByName = false;
    // The reflected call takes the output as its last argument and must fill it as the direct call
    // does.
    ASSERT_TRUE(Board->CallFunctionByName("IsLocationOccupied", int32(0), int32(5), bByName));
    EXPECT_TRUE(bByName);
}

TEST_F(BoardTest, ANullEntryCountsAsStandingInSlotZeroZero)
{
    // The entry asked for slice 3, but a null instance has no indices of its own and is treated as
    // standing at (0, 0).
    Sun* Board = BuildBoard(1, 8, {Entry(nullptr, 0, 3), Body(0, 0)});
    // Found starts as a real body, so the null seen below must have been written by the query.
    BaseOrbiter* Found = Board->OrbiterInstances[1];
    Board->GetOrbiterAt(0, 0, Found);
    EXPECT_EQ(Found, nullptr) << "the null entry comes first and answers for slot (0, 0)";
    bool bOccupied = false;
    Board->IsLocationOccupied(0, 0, bOccupied);
    EXPECT_TRUE(bOccupied);
    Board->RotateOrbitClockwise(0, false);
    EXPECT_EQ(Board->OrbiterInstances[1]->SliceIndex, 1) << "the turn passes over the null entry";
}

TEST_F(BoardTest, AZeroSliceCountWarnsAndPlacesAtPositionZero)
{
    Sun* Board = BuildBoard(1, 8, {Body(0, 3)});
    // The count is cleared only after the board is built. Clockwise, the division by zero warns
    // and gives slice 0; counter-clockwise, a body on slice 0 goes to the last slice, which is now
    // 0 - 1 = -1. Each turn adds one warning.
    Board->SliceAmount = 0;
    const int32 Before = Services.Get().Messages.Count(EScriptMessageKind::Warning, "Divide by zero");
    Board->RotateOrbitClockwise(0, false);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 0);
    Board->RotateOrbitCounterClockwise(0);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, -1);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Warning, "Divide by zero"), Before + 2);
}
} // namespace
