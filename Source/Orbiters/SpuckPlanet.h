// SpuckPlanet: the body that launches the projectiles.
//
// SolvantaGameMode's StartSimulation calls Spit on every planet: the planet plays its face's
// (earth, held by ChildActor) spit look, waits 0.3 s and spawns a SpitProjectile at SpitLaunch,
// naming itself as Spiter before the spawn finishes and aiming it with
// RadialCoordinateUtility::GetPointInFront. Every frame it turns to face the Sun in the horizontal
// plane. A projectile that touches it is destroyed unless this planet launched it.
#pragma once

#include "Source/Board/BaseOrbiter.h"

class UChildActorComponent;
class USceneComponent;

class SpuckPlanet : public BaseOrbiter
{
    DECLARE_CLASS(SpuckPlanet, BaseOrbiter)

public:
    SpuckPlanet();

    TObjectPtr<UChildActorComponent> ChildActor;          // holds the face (earth)
    TObjectPtr<USceneComponent> SpitLaunch;               // where projectiles start
    TObjectPtr<USceneComponent> Scene;                    // scale 2 carrier of the face and the launch point

    // Kept from one spit to the next: a spit whose trace finds no body reuses the last aim.
    FVector LastPointInFront = FVector(0.f, 0.f, 0.f);    // world units

    void ReceiveTick(float DeltaSeconds) override;
    void OnSpit(SpitProjectile* Projectile) override;
    virtual void Spit();

    // Latent resume of the wait in Spit; entry point 1 launches the projectile.
    void ExecuteUbergraph_SpuckPlanet_0(int32 EntryPoint);

private:
    static void InitClass(UClass* Class);
    void LaunchProjectile();
};
