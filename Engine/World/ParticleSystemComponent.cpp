/*
 * Remembers when the effect was activated and derives its age from the world clock.
 */
#include "Engine/World/ParticleSystemComponent.h"

#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UParticleSystemComponent, "ParticleSystemComponent", "/Script/Engine", CLASS_None)
    UPROP(Template, CPF_GroupPerInstance)
    UPROP(bIsActive, CPF_Transient)
    UFUNC(SetTemplate, FUNC_GroupCallable, "NewTemplate")
END_CLASS()

UParticleSystemComponent::UParticleSystemComponent()
{
    // Makes the base class's OnRegister activate the effect, which also stamps its start time.
    bAutoActivate = true;
    bCanEverAffectNavigation = false;
    BodyInstance = FCollisionSettings::FromProfile("NoCollision", false);
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
    Template = NewTemplate;
    // Passing true gets past the early return in Activate, so a new template starts at age 0. An
    // inactive component only stores it.
    if (IsActive())
        Activate(true);
}

void UParticleSystemComponent::Activate(bool bReset)
{
    // Activated at second 10 and again at 13, the effect has age 4 at second 14; with bReset it
    // has age 1.
    if (IsActive() && !bReset)
        return;
    Super::Activate(bReset);
    const UWorld* World = GetWorld();
    ActivationTime = World ? World->GetTimeSeconds() : 0.f;
}

void UParticleSystemComponent::Deactivate() { Super::Deactivate(); }

float UParticleSystemComponent::GetAge() const
{
    const UWorld* World = GetWorld();
    return IsActive() && World ? World->GetTimeSeconds() - ActivationTime : 0.f;
}
