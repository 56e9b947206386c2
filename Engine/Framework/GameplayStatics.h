// UGameplayStatics: the script-facing calls on the world: spawning, lookups, levels and sounds.
//
// Every function takes a world context (any object in a world, or the game instance) and does
// nothing, answering null or zero, when the context has no world. They are static and reflected,
// so scripts and content call them by name.
#pragma once

#include "Engine/Assets/Sound.h"
#include "Engine/Framework/BlueprintFunctionLibrary.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/World.h"

class UPrimitiveComponent;

class UGameplayStatics : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UGameplayStatics, UBlueprintFunctionLibrary)

public:
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

    // Empties OutActors and fills it with the live actors of ActorClass and its subclasses, in
    // registration order.
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
        TArray<AActor*>& OutActors);

    // The new actor before its begin play; null for a null or non-actor class. Set its properties,
    // then FinishSpawningActor.
    static AActor* BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
        const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner);
    // Places, registers and (when the world plays) begins play of Actor; answers it.
    static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

    static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
    static float GetTimeSeconds(const UObject* WorldContextObject);

    // Asks for a travel to LevelName at the end of the frame; the last request of a frame wins.
    static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options);
    // The map's name; bRemovePrefixString drops the streaming prefix ("UEDPIE_0_"), which
    // maps loaded here never have.
    static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString);

    // Fire and forget; a null sound plays nothing. Attenuation and concurrency are accepted and unused.
    static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
        FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime,
        UObject* AttenuationSettings, UObject* ConcurrencySettings, AActor* OwningActor);
    static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier,
        float PitchMultiplier, float StartTime, UObject* ConcurrencySettings, AActor* OwningActor);

    static void BreakHitResult(const FHitResult& Hit, bool& bBlockingHit, bool& bInitialOverlap, float& Time,
        float& Distance, FVector& Location, FVector& ImpactPoint, FVector& Normal, FVector& ImpactNormal,
        AActor*& HitActor, UPrimitiveComponent*& HitComponent, int32& HitItem, FVector& TraceStart, FVector& TraceEnd);
};
