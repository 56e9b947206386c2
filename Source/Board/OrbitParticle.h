// OrbitParticle: a marker that shows one particle effect. Rings place rows of them along their
// splines and the Sun along its slice lines; they do nothing after they are spawned.
#pragma once

#include "Engine/World/Actor.h"

class UParticleSystemComponent;

class OrbitParticle : public AActor
{
    DECLARE_CLASS(OrbitParticle, AActor)

public:
    OrbitParticle();

    TObjectPtr<UParticleSystemComponent> ParticleSystem; // root; the marker's effect
};
