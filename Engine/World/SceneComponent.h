// USceneComponent: a component with a place: a transform relative to the component it is attached to.
//
// The world transform is computed from the parent chain when asked (relative * parent's socket
// transform), so it is never stale, whoever wrote the relative values. Every change of a world
// transform, including one caused by a parent moving, calls OnUpdateTransform on the component
// and on everything attached below it; primitives use that to keep the physics scene current.
// Setting the values a component already has changes no world transform, so it tells no one:
// an actor that sets the same rotation every tick costs no physics update.
// A parent may offer sockets: GetSocketTransform is what its children hang from (a spring arm
// hangs its children at the end of the arm). Visibility is per component; SetVisibility can pass
// it down the attachment tree, which is how a child-actor component hides its actor.
#pragma once

#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Transform.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/World/ActorComponent.h"

struct FHitResult;

class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)

public:
    USceneComponent();

    FVector RelativeLocation = FVector::ZeroVector;  // world units, in the parent's socket frame
    FRotator RelativeRotation;                       // degrees, in the parent's socket frame
    FVector RelativeScale3D = FVector::OneVector;    // per axis, times the parent's scale
    bool bVisible = true;                            // drawn when the owner is not hidden
    bool bHiddenInGame = false;                      // also hides it, whatever bVisible says
    EComponentMobility Mobility = EComponentMobility::Movable; // kept as set; everything may move

    // The world transform.
    FTransform GetComponentTransform() const;
    FTransform K2_GetComponentToWorld() const { return GetComponentTransform(); }
    FVector GetComponentLocation() const;
    FRotator GetComponentRotation() const;
    FVector GetComponentScale() const;
    FVector GetForwardVector() const;
    FTransform GetRelativeTransform() const;

    void SetRelativeLocation(FVector NewLocation);
    void SetRelativeRotation(FRotator NewRotation);
    void SetRelativeScale3D(FVector NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform);
    void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation);

    void SetWorldLocation(FVector NewLocation);
    void SetWorldRotation(FRotator NewRotation);
    void SetWorldScale3D(FVector NewScale);
    void SetWorldTransform(const FTransform& NewTransform);
    // Sweeps are not simulated: the component turns as asked and the hit result reports no hit.
    void K2_SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
    void K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

    // Attaches to Parent at SocketName with Rules. Attaching to itself or to a component below it
    // is refused with a script error (it would make a loop); a null parent attaches nothing.
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName SocketName = NAME_None);
    bool K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
        EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
    // In the constructor: attach without recomputing anything (both are being made).
    void SetupAttachment(USceneComponent* Parent, FName SocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& Rules);

    USceneComponent* GetAttachParent() const { return AttachParent.Get(); }
    FName GetAttachSocketName() const { return AttachSocketName; }
    // Direct children, attachment order; freed ones are skipped.
    TArray<USceneComponent*> GetAttachChildren() const;
    bool IsAttachedTo(const USceneComponent* Ancestor) const;

    // The frame children attached at SocketName hang from, in world space. Plain components have no
    // sockets and answer their own transform for every name.
    virtual FTransform GetSocketTransform(FName SocketName) const;

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible && !bHiddenInGame; }
    // Visible and its actor not hidden: what the renderer draws.
    bool ShouldRender() const;

    // Tells this component and everything attached below it that their world transforms changed.
    void PropagateTransformUpdate();

protected:
    // This component's world transform changed.
    virtual void OnUpdateTransform() {}
    virtual void OnVisibilityChanged() {}

private:
    // Stores the relative values and propagates, unless they are bit for bit the ones held.
    void SetRelativeValues(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale3D);

    // RelativeRotation as a quaternion, made again only when the rotation's bits differ from
    // QuaternionOf: world transforms are asked for far more often than rotations change.
    mutable FRotator QuaternionOf;
    mutable FQuat RelativeQuaternion = FQuat(FRotator());

    // The last world rotation set under a parent, the parent's transform then and the relative
    // rotation it gave: a component turned to the same world rotation under an unmoved parent,
    // as most are every frame, skips the quaternion round trip and gets the same bits.
    struct FWorldRotationMemo
    {
        FRotator World;
        FTransform Parent;
        FRotator Relative;
        bool bValid = false;
    };
    FWorldRotationMemo WorldRotationMemo;

    TObjectPtr<USceneComponent> AttachParent;
    FName AttachSocketName;
    TArray<TObjectPtr<USceneComponent>> AttachChildren;
};
