/*
 * Implements an actor as a thin owner of components. Its place in the world is held by the root
 * component, so transform and attachment calls forward there and need a fallback when no root
 * exists. Lifecycle hooks and overlaps turn into reflected events, looked up by name on the
 * actor's class and run through ProcessEvent. Flags for begun play and registered components
 * decide whether a request acts now or waits: a component added early is registered later with the
 * rest, and a tick setting made early is only a starting value.
 */
#include "Engine/World/Actor.h"

#include "Engine/Core/Messages.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Input/InputComponent.h"
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/World.h"

// The strings after a function's flags name its parameters in declaration order, so a changed
// signature needs the same change here.
BEGIN_ENGINE_CLASS(AActor, "Actor", "/Script/Engine", CLASS_Config)
    UPROP(PrimaryActorTick, CPF_GroupPerInstance)
    UPROP(SpawnCollisionHandlingMethod, CPF_GroupPerInstance)
    UPROP(DefaultUpdateOverlapsMethodDuringLevelStreaming, CPF_GroupPerInstance)
    UPROP(AutoReceiveInput, CPF_GroupPerInstance)
    UPROP(bCollideWhenPlacing, CPF_GroupPerInstance)
    UPROP(bGenerateOverlapEventsDuringLevelStreaming, CPF_GroupPerInstance)
    UPROP(bReplicates, CPF_GroupPerInstance)
    UPROP(bReplicateMovement, CPF_GroupPerInstance)
    UPROP(NetPriority, CPF_GroupPerInstance)
    UPROP(bHidden, CPF_GroupPerInstance)
    UPROP(RootComponent, CPF_GroupComponent)
    UPROP(InputComponent, CPF_Transient | CPF_InstancedReference)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(ReceiveEndPlay, FUNC_GroupEvent, "EndPlayReason")
    UFUNC(ReceiveActorBeginOverlap, FUNC_GroupEvent, "OtherActor")
    UFUNC(K2_GetActorLocation, FUNC_GroupPure)
    UFUNC(K2_SetActorLocation, FUNC_GroupCallableOut, "NewLocation", "bSweep", "SweepHitResult", "bTeleport")
    UFUNC(K2_GetActorRotation, FUNC_GroupPure)
    UFUNC(K2_SetActorRotation, FUNC_GroupCallable, "NewRotation", "bTeleportPhysics")
    UFUNC(GetActorScale3D, FUNC_GroupPure)
    UFUNC(SetActorScale3D, FUNC_GroupCallable, "NewScale3D")
    UFUNC(GetActorForwardVector, FUNC_GroupPure)
    UFUNC(K2_AttachToActor, FUNC_GroupCallable, "ParentActor", "SocketName", "LocationRule", "RotationRule", "ScaleRule",
        "bWeldSimulatedBodies")
    UFUNC(K2_DetachFromActor, FUNC_GroupCallable, "LocationRule", "RotationRule", "ScaleRule")
    UFUNC(K2_DestroyActor, FUNC_GroupCallable)
    UFUNC(EnableInput, FUNC_GroupCallable, "PlayerController")
    UFUNC(DisableInput, FUNC_GroupCallable, "PlayerController")
    UFUNC(AddComponent, FUNC_GroupCallable, "TemplateName", "bManualAttachment", "RelativeTransform",
        "ComponentTemplateContext")
    UFUNC(SetActorTickEnabled, FUNC_GroupCallable, "bEnabled")
    UFUNC(SetActorHiddenInGame, FUNC_GroupCallable, "bNewHidden")
END_CLASS()

namespace
{
const FName NAME_ReceiveBeginPlay("ReceiveBeginPlay");
const FName NAME_ReceiveTick("ReceiveTick");
const FName NAME_ReceiveEndPlay("ReceiveEndPlay");
const FName NAME_ReceiveActorBeginOverlap("ReceiveActorBeginOverlap");

// Raises an engine event with its one parameter; the function is the one the actor's class finds
// by the event's name, so the most derived override runs.
template <class T>
void RaiseEvent(AActor* Actor, UFunction* Function, const T& Value)
{
    FParamBlock Block(Function);
    Block.Get<T>(0) = Value;
    Actor->ProcessEvent(Function, Block.Data());
}

// Looks the function up on every call, which suits rare events. Tick keeps its function and uses
// the other overload.
template <class T>
void RaiseEvent(AActor* Actor, FName EventName, const T& Value)
{
    RaiseEvent(Actor, Actor->FindFunctionChecked(EventName), Value);
}
} // namespace

AActor::AActor()
{
    PrimaryActorTick.bCanEverTick = false;
    PrimaryActorTick.bStartWithTickEnabled = true;
}

// The event takes no parameters, so there is no block to pass.
void AActor::BeginPlay() { ProcessEvent(FindFunctionChecked(NAME_ReceiveBeginPlay), nullptr); }

void AActor::Tick(float DeltaSeconds)
{
    // Found once: an actor's class, and so the function its tick runs, never changes.
    if (!ReceiveTickFunction)
        ReceiveTickFunction = FindFunctionChecked(NAME_ReceiveTick);
    RaiseEvent(this, ReceiveTickFunction, DeltaSeconds);
}

