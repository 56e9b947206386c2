/*
 * Shows a single particle effect, taken from the first entry of the class's asset list, through a
 * component that is also the actor's root.
 */
#include "Source/Board/OrbitParticle.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Source/Game/AssetTable.h"

BEGIN_GAME_CLASS(OrbitParticle, "/Game/Blueprints/OrbitParticle", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(ParticleSystem, CPF_GroupComponent)
    UCLASS_INIT([](UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::OrbitParticle::ListUsedAssets); })
END_CLASS()

OrbitParticle::OrbitParticle()
{
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
    ParticleSystem = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystem");
    SetRootComponent(ParticleSystem);
    // The class initializer must have filled UsedAssets before an instance is constructed, or
    // there is no entry 0 to use.
    ParticleSystem->Template = Cast<UParticleSystem>(GetArrayItem(OrbitParticle::StaticClass()->UsedAssets, 0));
    ParticleSystem->PrimaryComponentTick.bStartWithTickEnabled = false;
    ParticleSystem->bCanEverAffectNavigation = false;
}
