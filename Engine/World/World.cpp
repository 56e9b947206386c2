#include "Engine/World/World.h"

#include "Engine/Core/Messages.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/World/Pawn.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Input/InputComponent.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/Actor.h"
#include "Engine/World/SceneComponent.h"

#include <algorithm>

BEGIN_ENGINE_CLASS(UWorld, "World", "/Script/Engine", CLASS_Transient)
    UPROP(MapName, CPF_BlueprintVisible | CPF_BlueprintReadOnly)
    UPROP(TimeSeconds, CPF_BlueprintVisible | CPF_BlueprintReadOnly)
    UPROP(DeltaTimeSeconds, CPF_BlueprintVisible | CPF_BlueprintReadOnly)
    UPROP(bBegunPlay, CPF_BlueprintVisible | CPF_BlueprintReadOnly)
END_CLASS()

void UWorld::FPhysicsSceneDeleter::operator()(FPhysicsScene* Scene) const { delete Scene; }

UWorld::UWorld() : PhysicsScene(new FPhysicsScene()) {}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(FName MapName)
{
    UWorld* World = NewObject<UWorld>(nullptr);
    World->MapName = MapName;
    return World;
}

void UWorld::DestroyWorld(UWorld* World, EEndPlayReason Reason)
{
    if (!World)
        return;
    if (World->bBegunPlay)
        World->EndPlay(Reason);
    World->bTearingDown = true;
    // Every actor is marked first, so a component leaving the world (a child-actor component
    // destroying its child) finds the others already on their way out and changes nothing.
    const TArray<TObjectPtr<AActor>> Snapshot = World->Actors;
    for (const TObjectPtr<AActor>& Actor : Snapshot)
        if (AActor* Live = Actor.Get())
            Live->MarkPendingKill();
    for (const TObjectPtr<AActor>& Actor : Snapshot)
        if (AActor* Live = Actor.Get())
            Live->UnregisterAllComponents();
    World->LatentActions.Clear();
    World->ViewportWidgets.Empty();
    DestroyObject(World);
}

AActor* UWorld::SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner,
    ESpawnActorCollisionHandlingMethod CollisionHandling, FName Name)
{
    if (!Class || !Class->IsChildOf(AActor::StaticClass()))
    {
        EngineLog().Write("World", FormatString("cannot spawn '%s': not an actor class", Class ? Class->GetName().c_str() : "None"));
        return nullptr;
    }
    if (!Class->Factory || (Class->ClassFlags & CLASS_Abstract))
    {
        EngineLog().Write("World", FormatString("cannot spawn '%s': the class is abstract", Class->GetName().c_str()));
        return nullptr;
    }
    if (bTearingDown)
        return nullptr;

    AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, this, Name, RF_NoFlags));
    Actor->bDeferredSpawn = true;
    Actor->Owner = Owner;
    if (CollisionHandling != ESpawnActorCollisionHandlingMethod::Undefined)
        Actor->SpawnCollisionHandlingMethod = CollisionHandling;
    Actor->EnsureRootComponent();
    Actors.Add(Actor);
    TickCandidates.Add(Actor);
    ActorsByClass[Actor->GetClass()].Add({NumRegistered++, Actor});
    Actor->SetActorTransform(Transform);
    return Actor;
}

AActor* UWorld::FinishSpawningActor(AActor* Actor, const FTransform& Transform)
{
    if (!Actor)
        return nullptr;
    checkf(Actor->GetOuter() == this, "FinishSpawningActor of an actor of another world");
    if (!Actor->bDeferredSpawn)
        return Actor;
    Actor->bDeferredSpawn = false;
    // Destroyed before it finished: it never registers or plays.
    if (Actor->IsPendingKill())
        return nullptr;

    Actor->EnsureRootComponent();
    Actor->SetActorTransform(Transform);
    Actor->RegisterAllComponents();
    if (!Actor->IsPendingKill())
        Actor->PostInitializeComponents();
    if (bBegunPlay)
        DispatchBeginPlay(Actor);
    return Actor;
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, AActor* Owner)
{
    AActor* Actor = SpawnActorDeferred(Class, Transform, Owner);
    return Actor ? FinishSpawningActor(Actor, Transform) : nullptr;
}

