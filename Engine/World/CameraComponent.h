// UCameraComponent: a viewpoint. The player's view is the possessed pawn's first camera.
//
// The field of view is horizontal, in degrees. Post-process overrides are kept as set; the
// renderer draws no motion blur in any case.
#pragma once

#include "Engine/World/SceneView.h"
#include "Engine/World/SceneComponent.h"

// The post-process values a camera may override; only what the game sets is kept.
struct FPostProcessSettings
{
    bool bOverride_MotionBlurAmount = false; // kept as set
    float MotionBlurAmount = 0.5f;           // kept as set; nothing is blurred
};
DECLARE_STRUCT(FPostProcessSettings)

class UCameraComponent : public USceneComponent
{
    DECLARE_CLASS(UCameraComponent, USceneComponent)

public:
    UCameraComponent();

    float FieldOfView = 90.f;            // horizontal, degrees
    FPostProcessSettings PostProcessSettings;

    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
    // Where the camera is and what it sees.
    void GetCameraView(FMinimalViewInfo& OutView) const;
};
