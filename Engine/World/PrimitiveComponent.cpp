/*
 * Keeps the physics scene in step with a component's collision settings, place and registration.
 * The setters write into BodyInstance and then call UpdatePhysicsState, which passes the component
 * itself to the scene; transform updates arriving from USceneComponent take the same path.
 * OnRegister and OnUnregister bracket this: updates outside that span stop at the IsRegistered
 * test. A missing world or scene turns the calls into no-ops.
 */
#include "Engine/World/PrimitiveComponent.h"

#include "Engine/Core/Messages.h"
#include "Engine/Assets/Material.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UPrimitiveComponent, "PrimitiveComponent", "/Script/Engine", CLASS_Abstract)
    UPROP(BodyInstance, CPF_GroupPerInstance)
    UPROP(TranslucencySortPriority, CPF_GroupPerInstance)
    UPROP(AreaClass, CPF_GroupPerInstance)
    UPROP(bCastShadow, CPF_GroupPerInstance)
    UFUNC(SetCollisionProfileName, FUNC_GroupCallable, "InCollisionProfileName", "bUpdateOverlaps")
    UFUNC(GetCollisionProfileName, FUNC_GroupPure)
    UFUNC(SetCollisionEnabled, FUNC_GroupCallable, "NewType")
    UFUNC(SetCollisionResponseToChannel, FUNC_GroupCallable, "Channel", "NewResponse")
    UFUNC(SetCollisionResponseToAllChannels, FUNC_GroupCallable, "NewResponse")
    UFUNC(SetCollisionObjectType, FUNC_GroupCallable, "Channel")
    UFUNC(SetGenerateOverlapEvents, FUNC_GroupCallable, "bInGenerateOverlapEvents")
    UFUNC(GetMaterial, FUNC_GroupPure, "ElementIndex")
    UFUNC(SetMaterial, FUNC_GroupCallable, "ElementIndex", "Material")
END_CLASS()

UPrimitiveComponent::UPrimitiveComponent() { bCanEverAffectNavigation = true; }

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
    // SetProfile's result is tested before the scene is told, so a rejected name ends here without
    // a physics update.
    if (!BodyInstance.SetProfile(InCollisionProfileName))
    {
        ScriptMessages().Error(FormatString("SetCollisionProfileName: no collision profile named '%s' (known: NoCollision, "
                                            "BlockAll, BlockAllDynamic, OverlapAllDynamic, Custom)",
            InCollisionProfileName.ToString().c_str()));
        return;
    }
    UpdatePhysicsState();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled NewType)
{
    // The setting goes in first because UpdatePrimitive is passed no values, just this component,
    // so the new state has to be in place by then. Unlike a repeated transform, a repeated setting
    // is not filtered out and still costs an update.
    BodyInstance.SetCollisionEnabled(NewType);
    UpdatePhysicsState();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    BodyInstance.SetResponseToChannel(Channel, NewResponse);
    UpdatePhysicsState();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    BodyInstance.SetResponseToAllChannels(NewResponse);
    UpdatePhysicsState();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    return BodyInstance.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    BodyInstance.SetObjectType(Channel);
    UpdatePhysicsState();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
    BodyInstance.bGenerateOverlapEvents = bInGenerateOverlapEvents;
    UpdatePhysicsState();
}

void UPrimitiveComponent::OnRegister()
{
    Super::OnRegister();
    if (UWorld* World = GetWorld())
        if (FPhysicsScene* Scene = World->GetPhysicsScene())
            Scene->AddPrimitive(this);
}

void UPrimitiveComponent::OnUnregister()
{
    // The scene drops its entry before the base class unregisters, the reverse of the order in
    // OnRegister.
    if (UWorld* World = GetWorld())
        if (FPhysicsScene* Scene = World->GetPhysicsScene())
            Scene->RemovePrimitive(this);
    Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform() { UpdatePhysicsState(); }

void UPrimitiveComponent::UpdatePhysicsState()
{
    // Settings may change before registration; they simply stay in BodyInstance until OnRegister
    // hands the component to the scene.
    if (!IsRegistered())
        return;
    if (UWorld* World = GetWorld())
        if (FPhysicsScene* Scene = World->GetPhysicsScene())
            Scene->UpdatePrimitive(this);
}
