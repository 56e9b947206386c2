// FSceneView: the player's camera as a projection between the world and the viewport.
//
// The renderer draws the world through one, the launcher places the cursor on a world point
// (`mouse-world X Y Z`) with ProjectWorldToScreen, and the player controller turns the cursor
// into a trace with DeprojectScreenToWorld. The field of view is horizontal and kept whatever the
// aspect ratio. Handedness is the engine's: the camera looks along its +X, its +Y is screen right
// and its +Z screen up; screen pixels start at the top-left corner with Y growing downwards.
#pragma once

#include "Engine/Core/Math/Quat.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"

struct FMinimalViewInfo
{
    FVector Location = FVector::ZeroVector; // camera position, world units
    FRotator Rotation;                      // camera orientation; forward is the view direction
    float FOV = 90.f;                       // horizontal field of view, degrees
};

class FSceneView
{
public:
    FSceneView(const FMinimalViewInfo& InView, const FVector2D& InViewportSize);
    FSceneView(const FVector& Location, const FRotator& Rotation, float HorizontalFOVDegrees, const FVector2D& InViewportSize);

    // The pixel where WorldPoint appears. False (and the output untouched) for a point on or
    // behind the camera plane, which has no place on the screen.
    bool ProjectWorldToScreen(const FVector& WorldPoint, FVector2D& OutScreenPosition) const;
    // The same for a point already in camera space (WorldToView's result).
    bool ProjectViewToScreen(const FVector& ViewPoint, FVector2D& OutScreenPosition) const;
    // The ray through a pixel: it starts on the camera and has unit length.
    void DeprojectScreenToWorld(const FVector2D& ScreenPosition, FVector& OutWorldOrigin, FVector& OutWorldDirection) const;

    // Camera-space position (X depth, Y right, Z up) of a world point, and back.
    FVector WorldToView(const FVector& WorldPoint) const;
    FVector ViewToWorld(const FVector& ViewPoint) const;

    const FMinimalViewInfo& GetViewInfo() const { return View; }
    FVector2D GetViewportSize() const { return ViewportSize; }
    // Pixels per unit of view-space Y/X at depth 1: the scale from the field of view.
    float GetFocalLength() const { return FocalLength; }

private:
    FMinimalViewInfo View;
    FQuat Rotation;           // View.Rotation as a quaternion, made once: every projected point needs it
    FVector2D ViewportSize;   // pixels; a non-positive side is taken as 1 so nothing divides by zero
    float FocalLength = 1.f;  // pixels
};
