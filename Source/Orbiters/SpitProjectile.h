// SpitProjectile: what a spitting planet launches during a run.
//
// It flies straight at MoveSpeed towards NextLocation; a magnet zone may leave a follow-up point
// (PositionAfterwards, PPositionAfterwardssVAlue) that replaces the target one step before it is
// reached, and OrbitTowards sends it along a ring, after which RadialCoordinateUtility picks its
// next point. From begin play to end play it is registered with SolvantaGameMode, which ends the
// run when none is left. Touching the Sun lands it; touching any other body hands it to that
// body's OnSpit (unless the body is in IgnoreOrbiters), and the body decides its fate.
#pragma once

#include "Engine/World/Actor.h"

class USphereComponent;
class UStaticMeshComponent;
class BaseOrbiter;
class Orbit;
class Sun;
class SpuckPlanet;

class SpitProjectile : public AActor
{
    DECLARE_CLASS(SpitProjectile, AActor)

public:
    SpitProjectile();

    TObjectPtr<UStaticMeshComponent> StaticMesh;          // the visible blob, under the sphere
    TObjectPtr<USphereComponent> Sphere;                  // root; radius 34.93, what bodies overlap

    FVector NextLocation = FVector(0.f, 0.f, 0.f);        // target of the straight flight, world units
    float MoveSpeed = 500.f;                              // straight-flight speed, units per second
    TArray<TObjectPtr<BaseOrbiter>> IgnoreOrbiters;       // bodies whose touch does nothing; only grows
    TObjectPtr<SpuckPlanet> Spiter;                       // the planet that launched it; set before begin play
    float SpawnTime = 0.f;                                // read by nothing
    bool MoveAlongSpline = false;                         // ring travel is going
    TObjectPtr<::Orbit> SplineOrbit;                      // the ring travelled along
    int32 SplineTargetOrbit = 0;                          // slot whose point in front ends ring travel: ring
    int32 SplineTargetSlice = 0;                          // ... and slice
    float TargetSplineTime = 0.f;                         // ring position where travel ends, 0..1
    float FromSplineTime = 0.f;                           // ring position where travel starts, 0..1
    float SplineAlpha = 0.f;                              // progress of ring travel, 0..1
    float SplineSpeed = 1.f;                              // ring-travel progress per second
    bool PositionAfterwards = false;                      // a follow-up point is pending
    FVector PPositionAfterwardssVAlue = FVector(0.f, 0.f, 0.f); // the follow-up point, world units

    void ReceiveBeginPlay() override;
    void ReceiveEndPlay(EEndPlayReason EndPlayReason) override;
    void ReceiveTick(float DeltaSeconds) override;
    void ReceiveActorBeginOverlap(AActor* OtherActor) override;
    virtual void OrbitTowards(::Orbit* Orbit, ::Sun* Sun, float SplineScalar, float TargetSplineScalar,
        int32 TargetOrbitIndex, int32 TargetSliceIndex);
    virtual void MoveSpline();

private:
    static void InitClass(UClass* Class);
};
