// UParticleSystem: a few procedural emitter kinds, evaluated as a pure function of time.
//
// A particle system component keeps only its age; each frame it asks Evaluate for the sprites at
// that age and the renderer draws them as camera-facing soft discs (additive when the emitter
// says so). Nothing is simulated or stored per particle, so a paused or far-away system costs
// nothing and two systems of the same age look alike.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Object/Object.h"

class FAssetRecipe;

enum class EParticleEmitterKind : uint8
{
    Glow,       // a soft disc that breathes: Size, pulse Rate; plus Count twinkles around it
    ForceField, // Count arcs of dots on a ring of Radius, turning at Speed degrees/s, pulsing at Rate
    Swirl,      // Count particles spiralling from Radius into the centre, Rate per second each arm
    Arrows,     // Count arrows of dots pointing +X, flowing from -Radius to +Radius at Speed units/s
};

struct FParticleEmitter
{
    EParticleEmitterKind Kind = EParticleEmitterKind::Glow;
    FLinearColor Color = FLinearColor::White;           // centre or main colour, linear RGB with alpha
    FLinearColor SecondaryColor = FLinearColor::White;  // edge or trailing colour
    float Size = 50.f;                                  // sprite diameter, world units
    float Radius = 0.f;                                 // ring or spiral radius, or half an arrow's path, world units
    float Rate = 1.f;                                   // pulses or spawns per second
    float Speed = 0.f;                                  // turn rate, degrees per second; arrows: world units per second
    float Lifetime = 1.f;                               // seconds a swirl particle lives
    int32 Count = 0;                                    // twinkles, arcs or arms
    bool bAdditive = true;                              // light adds to what is behind
};

// One disc to draw, in the component's space.
struct FParticleSprite
{
    FVector Location = FVector::ZeroVector; // world units from the component
    float Size = 0.f;                       // diameter, world units
    FLinearColor Color = FLinearColor::White;
    bool bAdditive = true;
};

class UParticleSystem : public UObject
{
    DECLARE_CLASS(UParticleSystem, UObject)

    TArray<FParticleEmitter> Emitters;

    // Appends the sprites of every emitter at Age seconds after activation.
    void Evaluate(float Age, TArray<FParticleSprite>& OutSprites) const;

    bool LoadRecipe(FAssetRecipe& Recipe);
};
