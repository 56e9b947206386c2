/*
 * World points are moved into camera space by a translation and an inverse rotation, then divided
 * by depth and scaled to pixels; deprojection runs the same steps backwards. The constructor
 * settles the quaternion, viewport size and focal length first, and the const methods then read
 * them without changing anything.
 */
#include "Engine/World/SceneView.h"

#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Core/Math/Quat.h"

#include <cmath>

FSceneView::FSceneView(const FMinimalViewInfo& InView, const FVector2D& InViewportSize)
    : View(InView), Rotation(InView.Rotation.Quaternion()),
      ViewportSize(FMath::Max(InViewportSize.X, 1.f), FMath::Max(InViewportSize.Y, 1.f))
{
    // A field of view outside (0, 180) has no projection; keep it inside so nothing divides by zero.
    const float Fov = FMath::Clamp(View.FOV, 0.001f, 179.f);
    // This uses the clamped ViewportSize, not the raw argument. A 1920 pixel width at 90 degrees
    // gives 960 / tan(45) = 960.
    FocalLength = (ViewportSize.X * 0.5f) / std::tan(Fov * 0.5f * PI / 180.f);
}

FSceneView::FSceneView(const FVector& Location, const FRotator& Rotation, float HorizontalFOVDegrees, const FVector2D& InViewportSize)
    : FSceneView(FMinimalViewInfo{Location, Rotation, HorizontalFOVDegrees}, InViewportSize)
{
}

FVector FSceneView::WorldToView(const FVector& WorldPoint) const
{
    return Rotation.UnrotateVector(WorldPoint - View.Location);
}

FVector FSceneView::ViewToWorld(const FVector& ViewPoint) const
{
    return View.Location + Rotation.RotateVector(ViewPoint);
}

bool FSceneView::ProjectWorldToScreen(const FVector& WorldPoint, FVector2D& OutScreenPosition) const
{
    return ProjectViewToScreen(WorldToView(WorldPoint), OutScreenPosition);
}

bool FSceneView::ProjectViewToScreen(const FVector& P, FVector2D& OutScreenPosition) const
{
    if (P.X <= KINDA_SMALL_NUMBER)
        return false;
    // With a 1920x1080 viewport and focal length 960, the camera-space point (100, 50, 0) lands at
    // (960 + 480, 540).
    OutScreenPosition.X = ViewportSize.X * 0.5f + FocalLength * P.Y / P.X;
    OutScreenPosition.Y = ViewportSize.Y * 0.5f - FocalLength * P.Z / P.X;
    return true;
}

void FSceneView::DeprojectScreenToWorld(const FVector2D& ScreenPosition, FVector& OutWorldOrigin, FVector& OutWorldDirection) const
{
    // Depth is set to FocalLength so pixel offsets can be used unscaled; the centre pixel gives
    // straight ahead.
    const FVector ViewDirection(FocalLength, ScreenPosition.X - ViewportSize.X * 0.5f, ViewportSize.Y * 0.5f - ScreenPosition.Y);
    OutWorldOrigin = View.Location;
    OutWorldDirection = Rotation.RotateVector(ViewDirection).GetSafeNormal();
}
