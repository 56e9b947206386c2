// UWorld: one loaded level in play: its actors, its clock, its game framework and its services.
//
// The world is the outer of every actor in it, so GetWorld() of an actor or component finds it.
// Actors are kept in registration order (the order they were spawned, which for a map is its file
// order); that is the order they begin play, tick and are found by GetAllActorsOfClass. The engine
// loop drives it: it writes the viewport state, dispatches input, calls Tick (actors tick, latent
// actions advance, destroyed actors are freed), then performs a travel requested during the frame
// and draws. The world also keeps what other modules report into it: the widgets added to the
// viewport (UMG), the sounds played (audio), and the physics scene its primitives register with.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Transform.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/World/EngineTypes.h"
#include "Engine/World/LatentActionManager.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <memory>
#include <optional>

class AActor;
class AGameModeBase;
class APlayerController;
class APawn;
class USoundBase;
class FPhysicsScene;

// One widget on the viewport; drawn by ascending ZOrder, equal orders in the order added.
struct FViewportWidgetEntry
{
    TObjectPtr<UObject> Widget;
    int32 ZOrder = 0;
};

// One sound the game asked to play.
struct FPlayedSound
{
    TObjectPtr<USoundBase> Sound;
    bool b2D = true;                       // false: played at Location
    FVector Location = FVector::ZeroVector; // world units; 2D sounds leave it zero
    FRotator Rotation;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;                 // seconds into the sound
    float WorldTime = 0.f;                 // world seconds when it was played
};

// What the engine loop knows about the window, written before each frame.
struct FWorldViewportState
{
    FVector2D ViewportSize{1280.f, 720.f}; // pixels
    FVector2D CursorPosition;              // window pixels from the top-left corner
    bool bHasCursor = false;               // false before the first cursor event
    bool bCursorShown = false;             // the player controller's bShowMouseCursor, as drawn
};

class UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject)

public:
    UWorld();
    ~UWorld() override;

    // A new, empty world for the map MapName (the name GetMapName answers).
    static UWorld* CreateWorld(FName MapName);
    // Ends play (when it has begun) with Reason, frees every actor and then the world itself.
    static void DestroyWorld(UWorld* World, EEndPlayReason Reason = EEndPlayReason::Quit);

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    // Spawning. The deferred pair is what UGameplayStatics exposes: Begin constructs the actor
    // (its constructor made its components) and puts it in the actor list; properties set on it
    // before Finish are what its begin play sees. Finish applies the transform, registers the
    // components (child actors are made here), begins play when the world plays, then brings the
    // actor's overlaps up to date. Null for a null, abstract or non-actor class.
    AActor* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr,
        ESpawnActorCollisionHandlingMethod CollisionHandling = ESpawnActorCollisionHandlingMethod::Undefined,
        FName Name = NAME_None);
    AActor* FinishSpawningActor(AActor* Actor, const FTransform& Transform);
    AActor* SpawnActor(UClass* Class, const FTransform& Transform = FTransform::Identity, AActor* Owner = nullptr);
    template <class T>
    T* SpawnActor(UClass* Class = nullptr, const FTransform& Transform = FTransform::Identity)
    {
        return Cast<T>(SpawnActor(Class ? Class : T::StaticClass(), Transform));
    }

    // Ends the actor's play inside this call and frees it at the end of the frame. Re-entrant:
    // end play may destroy other actors or this one again (which does nothing). False when the
    // actor was already pending or is not in this world.
    bool DestroyActor(AActor* Actor);

    // Every actor in registration order, including pending ones until they are freed.
    const TArray<TObjectPtr<AActor>>& GetActors() const { return Actors; }
    // Live (not pending) actors of Class or a subclass, registration order.
    void GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const;

    // Game framework. InitGame spawns the game mode of GameModeClass (AGameModeBase when null) and
    // its player controller, and a default pawn when the mode names one, possessed by the
    // controller. The map loader then spawns the placed actors; BeginPlay is called later, when
    // the level starts.
    AGameModeBase* InitGame(UClass* GameModeClass);
    AGameModeBase* GetAuthGameMode() const;
    APlayerController* GetFirstPlayerController() const;
    APlayerController* GetPlayerController(int32 PlayerIndex) const;
    const TArray<TObjectPtr<APlayerController>>& GetPlayerControllers() const { return PlayerControllers; }

    // Placed and already spawned actors begin play in registration order, the game mode last.
    // Actors spawned from then on begin play inside their spawn.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // Every actor that has begun play ends it with Reason, in registration order; pending delays
    // are dropped. The actors stay until DestroyWorld.
    void EndPlay(EEndPlayReason Reason);

    // Steps 4 to 6 of the engine loop's frame (FEngineLoop): actors tick, latent actions advance,
    // destroyed actors are freed.
    void Tick(float DeltaSeconds);
    // Frees the actors destroyed since the last call (Tick does this at the end of the frame).
    void FreePendingActors();

    float GetTimeSeconds() const { return TimeSeconds; }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    int64 GetFrameNumber() const { return FrameNumber; }

    FName GetMapName() const { return MapName; }
    void SetMapName(FName InMapName) { MapName = InMapName; }

    FLatentActionManager& GetLatentActionManager() { return LatentActions; }
    FPhysicsScene* GetPhysicsScene() const { return PhysicsScene.get(); }

    // A level travel asked for during the frame; the engine loop performs and clears it.
    std::optional<FName> PendingTravel;
    FString PendingTravelOptions;

    TArray<FViewportWidgetEntry> ViewportWidgets;  // filled by UUserWidget::AddToViewport
    TArray<FPlayedSound> PlayedSounds;             // every sound played in this world, in order
    std::function<void(const FPlayedSound&)> OnSoundPlayed; // set by the audio device; may be empty
    FWorldViewportState ViewportState;             // written by the engine loop

    void RecordPlayedSound(const FPlayedSound& Sound);

private:
    friend class AActor;

    struct FPhysicsSceneDeleter
    {
        void operator()(FPhysicsScene* Scene) const;
    };

    void DispatchBeginPlay(AActor* Actor);

    FName MapName;
    TArray<TObjectPtr<AActor>> Actors;              // registration order
    // The same actors by their exact class, each with its registration number, so a class query
    // looks at the actors of matching classes only (a body asks for the Sun at begin play).
    std::unordered_map<const UClass*, TArray<std::pair<uint64, TObjectPtr<AActor>>>> ActorsByClass;
    uint64 NumRegistered = 0;
    TArray<TObjectPtr<AActor>> PendingFree;         // destroyed this frame
    // Actors in registration order that may still tick: those that began play unable to tick
    // are dropped (at the next tick after one did, with the freed ones), so a frame walks the
    // few actors that tick rather than the whole level.
    TArray<TObjectPtr<AActor>> TickCandidates;
    bool bTickCandidatesStale = false;
    TArray<TObjectPtr<AActor>> TickSnapshot;        // storage for Tick's copy of TickCandidates
    TArray<TObjectPtr<APlayerController>> PlayerControllers;
    TObjectPtr<AGameModeBase> GameMode;
    FLatentActionManager LatentActions;
    std::unique_ptr<FPhysicsScene, FPhysicsSceneDeleter> PhysicsScene;
    float TimeSeconds = 0.f;      // world seconds since play began
    float DeltaTimeSeconds = 0.f; // seconds of the last frame
    int64 FrameNumber = 0;        // frames ticked
    bool bBegunPlay = false;
    bool bTearingDown = false;
};
