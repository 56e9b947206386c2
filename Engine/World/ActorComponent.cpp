/*
 * Keeps two separate flags for a component, registered and active, and calls virtual hooks when
 * registration changes. Registering may also activate the component.
 */
#include "Engine/World/ActorComponent.h"

#include "Engine/World/Actor.h"

BEGIN_ENGINE_CLASS(UActorComponent, "ActorComponent", "/Script/Engine", CLASS_Abstract)
    UPROP(PrimaryComponentTick, CPF_GroupPerInstance)
    UPROP(bCanEverAffectNavigation, CPF_GroupPerInstance)
    UPROP(bAutoActivate, CPF_GroupPerInstance)
    UFUNC(GetOwner, FUNC_GroupPure)
    UFUNC(IsActive, FUNC_GroupPure)
END_CLASS()

UActorComponent::UActorComponent() = default;

AActor* UActorComponent::GetOwner() const
{
    // Climbs past outers that are not actors, so the nearest enclosing actor wins.
    for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
        if (auto* Actor = Cast<AActor>(Outer))
            return Actor;
    return nullptr;
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered)
        return;
    // Set before the hook runs, so OnRegister already sees IsRegistered() as true and a nested
    // call returns at once.
    bRegistered = true;
    OnRegister();
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
        return;
    bRegistered = false;
    OnUnregister();
}

void UActorComponent::OnRegister()
{
    if (bAutoActivate && !bIsActive)
        Activate();
}

void UActorComponent::Activate(bool bReset) { bIsActive = true; }

void UActorComponent::Deactivate() { bIsActive = false; }
