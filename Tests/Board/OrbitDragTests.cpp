// Turning a ring with the cursor: the swept angle, the snap to whole slices, and the refusals.
#include "Engine/World/SceneView.h"
#include "Engine/World/CameraComponent.h"
#include "Source/Game/SolvantaController.h"
#include "Tests/Board/BoardFixture.h"

#include <cmath>

namespace
{
// The expected values follow floor(Yaw / SliceAngle + 0.5). So 22.5 over 45 gives floor(1.0) = 1,
// while -22.5 gives floor(0.0) = 0 and -67.5 gives floor(-1.0) = -1: an exact half goes towards
// the larger number, not away from zero.
TEST(OrbitSnapTest, SweptAnglesSnapToTheNearestWholeSliceHalvesUpwards)
{
    struct FCase
    {
        float Yaw;
        float SliceAngle;
        int32 Slices;
    };
    const FCase Cases[] = {
        {22.4f, 45.f, 0}, {22.5f, 45.f, 1}, {-22.5f, 45.f, 0}, {-22.6f, 45.f, -1}, {67.5f, 45.f, 2},
        {-67.5f, 45.f, -1}, {100.f, 45.f, 2}, {-160.f, 45.f, -4}, {130.f, 60.f, 2},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Orbit::SlicesForSweep(Case.Yaw, Case.SliceAngle), Case.Slices) << Case.Yaw << " over " << Case.SliceAngle;
}

// Drives the controller's press, the ring's tick and the release with the cursor placed where
// world points project through the Sun's camera.
class OrbitDragTest : public BoardTest
{
protected:

    // The tests address bodies by this list order: instances 0 and 1 share the outer ring on
    // slices 0 and 1, instance 2 is alone on the inner ring.
    void PlaceBoard(int32 Slices)
    {
        Board = BuildBoard(2, Slices, {Body(1, 0), Body(1, 1), Body(0, 0)});
        // Let the camera arm reach its zoom so the view is the one a player sees.
        for (int32 I = 0; I < 300; ++I)
            World->Tick(1.f / 60.f);
    }
    // Projects the point through the current camera view, so the camera has to be at rest first. A
    // failed ASSERT here leaves only this helper; the calling test runs on.
    void PutCursorOver(FVector WorldPoint)
    {
        FMinimalViewInfo View;
        ASSERT_TRUE(Controller->GetCameraView(View));
        FSceneView SceneView(View, World->ViewportState.ViewportSize);
        FVector2D Screen;
        ASSERT_TRUE(SceneView.ProjectWorldToScreen(WorldPoint, Screen));
        World->ViewportState.CursorPosition = Screen;
        World->ViewportState.bHasCursor = true;
    }
    // Ring 1 has radius 200 * 2 = 400, so yaw 90 gives (0, 400, 0). This must agree with the ring
    // spacing the board is built with.
    FVector RingPoint(int32 Ring, float YawDegrees) const
    {
        const float Radius = 200.f * float(Ring + 1);
        const float Radians = YawDegrees * 3.14159265f / 180.f;
        return FVector(Radius * std::cos(Radians), Radius * std::sin(Radians), 0.f);
    }
    // Plays a whole drag by calling the input handlers directly: the press goes to the controller,
    // the release to the rings. From 0 to 100 degrees the cursor advances about 16.7 degrees a
    // step.
    void Drag(int32 Ring, float FromYaw, float ToYaw)
    {
        PutCursorOver(RingPoint(Ring, FromYaw));
        Cast<SolvantaController>(Controller)->InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(EKeys::LeftMouseButton);
        const int32 Steps = 6;
        for (int32 I = 1; I <= Steps; ++I)
        {
            // A tick follows each cursor move because the ring reads the cursor while ticking; the
            // last step lands exactly on ToYaw.
            PutCursorOver(RingPoint(Ring, FromYaw + (ToYaw - FromYaw) * float(I) / Steps));
            World->Tick(1.f / 60.f);
        }
        // The release goes to both rings, so the one that was never dragged must ignore it.
        for (Orbit* Each : Board->Orbits)
            Each->InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(EKeys::LeftMouseButton);
    }
};

TEST_F(OrbitDragTest, ADragTurnsOnlyTheDraggedRingsBodiesByTheSnappedSlices)
{
    PlaceBoard(8);
    Orbit* Outer = Board->Orbits[1];
    Drag(1, 0.f, 100.f);
    EXPECT_FALSE(Outer->IsBeingDragged);
    // After the release the ring itself is back at yaw 0; the turn lives on only in the slice
    // indices of its bodies.
    ExpectNear(Outer->K2_GetActorRotation().Vector(), FVector(1.f, 0.f, 0.f), 1e-3f);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 2) << "100 degrees on 45-degree slices snaps to 2";
    EXPECT_EQ(Board->OrbiterInstances[1]->SliceIndex, 3);
    EXPECT_EQ(Board->OrbiterInstances[2]->SliceIndex, 0) << "the inner ring was not dragged";
    // The body rests at 2 * 45 = 90 degrees, not at the 100 degrees where the cursor let go.
    ExpectNear(Board->OrbiterInstances[0]->K2_GetActorLocation(), RingPoint(1, 90.f), 1.f);
}

