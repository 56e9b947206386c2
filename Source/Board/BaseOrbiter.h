// BaseOrbiter: the base of every body that stands in a slot of the board.
//
// A body has a slot (OrbitIndex, SliceIndex), a partner slot, the ring it stands on (Orbit) and
// its ring position (a fraction of the ring's length from the ring's 0° point). The Sun spawns it
// from the level's list and writes those fields after its begin play, then calls PostInit once
// every body stands, which attaches the body to its ring so it turns with it while dragged. When
// the ring snaps, the Sun moves the body to its new slice with CommandToMove. Subclasses give the
// body its reaction to a projectile (OnSpit); where they extend an operation they call this
// class's version directly.
#pragma once

#include "Engine/World/Actor.h"

class USceneComponent;
class USphereComponent;
class Orbit;
class Sun;
class SpitProjectile;

class BaseOrbiter : public AActor
{
    DECLARE_CLASS(BaseOrbiter, AActor)

public:
    BaseOrbiter();

    TObjectPtr<USceneComponent> DefaultSceneRoot;   // root
    TObjectPtr<USphereComponent> TraceCollision;    // what projectiles and forward traces touch; radius 80

    TObjectPtr<::Orbit> Orbit;                      // the ring the body stands on
    float DestinationPosition = 0.f;                // target ring position of Move
    float OrbitingSpeed = 0.3f;                     // speed of Move, whole rings per second
    float OrbitingPosition = 0.f;                   // current ring position, kept within one turn by Move
    TObjectPtr<::Sun> Sun;                          // the level's sun, found at begin play
    int32 OrbitIndex = 0;                           // slot: ring index, 0 for the innermost
    int32 SliceIndex = 0;                           // slot: slice index
    int32 PartnerOrbitIndex = 0;                    // partner slot: ring index
    int32 PartnerSliceIndex = 0;                    // partner slot: slice index (a magnet zone's offset)
    bool IsOrbiting = false;                        // a Move towards DestinationPosition is under way
    float OverflowingOrbitingPosition = 0.f;        // the same position, never wrapped

    void ReceiveBeginPlay() override;
    void ReceiveTick(float DeltaSeconds) override;
    virtual void Move(float DeltaSeconds);
    virtual void OnSpit(SpitProjectile* Projectile);
    virtual void PostInit();
    virtual void CommandToMove(float OrbitLocation);

private:
    // The world point of a ring position on the ring's spline; the origin without a usable spline.
    FVector RingLocationAt(float SplineTime) const;
};
