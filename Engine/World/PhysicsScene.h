// FPhysicsScene: the world's collision bodies, traces and overlap bookkeeping.
//
// UWorld owns one. A primitive component registers itself (AddPrimitive), reports every move and
// every change of its collision settings (UpdatePrimitive) and leaves on unregister
// (RemovePrimitive); the scene reads the component's world transform, settings and shape, keeps a
// body for it in a uniform spatial hash grid, and raises begin/end overlap on the owning actors
// (AActor::NotifyActorBeginOverlap / NotifyActorEndOverlap) when the first pair of their components
// starts to touch or the last pair stops. Bodies can also be added without a component
// (AddBody), which tests use to drive the scene with plain shapes.
//
// Overlap dispatch is re-entrant: the bookkeeping is brought up to date before any handler runs,
// and each queued event is delivered only if its pair has not changed since, and only to actors
// that are still valid. A handler may move, destroy or spawn anything.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Physics/CollisionShape.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/HitResult.h"
#include "Engine/Object/ObjectPtr.h"

#include <memory>
#include <unordered_map>

class AActor;
class UPrimitiveComponent;

// Stable name of a body: slot index and generation, so a stale id is detected, not misread.
struct FBodyId
{
    int32 Index = -1;
    uint32 Generation = 0;
    bool IsValid() const { return Index >= 0; }
    bool operator==(const FBodyId&) const = default;
};

struct FCollisionQueryParams
{
    bool bTraceComplex = false;          // complex and simple collision are the same shapes here
    TArray<const AActor*> IgnoredActors; // bodies of these actors are passed through
    TArray<FBodyId> IgnoredBodies;       // and these bodies

    void AddIgnoredActor(const AActor* Actor) { if (Actor) IgnoredActors.AddUnique(Actor); }
};

class FPhysicsScene
{
public:
    // Cell edge of the spatial hash grid, world units. Rings carry hundreds of markers and pipes a
    // few dozen units apart; a cell of this size holds a handful of them.
    static constexpr float DefaultCellSize = 256.f;
    // A body whose bounds would cover more cells than this (a floor plane) is kept on a short
    // list that every query tests instead of being spread over the grid.
    static constexpr int32 MaxCellsPerBody = 512;

    explicit FPhysicsScene(float InCellSize = DefaultCellSize);
    ~FPhysicsScene();
    FPhysicsScene(const FPhysicsScene&) = delete;
    FPhysicsScene& operator=(const FPhysicsScene&) = delete;

    // Component bodies. Adding twice is an update; removing an unknown component does nothing.
    void AddPrimitive(UPrimitiveComponent* Primitive);
    void RemovePrimitive(UPrimitiveComponent* Primitive);
    // The transform or the collision settings changed: refit the body and, when the primitive
    // generates overlap events, raise the begin and end overlaps that follow.
    void UpdatePrimitive(UPrimitiveComponent* Primitive);
    // The update after an actor's begin play: overlaps of each of its registered primitives.
    void UpdateOverlapsForActor(AActor* Actor);
    bool HasPrimitive(const UPrimitiveComponent* Primitive) const;

    // Plain bodies, for tests and for engine code that has no component.
    FBodyId AddBody(const FCollisionGeometry& Geometry, const FCollisionSettings& Settings, AActor* Owner = nullptr);
    void UpdateBody(FBodyId Body, const FCollisionGeometry& Geometry, const FCollisionSettings& Settings);
    void RemoveBody(FBodyId Body);
    int32 NumBodies() const;

    // The nearest blocking hit on Channel between Start and End. A body blocks when it takes part
    // in queries and its response to Channel is Block; overlap responses are passed through.
    bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
        ECollisionChannel Channel, const FCollisionQueryParams& Params = {}) const;

    // Actors whose primitives currently overlap a primitive of Actor (each once).
    void GetOverlappingActors(const AActor* Actor, TArray<AActor*>& OutActors) const;
    bool AreActorsOverlapping(const AActor* A, const AActor* B) const;

    // Bodies the last query looked at; lets tests show that queries stay local.
    int32 GetLastQueryCandidateCount() const { return LastQueryCandidates; }
    // Body updates (re-linked and overlaps refreshed) so far; lets tests show that a move that
    // changes nothing costs nothing.
    int64 GetBodyUpdateCount() const { return BodyUpdates; }

private:
    struct FBody;
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
    mutable int32 LastQueryCandidates = 0;
    int64 BodyUpdates = 0;
};