void UWorld::DispatchBeginPlay(AActor* Actor)
{
    if (!::IsValid(Actor) || Actor->bActorHasBegunPlay || Actor->bDeferredSpawn)
        return;
    Actor->bActorHasBegunPlay = true;
    Actor->bTickEnabled = Actor->PrimaryActorTick.bCanEverTick && Actor->PrimaryActorTick.bStartWithTickEnabled;
    bTickCandidatesStale = bTickCandidatesStale || !Actor->PrimaryActorTick.bCanEverTick;
    Actor->BeginPlay();
    // Overlaps the actor starts with are reported once it can answer them.
    if (::IsValid(Actor) && PhysicsScene)
        PhysicsScene->UpdateOverlapsForActor(Actor);
}

bool UWorld::DestroyActor(AActor* Actor)
{
    if (!Actor || Actor->IsPendingKill() || Actor->GetOuter() != this)
        return false;
    // Marked first: anything end play does to this actor (destroying it again, looking it up)
    // sees it as already gone.
    Actor->MarkPendingKill();
    PendingFree.Add(Actor);
    if (Actor->bActorHasBegunPlay)
        Actor->RouteEndPlay(EEndPlayReason::Destroyed);

    // Any actor may have pushed its input on a player's stack; the world knows the players.
    if (UInputComponent* Input = Actor->InputComponent.Get())
        for (const TObjectPtr<APlayerController>& Controller : PlayerControllers)
            if (APlayerController* Live = Controller.Get())
                Live->PopInputComponent(Input);
    Actor->Destroyed();

    // Child actors go with their owner; actors merely attached stay where they are.
    Actor->UnregisterAllComponents();
    Actor->DetachAttachedActors();
    if (USceneComponent* Root = Actor->GetRootComponent())
        Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    return true;
}

void UWorld::GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const
{
    OutActors.Empty();
    if (!Class)
        return;
    // The actors of every class that is Class or derives from it, in registration order: the order
    // of Actors, as a walk of the whole list would give them.
    TArray<std::pair<uint64, AActor*>> Found;
    size_t Lists = 0;
    for (const auto& [ActorClass, List] : ActorsByClass)
    {
        if (!ActorClass->IsChildOf(Class) || List.IsEmpty())
            continue;
        ++Lists;
        for (const auto& [Number, Actor] : List)
            if (AActor* Live = Actor.Get(); ::IsValid(Live))
                Found.Add({Number, Live});
    }
    if (Lists > 1)
        std::sort(Found.begin(), Found.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& Entry : Found)
        OutActors.Add(Entry.second);
}

