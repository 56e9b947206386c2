// The camera projection: round trips, handedness, and the board's centre under the sun's arm.
#include "Engine/World/SceneView.h"

#include <gtest/gtest.h>

TEST(SceneView, ProjectedPointsDeprojectBackOntoTheirRay)
{
    const FSceneView Views[] = {
        FSceneView(FVector(0, 0, 0), FRotator(0, 0, 0), 90.f, FVector2D(1280, 720)),
        FSceneView(FVector(-1200, 40, 3300), FRotator(-70, 0, 0), 90.f, FVector2D(1280, 720)),
        FSceneView(FVector(300, -200, 150), FRotator(-20, 135, 10), 75.f, FVector2D(800, 800)),
    };
    const FVector Points[] = {FVector(500, 0, 0), FVector(350, -120, 60), FVector(0, 0, 0), FVector(900, 900, -40)};
    for (const FSceneView& View : Views)
        for (const FVector& Point : Points)
        {
            FVector2D Screen;
            if (!View.ProjectWorldToScreen(Point, Screen))
                continue; // behind this camera
            FVector Origin, Direction;
            View.DeprojectScreenToWorld(Screen, Origin, Direction);
            const float Along = FVector::DotProduct(Point - Origin, Direction);
            const FVector Closest = Origin + Direction * Along;
            EXPECT_NEAR(FVector::Dist(Closest, Point), 0.f, 0.05f) << Screen.X << ", " << Screen.Y;
            EXPECT_NEAR(Direction.Size(), 1.f, 1e-5f);
        }
}

TEST(SceneView, CameraRightIsScreenRightAndUpIsScreenUp)
{
    const FSceneView View(FVector(0, 0, 0), FRotator(0, 0, 0), 90.f, FVector2D(1000, 500));
    struct FCase
    {
        FVector Point;
        FVector2D Screen;
    };
    const FCase Cases[] = {
        {FVector(100, 0, 0), FVector2D(500, 250)},   // straight ahead: the centre
        {FVector(100, 100, 0), FVector2D(1000, 250)}, // 45 degrees right: the right edge (90 degree FOV)
        {FVector(100, -100, 0), FVector2D(0, 250)},
        {FVector(100, 0, 50), FVector2D(500, 0)},     // up: towards the top (FOV is horizontal, 2:1 aspect)
        {FVector(100, 0, -50), FVector2D(500, 500)},
    };
    for (const FCase& Case : Cases)
    {
        FVector2D Screen;
        ASSERT_TRUE(View.ProjectWorldToScreen(Case.Point, Screen));
        EXPECT_NEAR(Screen.X, Case.Screen.X, 1e-2f);
        EXPECT_NEAR(Screen.Y, Case.Screen.Y, 1e-2f);
    }
    FVector2D Untouched(-7, -7);
    EXPECT_FALSE(View.ProjectWorldToScreen(FVector(-100, 0, 0), Untouched)) << "behind the camera";
    EXPECT_EQ(Untouched, FVector2D(-7, -7));
}

TEST(SceneView, SunArmLooksAtTheBoardCentre)
{
    // The sun's arm: pitch -70, arm length 3500, the camera at its end looking back along it.
    const FRotator ArmRotation(-70, 0, 0);
    const FVector Camera = FVector(0, 0, 0) - ArmRotation.Vector() * 3500.f;
    EXPECT_GT(Camera.Z, 3000.f);
    const FSceneView View(Camera, ArmRotation, 90.f, FVector2D(1280, 720));
    FVector2D Screen;
    ASSERT_TRUE(View.ProjectWorldToScreen(FVector(0, 0, 0), Screen));
    EXPECT_NEAR(Screen.X, 640.f, 0.5f);
    EXPECT_NEAR(Screen.Y, 360.f, 0.5f);
    // A slot on the world +Y side appears right of the centre, one on +X above it.
    ASSERT_TRUE(View.ProjectWorldToScreen(FVector(0, 400, 0), Screen));
    EXPECT_GT(Screen.X, 640.f);
    ASSERT_TRUE(View.ProjectWorldToScreen(FVector(400, 0, 0), Screen));
    EXPECT_LT(Screen.Y, 360.f);

    FVector Origin, Direction;
    View.DeprojectScreenToWorld(FVector2D(640, 360), Origin, Direction);
    const float T = -Origin.Z / Direction.Z;
    EXPECT_NEAR((Origin + Direction * T).Size(), 0.f, 0.5f) << "the centre pixel's ray meets the board at its centre";
}
