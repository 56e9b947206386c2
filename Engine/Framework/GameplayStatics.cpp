/*
 * Registers the library's functions by name and implements them as thin calls on UWorld. Functions
 * given a context turn it into a world through WorldOf on every call, so nothing is kept here
 * between calls. Spawning takes two calls in order: BeginDeferredActorSpawnFromClass makes the
 * actor, the caller sets it up, and FinishSpawningActor completes it. Travel requests and sounds
 * are left on the world as records rather than carried out here.
 */
#include "Engine/Framework/GameplayStatics.h"

#include "Engine/Object/CoreStructs.h"
#include "Engine/World/PrimitiveComponent.h"

// The quoted names follow the order of the C++ parameters, so a changed signature needs its entry
// changed with it.
BEGIN_ENGINE_CLASS(UGameplayStatics, "GameplayStatics", "/Script/Engine", CLASS_None)
    UFUNC(GetGameMode, FUNC_GroupStatic, "WorldContextObject")
    UFUNC(GetPlayerController, FUNC_GroupStatic, "WorldContextObject", "PlayerIndex")
    UFUNC(GetPlayerPawn, FUNC_GroupStatic, "WorldContextObject", "PlayerIndex")
    UFUNC(GetAllActorsOfClass, FUNC_GroupStatic, "WorldContextObject", "ActorClass", "OutActors")
    UFUNC(BeginDeferredActorSpawnFromClass, FUNC_GroupStatic, "WorldContextObject", "ActorClass", "SpawnTransform",
        "CollisionHandlingOverride", "Owner")
    UFUNC(FinishSpawningActor, FUNC_GroupStatic, "Actor", "SpawnTransform")
    UFUNC(GetWorldDeltaSeconds, FUNC_GroupStatic, "WorldContextObject")
    UFUNC(GetTimeSeconds, FUNC_GroupStatic, "WorldContextObject")
    UFUNC(OpenLevel, FUNC_GroupStatic, "WorldContextObject", "LevelName", "bAbsolute", "Options")
    UFUNC(GetCurrentLevelName, FUNC_GroupStatic, "WorldContextObject", "bRemovePrefixString")
    UFUNC(PlaySoundAtLocation, FUNC_GroupStatic, "WorldContextObject", "Sound", "Location", "Rotation",
        "VolumeMultiplier", "PitchMultiplier", "StartTime", "AttenuationSettings", "ConcurrencySettings", "OwningActor")
    UFUNC(PlaySound2D, FUNC_GroupStatic, "WorldContextObject", "Sound", "VolumeMultiplier", "PitchMultiplier",
        "StartTime", "ConcurrencySettings", "OwningActor")
    UFUNC(BreakHitResult, FUNC_GroupStatic, "Hit", "bBlockingHit", "bInitialOverlap", "Time", "Distance", "Location",
        "ImpactPoint", "Normal", "ImpactNormal", "HitActor", "HitComponent", "HitItem", "TraceStart", "TraceEnd")
END_CLASS()

namespace
{
// A null context and a context outside any world both come out as null, so callers need just one
// test.
UWorld* WorldOf(const UObject* WorldContextObject) { return WorldContextObject ? WorldContextObject->GetWorld() : nullptr; }
} // namespace

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetPlayerController(PlayerIndex) : nullptr;
}

// Built on GetPlayerController, so a missing world, a null controller and a controller without a
// pawn all give the same null.
APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
    APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
    return Controller ? Controller->GetPawn() : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
    TArray<AActor*>& OutActors)
{
    // Emptied before the world is looked up, so a caller that reuses its array keeps no stale
    // actors even when there is no world.
    OutActors.Empty();
    if (UWorld* World = WorldOf(WorldContextObject))
        World->GetActorsOfClass(ActorClass.Get(), OutActors);
}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
    const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner)
{
    UWorld* World = WorldOf(WorldContextObject);
    // SpawnActorDeferred takes the owner before the collision method, the reverse of this
    // function's own order.
    return World ? World->SpawnActorDeferred(ActorClass.Get(), SpawnTransform, Owner, CollisionHandlingOverride) : nullptr;
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
    // With no context parameter, the world comes from the actor itself, which must therefore
    // answer one before its spawning is finished.
    UWorld* World = Actor ? Actor->GetWorld() : nullptr;
    return World ? World->FinishSpawningActor(Actor, SpawnTransform) : nullptr;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    // Without a world the step reads as 0: code that multiplies by it stands still, but code that
    // divides by it must check first.
    return World ? World->GetDeltaSeconds() : 0.f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.f;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
    if (UWorld* World = WorldOf(WorldContextObject))
    {
        // Only the request is stored, so the caller carries on in the current level after this
        // returns. Name and options are overwritten together, so a later request is never paired
        // with the options of an earlier one.
        World->PendingTravel = LevelName;
        World->PendingTravelOptions = Options;
    }
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetMapName().ToString() : FString();
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
    FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime, UObject* AttenuationSettings,
    UObject* ConcurrencySettings, AActor* OwningActor)
{
    UWorld* World = WorldOf(WorldContextObject);
    // Both tests come before the record is built, since the time stamp is read from World and an
    // entry without a sound would mean nothing.
    if (!Sound || !World)
        return;
    // The braces fill the record by position, so their order must match its fields. The false
    // marks a sound with a place in the world, where PlaySound2D passes true. StartTime is the
    // caller's value; the last entry is the world time of this call.
    World->RecordPlayedSound(
        {Sound, false, Location, Rotation, VolumeMultiplier, PitchMultiplier, StartTime, World->GetTimeSeconds()});
}

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier,
    float PitchMultiplier, float StartTime, UObject* ConcurrencySettings, AActor* OwningActor)
{
    UWorld* World = WorldOf(WorldContextObject);
    if (!Sound || !World)
        return;
    // The same record as for a placed sound, with true in the second position and zero location
    // and rotation, because this call has no place to give.
    World->RecordPlayedSound({Sound, true, FVector::ZeroVector, FRotator::ZeroRotator, VolumeMultiplier, PitchMultiplier,
        StartTime, World->GetTimeSeconds()});
}

void UGameplayStatics::BreakHitResult(const FHitResult& Hit, bool& bBlockingHit, bool& bInitialOverlap, float& Time,
    float& Distance, FVector& Location, FVector& ImpactPoint, FVector& Normal, FVector& ImpactNormal, AActor*& HitActor,
    UPrimitiveComponent*& HitComponent, int32& HitItem, FVector& TraceStart, FVector& TraceEnd)
{
    // Every output is written on every call, whether or not the hit blocked, so a caller should
    // test bBlockingHit before relying on the rest.
    bBlockingHit = Hit.bBlockingHit;
    // The script name differs from the field: an initial overlap is the hit's bStartPenetrating.
    bInitialOverlap = Hit.bStartPenetrating;
    Time = Hit.Time;
    Distance = Hit.Distance;
    Location = Hit.Location;
    ImpactPoint = Hit.ImpactPoint;
    Normal = Hit.Normal;
    ImpactNormal = Hit.ImpactNormal;
    // Actor and component are read through the hit's accessors, unlike the plain field copies
    // around them.
    HitActor = Hit.GetActor();
    HitComponent = Hit.GetComponent();
    HitItem = Hit.Item;
    TraceStart = Hit.TraceStart;
    TraceEnd = Hit.TraceEnd;
}