AGameModeBase* UWorld::InitGame(UClass* GameModeClass)
{
    if (!GameModeClass)
        GameModeClass = AGameModeBase::StaticClass();
    if (!GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
    {
        EngineLog().Write("World", FormatString("'%s' is not a game mode class", GameModeClass->GetName().c_str()));
        return nullptr;
    }
    AGameModeBase* Mode = Cast<AGameModeBase>(SpawnActor(GameModeClass));
    if (!Mode)
        return nullptr;
    GameMode = Mode;

    UClass* ControllerClass = Mode->PlayerControllerClass.Get();
    if (!ControllerClass)
        ControllerClass = APlayerController::StaticClass();
    if (APlayerController* Controller = Cast<APlayerController>(SpawnActor(ControllerClass)))
    {
        PlayerControllers.Add(Controller);
        if (UClass* PawnClass = Mode->DefaultPawnClass.Get())
            if (APawn* Pawn = Cast<APawn>(SpawnActor(PawnClass)))
                Controller->Possess(Pawn);
    }
    return Mode;
}

AGameModeBase* UWorld::GetAuthGameMode() const { return GameMode.Get(); }

APlayerController* UWorld::GetFirstPlayerController() const { return GetPlayerController(0); }

APlayerController* UWorld::GetPlayerController(int32 PlayerIndex) const
{
    return PlayerControllers.IsValidIndex(PlayerIndex) ? PlayerControllers[PlayerIndex].Get() : nullptr;
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
        return;
    bBegunPlay = true;
    // Actors spawned by an earlier actor's begin play have begun inside their spawn and are skipped.
    const TArray<TObjectPtr<AActor>> Snapshot = Actors;
    AGameModeBase* Mode = GameMode.Get();
    for (const TObjectPtr<AActor>& Actor : Snapshot)
        if (AActor* Live = Actor.Get(); Live && Live != Mode)
            DispatchBeginPlay(Live);
    if (Mode)
        DispatchBeginPlay(Mode);
}

void UWorld::EndPlay(EEndPlayReason Reason)
{
    bBegunPlay = false;
    const TArray<TObjectPtr<AActor>> Snapshot = Actors;
    for (const TObjectPtr<AActor>& Actor : Snapshot)
        if (AActor* Live = Actor.Get(); ::IsValid(Live) && Live->bActorHasBegunPlay)
            Live->RouteEndPlay(Reason);
    LatentActions.Clear();
}

void UWorld::Tick(float DeltaSeconds)
{
    ++FrameNumber;
    DeltaTimeSeconds = DeltaSeconds;
    TimeSeconds += DeltaSeconds;

    const FUObjectArray& Objects = FUObjectArray::Get();
    if (bTickCandidatesStale)
    {
        // An actor that began play unable to tick never ticks (nothing sets the flag after play
        // began), and a freed one is gone: the order of the rest is kept.
        std::erase_if(TickCandidates, [&](const TObjectPtr<AActor>& Actor) {
            const AActor* Live = static_cast<const AActor*>(Objects.Resolve(Actor.GetHandle()));
            return !Live || (Live->bActorHasBegunPlay && !Live->PrimaryActorTick.bCanEverTick);
        });
        bTickCandidatesStale = false;
    }
    // Actors spawned during the walk tick from the next frame; destroyed ones stop at once. The
    // snapshot's storage is kept from frame to frame (taken out while in use, should a tick tick
    // the world again).
    TArray<TObjectPtr<AActor>> Snapshot;
    Snapshot.swap(TickSnapshot);
    Snapshot.assign(TickCandidates.begin(), TickCandidates.end());
    for (const TObjectPtr<AActor>& Actor : Snapshot)
    {
        AActor* Live = static_cast<AActor*>(Objects.Resolve(Actor.GetHandle()));
        if (Live && Live->bTickEnabled && Live->bActorHasBegunPlay && Live->PrimaryActorTick.bCanEverTick && !Live->IsPendingKill())
            Live->Tick(DeltaSeconds);
    }
    Snapshot.clear();
    TickSnapshot.swap(Snapshot);

    LatentActions.Tick(DeltaSeconds, FrameNumber);
    FreePendingActors();
}

void UWorld::FreePendingActors()
{
    // Freeing runs no game code, so nothing joins the list while it is being emptied.
    TArray<TObjectPtr<AActor>> ToFree;
    ToFree.swap(PendingFree);
    for (const TObjectPtr<AActor>& Actor : ToFree)
    {
        AActor* Live = Actor.Get();
        if (!Live)
            continue;
        // The actor is alive, so the entries that name it are exactly those with its handle: no
        // entry needs resolving.
        const FObjectHandle Handle = Actor.GetHandle();
        std::erase_if(Actors, [&](const TObjectPtr<AActor>& Entry) { return Entry.GetHandle() == Handle; });
        bTickCandidatesStale = true;
        if (auto It = ActorsByClass.find(Live->GetClass()); It != ActorsByClass.end())
            std::erase_if(It->second, [&](const auto& Entry) { return Entry.second.GetHandle() == Handle; });
        DestroyObject(Live);
    }
}

void UWorld::RecordPlayedSound(const FPlayedSound& Sound)
{
    PlayedSounds.Add(Sound);
    if (OnSoundPlayed)
        OnSoundPlayed(Sound);
}
