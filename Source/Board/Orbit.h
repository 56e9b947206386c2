// Orbit: one ring of the board, and the drag that turns it.
//
// The Sun spawns one ring per ring index at its own location and rotation and sets its Radius by
// name before the spawn finishes. At begin play the ring builds itself: a circular spline of that
// radius (the path bodies stand on and projectiles may travel along), one invisible collision pipe
// per spline segment (what the click trace finds), and a row of markers, which are all the player
// sees of it. The controller's click starts a drag (OnClickCollision); the ring then follows the
// cursor's swept angle around its centre every frame, and on the release snaps back and asks its
// Sun to turn its bodies by the nearest whole number of slices.
#pragma once

#include "Engine/Input/Keys.h"
#include "Engine/World/Actor.h"

class USceneComponent;
class USplineComponent;
class Sun;

class Orbit : public AActor
{
    DECLARE_CLASS(Orbit, AActor)

public:
    Orbit();

    TObjectPtr<USceneComponent> DefaultSceneRoot;  // root
    TObjectPtr<USplineComponent> Spline;           // the ring's path, in the ring's local XY plane

    float Radius = 0.f;                            // ring radius, world units; set before the spawn finishes
    int32 SplineSegments = 100;                    // segments of the ring spline
    TArray<FVector> SplinePoints;                  // ring points computed at begin play, local space
    TObjectPtr<::Sun> Sun;                         // the Sun that spawned the ring
    int32 OrbitIndex = 0;                          // ring index, 0 for the innermost
    bool IsBeingDragged = false;                   // a drag is under way
    FVector InitialLocation = FVector::ZeroVector; // cursor hit where the drag began
    float ParticleSpawnerDistance = 50.f;          // spacing of the markers along the ring, world units
    float AccDistance = 0.f;                       // distance along the ring of the last marker placed
    bool FirstRotationHACK = true;                 // has no effect

    virtual void OnClickCollision();
    void ReceiveTick(float DeltaSeconds) override;
    void ReceiveBeginPlay() override;
    virtual void InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(FKey Key);
    virtual void FinishRotation();

    // The snapped number of slices for a swept yaw: Round(yaw / slice angle), 0 with a zero angle.
    static int32 SlicesForSweep(float SweptYaw, float SliceAngle);

private:
    static void InitClass(UClass* Class);
    // The turn from the drag's start to the cursor now: the cursor's swept angle around the centre.
    FRotator SweptRotation();
    FVector CursorHitLocation();
    FVector LastCursorHit = FVector::ZeroVector; // reused when there is no player controller to trace
};
