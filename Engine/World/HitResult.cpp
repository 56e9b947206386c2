/*
 * Reflects the trace result and turns its weak references into plain pointers on request.
 */
#include "Engine/World/HitResult.h"

#include "Engine/Object/CoreStructs.h"
#include "Engine/World/Actor.h"
#include "Engine/World/PrimitiveComponent.h"

BEGIN_STRUCT(FHitResult, "/Script/Engine", "HitResult")
    UFIELD(bBlockingHit)
    UFIELD(bStartPenetrating)
    UFIELD(Time)
    UFIELD(Distance)
    UFIELD(Location)
    UFIELD(ImpactPoint)
    UFIELD(Normal)
    UFIELD(ImpactNormal)
    UFIELD(TraceStart)
    UFIELD(TraceEnd)
    UFIELD(Item)
    UFIELD(Actor)
    UFIELD(Component)
END_STRUCT()

AActor* FHitResult::GetActor() const { return Actor.Get(); }
// Null after a miss, and a kept hit can turn null later when the component is destroyed, so test
// it at each use.
UPrimitiveComponent* FHitResult::GetComponent() const { return Component.Get(); }
