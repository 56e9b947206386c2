/*
 * Reflects the camera's settings and fills a view from the component's world transform and field
 * of view.
 */
#include "Engine/World/CameraComponent.h"

BEGIN_STRUCT(FPostProcessSettings, "/Script/Engine", "PostProcessSettings")
    UFIELD(bOverride_MotionBlurAmount)
    UFIELD(MotionBlurAmount)
END_STRUCT()

BEGIN_ENGINE_CLASS(UCameraComponent, "CameraComponent", "/Script/Engine", CLASS_None)
    UPROP(FieldOfView, CPF_GroupPerInstance)
    UPROP(PostProcessSettings, CPF_GroupPerInstance)
    UFUNC(SetFieldOfView, FUNC_GroupCallable, "InFieldOfView")
END_CLASS()

UCameraComponent::UCameraComponent() = default;

void UCameraComponent::GetCameraView(FMinimalViewInfo& OutView) const
{
    // Location and rotation come from one transform; its scale is not passed on. Other members of
    // OutView keep the caller's values.
    const FTransform World = GetComponentTransform();
    OutView.Location = World.GetLocation();
    OutView.Rotation = World.Rotator();
    OutView.FOV = FieldOfView;
}
