// FHitResult: what a trace found, the engine's reflected struct "HitResult" in "/Script/Engine".
//
// The physics scene fills it; game code reads it through UGameplayStatics::BreakHitResult. A miss is
// the empty result: no blocking hit, every point (0, 0, 0), no actor, with only the traced segment
// and Time 1 filled in. Actor and component are weak references, so a kept hit never dangles.
#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/Object/Reflection.h"

class AActor;
class UPrimitiveComponent;

struct FHitResult
{
    bool bBlockingHit = false;                 // the trace stopped on something that blocks its channel
    bool bStartPenetrating = false;            // the trace started inside the shape it hit
    float Time = 1.f;                          // fraction of the segment at the hit, 0..1; 1 on a miss
    float Distance = 0.f;                      // world units from TraceStart to Location
    FVector Location = FVector::ZeroVector;    // where the trace stopped, world space
    FVector ImpactPoint = FVector::ZeroVector; // the point on the shape's surface; equals Location for line traces
    FVector Normal = FVector::ZeroVector;      // surface normal at the hit, unit length
    FVector ImpactNormal = FVector::ZeroVector;
    FVector TraceStart = FVector::ZeroVector;
    FVector TraceEnd = FVector::ZeroVector;
    int32 Item = -1;                           // the physics body that was hit, for components without an actor
    TObjectPtr<AActor> Actor;                  // owner of the hit component
    TObjectPtr<UPrimitiveComponent> Component; // the component hit

    // Out of line: the actor and component classes are only declared here.
    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;

    // The empty result of a trace from Start to End that found nothing.
    static FHitResult Miss(const FVector& Start, const FVector& End)
    {
        FHitResult Hit;
        Hit.TraceStart = Start;
        Hit.TraceEnd = End;
        return Hit;
    }
};

DECLARE_STRUCT(FHitResult)
