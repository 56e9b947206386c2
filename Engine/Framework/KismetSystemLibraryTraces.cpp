// The script library's line trace, kept with the other traces.
#include "Engine/Core/Messages.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/Actor.h"
#include "Engine/World/ActorComponent.h"
#include "Engine/World/World.h"

// Each step needs the one before it: the world comes from the context object, the scene from the
// world, then the trace type is converted to a channel. If any of them fails, the function returns
// false without running a query.
bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, FVector Start, FVector End,
    ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace DrawDebugType,
    FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
    // Set before the early returns, so a caller that ignores the result still reads a miss from
    // Start to End and not an older hit.
    OutHit = FHitResult::Miss(Start, End);
    UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    FPhysicsScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    if (!Scene)
        return false;
    ECollisionChannel Channel;
    if (!ConvertToCollisionChannel(TraceChannel, Channel))
    {
        // The logged number is one above the enum's value: value 0 is reported as TraceTypeQuery1.
        EngineLog().Write("Collision", FormatString("LineTraceSingle: TraceTypeQuery%d is not mapped to a channel in %s",
            int32(TraceChannel) + 1, FCollisionConfig::ProjectFilePath().c_str()));
        return false;
    }
    FCollisionQueryParams Params;
    Params.bTraceComplex = bTraceComplex;
    for (const AActor* Actor : ActorsToIgnore)
        Params.AddIgnoredActor(Actor);
    // A context object that is neither an actor nor a component adds nothing to the ignore list.
    if (bIgnoreSelf)
    {
        // "Self" is the calling actor, or the actor of the calling component.
        if (const AActor* SelfActor = Cast<AActor>(WorldContextObject))
            Params.AddIgnoredActor(SelfActor);
        else if (const UActorComponent* Component = Cast<UActorComponent>(WorldContextObject))
            Params.AddIgnoredActor(Component->GetOwner());
    }
    return Scene->LineTraceSingleByChannel(OutHit, Start, End, Channel, Params);
}
