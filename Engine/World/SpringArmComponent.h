// USpringArmComponent: holds its children at a distance behind it, along its own facing.
//
// Children hang from the end of the arm: TargetArmLength world units along -X of the arm's world
// rotation (the arm's scale does not stretch it). There is no lag and no collision probe here, so
// the arm is always at its full length; bDoCollisionTest is kept as set.
#pragma once

#include "Engine/World/SceneComponent.h"

class USpringArmComponent : public USceneComponent
{
    DECLARE_CLASS(USpringArmComponent, USceneComponent)

public:
    USpringArmComponent();

    float TargetArmLength = 300.f;          // world units from the arm to its end
    FVector SocketOffset = FVector::ZeroVector; // at the end, in the arm's frame
    bool bDoCollisionTest = true;            // kept as set; the arm never shortens

    static const FName SocketName;           // "SpringEndpoint"; every socket name gives the end

    FTransform GetSocketTransform(FName InSocketName) const override;
    void SetTargetArmLength(float NewLength);
};