TEST_F(OrbitDragTest, DraggingBackwardsTurnsCounterClockwise)
{
    PlaceBoard(8);
    Drag(1, 90.f, 0.f);
    // The sweep of -90 degrees is -2 slices, so on 8 slices 0 wraps to 6 and 1 wraps to 7.
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 6);
    EXPECT_EQ(Board->OrbiterInstances[1]->SliceIndex, 7);
}

TEST_F(OrbitDragTest, TheRingFollowsTheCursorWhileDragged)
{
    PlaceBoard(8);
    Orbit* Outer = Board->Orbits[1];
    PutCursorOver(RingPoint(1, 0.f));
    Cast<SolvantaController>(Controller)->InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(EKeys::LeftMouseButton);
    EXPECT_TRUE(Outer->IsBeingDragged);
    PutCursorOver(RingPoint(1, 30.f));
    World->Tick(1.f / 60.f);
    EXPECT_NEAR(Outer->K2_GetActorRotation().Yaw, 30.f, 1.f);
    // The body rides along through its attachment.
    ExpectNear(Board->OrbiterInstances[0]->K2_GetActorLocation(), RingPoint(1, 30.f), 2.f);
}

TEST_F(OrbitDragTest, ASmallDragMovesNothingAndAReleaseWithoutDragDoesNothing)
{
    PlaceBoard(8);
    // 20 / 45 is about 0.44, below the half slice needed for a turn.
    Drag(1, 0.f, 20.f);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 0);
    for (Orbit* Each : Board->Orbits)
        Each->InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(EKeys::LeftMouseButton);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 0);
}

TEST_F(OrbitDragTest, NoDragStartsWhileARunIsGoingOrAfterTheWin)
{
    PlaceBoard(8);
    GameMode->IsSimulating = true;
    Drag(1, 0.f, 100.f);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 0);
    // The first gate is opened again so that the second drag can be refused by IsInputAllowed
    // alone.
    GameMode->IsSimulating = false;
    GameMode->IsInputAllowed = false;
    Drag(1, 0.f, 100.f);
    EXPECT_EQ(Board->OrbiterInstances[0]->SliceIndex, 0);
}

TEST_F(OrbitDragTest, APressPrintsInTheDevelopmentBuildOnly)
{
    PlaceBoard(8);
    // This point lies over 4000 units from the centre, far beyond the outer ring's radius of 400.
    PutCursorOver(FVector(3000.f, 3000.f, 0.f));
    Cast<SolvantaController>(Controller)->InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(EKeys::LeftMouseButton);
    EXPECT_EQ(Count(EScriptMessageKind::Print, "Pressed"), GIsShipping ? 0 : 1);
    for (Orbit* Each : Board->Orbits)
        EXPECT_FALSE(Each->IsBeingDragged) << "a press over empty space starts no drag";
}
} // namespace