void AActor::EndPlay(EEndPlayReason EndPlayReason) { RaiseEvent(this, NAME_ReceiveEndPlay, EndPlayReason); }

// Ends play at most once per begun play. An actor that never began play gets no end play event.
void AActor::RouteEndPlay(EEndPlayReason Reason)
{
    if (!bActorHasBegunPlay)
        return;
    // Cleared before the event runs, so an end play handler that leads back here returns at once,
    // and HasActorBegunPlay already answers false inside it.
    bActorHasBegunPlay = false;
    EndPlay(Reason);
}

// An actor no longer valid gets no overlap event. The other actor is passed on unchecked, so
// handlers must test it themselves.
void AActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
    if (!::IsValid(this))
        return;
    RaiseEvent(this, NAME_ReceiveActorBeginOverlap, OtherActor);
}

FVector AActor::K2_GetActorLocation() const
{
    const USceneComponent* Root = RootComponent.Get();
    return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::K2_GetActorRotation() const
{
    const USceneComponent* Root = RootComponent.Get();
    return Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
    const USceneComponent* Root = RootComponent.Get();
    // One, not zero, so a size multiplied by the scale of a rootless actor stays unchanged.
    return Root ? Root->GetComponentScale() : FVector::OneVector;
}

FVector AActor::GetActorForwardVector() const
{
    const USceneComponent* Root = RootComponent.Get();
    return Root ? Root->GetForwardVector() : FVector::ForwardVector;
}

FTransform AActor::GetActorTransform() const
{
    const USceneComponent* Root = RootComponent.Get();
    return Root ? Root->GetComponentTransform() : FTransform::Identity;
}

bool AActor::K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
    // Reset even when the move fails, so a result struct the caller reuses never shows an older
    // hit. The sweep and teleport arguments have no effect.
    SweepHitResult = FHitResult();
    return SetActorLocation(NewLocation);
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
    USceneComponent* Root = RootComponent.Get();
    if (!Root)
        return false;
    Root->SetWorldLocation(NewLocation);
    return true;
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics) { return SetActorRotation(NewRotation); }

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
    USceneComponent* Root = RootComponent.Get();
    if (!Root)
        return false;
    Root->SetWorldRotation(NewRotation);
    return true;
}

// Unlike the other setters this returns nothing, so a caller cannot tell that a rootless actor
// ignored the scale.
void AActor::SetActorScale3D(FVector NewScale3D)
{
    if (USceneComponent* Root = RootComponent.Get())
        Root->SetWorldScale3D(NewScale3D);
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
    USceneComponent* Root = RootComponent.Get();
    if (!Root)
        return false;
    Root->SetWorldTransform(NewTransform);
    return true;
}

bool AActor::K2_AttachToActor(AActor* ParentActor, FName SocketName, EAttachmentRule LocationRule,
    EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies)
{
    USceneComponent* Root = RootComponent.Get();
    // Attachment links components, not actors, so both roots are needed. The answer for two valid
    // roots is the one the component gives.
    USceneComponent* ParentRoot = ParentActor ? ParentActor->GetRootComponent() : nullptr;
    if (!Root || !ParentRoot)
        return false;
    return Root->AttachToComponent(ParentRoot, {LocationRule, RotationRule, ScaleRule, bWeldSimulatedBodies}, SocketName);
}

void AActor::K2_DetachFromActor(EDetachmentRule LocationRule, EDetachmentRule RotationRule, EDetachmentRule ScaleRule)
{
    if (USceneComponent* Root = RootComponent.Get())
        Root->DetachFromComponent({LocationRule, RotationRule, ScaleRule});
}

AActor* AActor::GetAttachParentActor() const
{
    const USceneComponent* Root = RootComponent.Get();
    const USceneComponent* Parent = Root ? Root->GetAttachParent() : nullptr;
    // The parent component's owner is the parent actor. Null means no root, an unattached root, or
    // a parent component without an owner.
    return Parent ? Parent->GetOwner() : nullptr;
}

void AActor::K2_DestroyActor() { Destroy(); }

bool AActor::Destroy()
{
    // Checked before the world is looked up, so a second call, even from within the first one's
    // end play once the actor is pending, answers false without a log line.
    if (IsPendingKill())
        return false;
    UWorld* World = GetWorld();
    if (!World)
    {
        EngineLog().Write("World", FormatString("cannot destroy '%s': it is in no world", GetName().c_str()));
        return false;
    }
    return World->DestroyActor(this);
}

UInputComponent* AActor::CreateInputComponentOnce()
{
    if (UInputComponent* Existing = InputComponent.Get())
        return Existing;
    UInputComponent* Input = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName("InputComponent"));
    // Stored before the bindings are installed, so a nested call made during binding returns this
    // component instead of making a second one.
    InputComponent = Input;
    UInputDelegateBinding::BindInputDelegates(GetClass(), Input, this);
    return Input;
}

