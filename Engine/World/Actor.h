// AActor: an object placed or spawned in a world, with components and a lifecycle.
//
// An actor's outer is its world. Its constructor creates its components (CreateDefaultSubobject)
// and names the root; where it is, is where its root component is. The world drives the
// lifecycle: construction (deferred spawn), FinishSpawning (components register, child actors are
// made), begin play, ticks, and destruction, whose end play runs inside the destroying call.
// The engine raises the actor's events by name (ReceiveBeginPlay, ReceiveTick, ReceiveEndPlay,
// ReceiveActorBeginOverlap) through reflection, so a game subclass's override runs. The physics
// scene reports overlaps through NotifyActorBeginOverlap.
#pragma once

#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Transform.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/World/ActorComponent.h"
#include "Engine/World/EngineTypes.h"
#include "Engine/World/SceneComponent.h"

class UInputComponent;
class APlayerController;
struct FHitResult;

class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    AActor();

    FTickFunction PrimaryActorTick;                               // bCanEverTick false by default
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    EActorUpdateOverlapsMethod DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::UseConfigDefault;
    EAutoReceiveInput AutoReceiveInput = EAutoReceiveInput::Disabled; // the level gives input instead
    bool bCollideWhenPlacing = true;                              // kept as set; placement never adjusts
    bool bGenerateOverlapEventsDuringLevelStreaming = false;      // kept as set
    bool bReplicates = false;                                     // single player: kept as set
    bool bReplicateMovement = false;                              // kept as set
    float NetPriority = 1.f;                                      // kept as set
    bool bHidden = false;                                         // hides every component of the actor

    TObjectPtr<USceneComponent> RootComponent;                    // where the actor is; may be null
    TObjectPtr<UInputComponent> InputComponent;                   // made by EnableInput or possession

    // Engine events, raised by name (RaiseBeginPlay ...). Overrides are reflected under the same name.
    virtual void ReceiveBeginPlay() {}
    virtual void ReceiveTick(float DeltaSeconds) {}
    virtual void ReceiveEndPlay(EEndPlayReason EndPlayReason) {}
    virtual void ReceiveActorBeginOverlap(AActor* OtherActor) {}

    // The map loader's check of the values a level file gave this placed actor, after they are set
    // and before the actor finishes spawning. False with OutError ("property 'SliceAmount': expected
    // ..., got 100000") refuses the level. InOutPlannedActors counts the actors the level will make
    // when it begins play, for the loader's budget of actors per map.
    virtual bool CheckPlacedValues(std::string& OutError, int64& InOutPlannedActors) const { return true; }

    // Location, rotation and scale are the root component's; (0,0,0), zero and one without one.
    FVector K2_GetActorLocation() const;
    FRotator K2_GetActorRotation() const;
    FVector GetActorScale3D() const;
    FVector GetActorForwardVector() const;
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const { return K2_GetActorLocation(); }
    FRotator GetActorRotation() const { return K2_GetActorRotation(); }

    // Moves the root in world space. Sweeps are not simulated: the move is made as asked and the
    // hit result reports no hit. False when the actor has no root component.
    bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
    bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);
    bool SetActorLocation(const FVector& NewLocation);
    bool SetActorRotation(const FRotator& NewRotation);
    void SetActorScale3D(FVector NewScale3D);
    bool SetActorTransform(const FTransform& NewTransform);

    // Attaches this actor's root to Parent's root (the socket names a socket of that root). A null
    // parent, or either actor without a root, attaches nothing and answers false.
    bool K2_AttachToActor(AActor* ParentActor, FName SocketName, EAttachmentRule LocationRule,
        EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
    void K2_DetachFromActor(EDetachmentRule LocationRule, EDetachmentRule RotationRule, EDetachmentRule ScaleRule);
    AActor* GetAttachParentActor() const;

    // Ends play now and frees the actor at the end of the frame; again on a pending actor: nothing.
    void K2_DestroyActor();
    bool Destroy();

    // Gives this actor an input component (once), installs its class's binding objects on it and
    // pushes it on Controller's input stack (once). Null controller: nothing.
    void EnableInput(APlayerController* PlayerController);
    void DisableInput(APlayerController* PlayerController);
    // Makes the input component with the class's bindings if there is none yet; used by possession.
    UInputComponent* CreateInputComponentOnce();

    // Adds a component copied from the component template TemplateName of ComponentTemplateContext's
    // class (this actor's class when null): "X" finds the template "X" or "X_GEN_VARIABLE". It is
    // attached to the root unless bManualAttachment, with RelativeTransform, and registered when
    // the actor's components are. Null, with a script error, when no template has that name.
    UActorComponent* AddComponent(FName TemplateName, bool bManualAttachment, const FTransform& RelativeTransform,
        const UObject* ComponentTemplateContext);

    void SetActorTickEnabled(bool bEnabled);
    bool IsActorTickEnabled() const { return bTickEnabled; }
    void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    bool IsHidden() const { return bHidden; }

    USceneComponent* GetRootComponent() const { return RootComponent.Get(); }
    void SetRootComponent(USceneComponent* NewRoot);
    AActor* GetOwner() const { return Owner.Get(); }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }

    // Components this actor owns, creation order.
    TArray<UActorComponent*> GetComponents() const;
    template <class T>
    T* FindComponentByClass() const
    {
        for (UActorComponent* Component : GetComponents())
            if (T* Typed = Cast<T>(Component))
                return Typed;
        return nullptr;
    }

    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorBeingDestroyed() const { return IsPendingKill(); }
    bool IsDeferredSpawn() const { return bDeferredSpawn; }
    bool AreComponentsRegistered() const { return bComponentsRegistered; }

    // Called by the physics scene when the first pair of components of this actor and Other touch.
    void NotifyActorBeginOverlap(AActor* OtherActor);
    void NotifyActorEndOverlap(AActor* OtherActor) {}

protected:
    // Native lifecycle hooks; each raises the matching event by name. Engine subclasses extend them.
    virtual void BeginPlay();
    virtual void Tick(float DeltaSeconds);
    virtual void EndPlay(EEndPlayReason EndPlayReason);
    // After the components registered, before begin play.
    virtual void PostInitializeComponents() {}
    // While the world destroys this actor, after end play and before its components unregister:
    // where a class undoes its ties to other actors (a pawn and its controller).
    virtual void Destroyed() {}

private:
    friend class UWorld;

    // An actor whose constructor names no root takes its first unattached scene component.
    void EnsureRootComponent();
    void RegisterAllComponents();
    void UnregisterAllComponents();
    void RouteEndPlay(EEndPlayReason Reason);
    void DetachAttachedActors();

    TObjectPtr<AActor> Owner;
    UFunction* ReceiveTickFunction = nullptr;
    bool bTickEnabled = false;
    bool bActorHasBegunPlay = false;
    bool bDeferredSpawn = false;
    bool bComponentsRegistered = false;
};
