// Asteroid: the obstacle body; every projectile that touches it is destroyed.
//
// A BaseOrbiter that stands in a slot and turns with its ring. At begin play it gives its mesh a
// random orientation and a random uniform size; its collision sphere (TraceCollision) stays as
// the base made it. Its begin play replaces the base one, so it never looks up the Sun.
#pragma once

#include "Source/Board/BaseOrbiter.h"

class UStaticMeshComponent;

class Asteroid : public BaseOrbiter
{
    DECLARE_CLASS(Asteroid, BaseOrbiter)

public:
    Asteroid();

    TObjectPtr<UStaticMeshComponent> StaticMesh;          // the rock
    float Scale = 0.f;                                    // uniform world scale of the rock, drawn from 0.3..0.7 at begin play

    void ReceiveBeginPlay() override;
    void OnSpit(SpitProjectile* Projectile) override;

private:
    static void InitClass(UClass* Class);
};