void AActor::EnableInput(APlayerController* PlayerController)
{
    // Tested first, so a call that does nothing also leaves no unused input component behind.
    if (!PlayerController || IsPendingKill())
        return;
    PlayerController->PushInputComponent(CreateInputComponentOnce());
}

// The component is only popped, not dropped. A later EnableInput pushes the same one, and its
// bindings are not installed twice.
void AActor::DisableInput(APlayerController* PlayerController)
{
    if (PlayerController && InputComponent)
        PlayerController->PopInputComponent(InputComponent.Get());
}

UActorComponent* AActor::AddComponent(FName TemplateName, bool bManualAttachment, const FTransform& RelativeTransform,
    const UObject* ComponentTemplateContext)
{
    const UClass* SearchClass = ComponentTemplateContext ? ComponentTemplateContext->GetClass() : GetClass();
    UObject* Found = SearchClass->FindComponentTemplate(TemplateName);
    // The suffix is tried only when nothing at all has the exact name: "Arm" is looked for first,
    // then "Arm_GEN_VARIABLE". An object of the exact name that is no component ends in the error
    // below.
    if (!Found)
        Found = SearchClass->FindComponentTemplate(FName(TemplateName.ToString() + "_GEN_VARIABLE"));
    UActorComponent* Template = Cast<UActorComponent>(Found);
    if (!Template)
    {
        ScriptMessages().Error(FormatString("AddComponent: class %s has no component template named %s",
            SearchClass->GetName().c_str(), TemplateName.ToString().c_str()));
        return nullptr;
    }

    // The actor is the outer, which is what makes GetComponents list the new component. The class
    // comes from the template, so a derived component type is preserved.
    auto* Component = static_cast<UActorComponent*>(StaticConstructObject(Template->GetClass(), this, NAME_None, RF_NoFlags));
    CopyReflectedProperties(Template, Component);
    if (auto* Scene = Cast<USceneComponent>(Component))
    {
        if (!bManualAttachment)
        {
            // In an actor without a root, the first scene component added becomes the root, and
            // later ones attach to it.
            if (!RootComponent)
                SetRootComponent(Scene);
            else
                Scene->SetupAttachment(RootComponent.Get());
        }
        // Set after the properties are copied, so it replaces the template's own placement. It
        // applies to manual attachment too.
        Scene->SetRelativeTransform(RelativeTransform);
    }
    // Registered last, when attachment and transform are final. Before the actor's own
    // registration this is skipped, and RegisterAllComponents picks the component up later.
    if (bComponentsRegistered)
        Component->RegisterComponent();
    return Component;
}

// Before play, IsActorTickEnabled does not show the request, since only the start value changes.
// During play, enabling has no effect while bCanEverTick is false, which is what the constructor
// sets.
void AActor::SetActorTickEnabled(bool bEnabled)
{
    // Before begin play the request becomes the state play starts with.
    if (!bActorHasBegunPlay)
        PrimaryActorTick.bStartWithTickEnabled = bEnabled;
    else
        bTickEnabled = bEnabled && PrimaryActorTick.bCanEverTick;
}

void AActor::SetRootComponent(USceneComponent* NewRoot)
{
    // Null is allowed and leaves the actor without a place. The former root is neither detached
    // nor destroyed.
    checkf(!NewRoot || NewRoot->GetOwner() == this, "the root component must belong to the actor");
    RootComponent = NewRoot;
}

// Builds a new array on each call, so callers may add or remove components while looping over the
// result, but should not call it repeatedly in hot code.
TArray<UActorComponent*> AActor::GetComponents() const
{
    TArray<UActorComponent*> Components;
    for (UObject* Owned : GetOwnedObjects())
        if (auto* Component = Cast<UActorComponent>(Owned))
            Components.Add(Component);
    return Components;
}

void AActor::EnsureRootComponent()
{
    if (RootComponent)
        return;
    // Creation order decides between several candidates. If every scene component is already
    // attached to something, the actor stays without a root.
    for (UActorComponent* Component : GetComponents())
        if (auto* Scene = Cast<USceneComponent>(Component); Scene && !Scene->GetAttachParent())
        {
            RootComponent = Scene;
            return;
        }
}

void AActor::RegisterAllComponents()
{
    // Set before the loop: a component that AddComponent creates during registration is not in the
    // list being walked, so it must register itself, and this flag makes it do so.
    bComponentsRegistered = true;
    for (UActorComponent* Component : GetComponents())
        if (::IsValid(this))
            Component->RegisterComponent();
}

void AActor::UnregisterAllComponents()
{
    // Cleared first, so a component added while the others unregister is not registered on an
    // actor that is shutting down.
    bComponentsRegistered = false;
    for (UActorComponent* Component : GetComponents())
        Component->UnregisterComponent();
}

// Releases other actors' components that hang on any scene component of this one, not just on the
// root. They keep their world transform, so they stay where they are. Links between this actor's
// own components are left alone.
void AActor::DetachAttachedActors()
{
    for (UActorComponent* Component : GetComponents())
        if (auto* Scene = Cast<USceneComponent>(Component))
            for (USceneComponent* Child : Scene->GetAttachChildren())
                if (Child->GetOwner() != this)
                    Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
}
