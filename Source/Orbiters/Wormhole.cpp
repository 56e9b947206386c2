/*
 * Pairs a wormhole with the occupant of its partner slot and moves entering projectiles there.
 * PostInit does the pairing through the Sun's board lookup, so the partner must already sit in its
 * slot by then; OnSpit later only reads the result. The projectile itself carries the state that
 * prevents an endless bounce.
 */
#include "Source/Orbiters/Wormhole.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/SpitProjectile.h"

BEGIN_GAME_CLASS(Wormhole, "/Game/Blueprints/Wormhole", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(ParticleSystem, CPF_GroupComponent)
    UPROP(PartnerWormhole, CPF_GroupClassDefault)
    UCLASS_INIT(&Wormhole::InitClass)
END_CLASS()

void Wormhole::InitClass(UClass* Class)
{
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    Class->ReferencedConvertedFields.Add(RadialCoordinateUtility::StaticClass());
    FillUsedAssetsInDynamicClass(Class, &AssetLists::Wormhole::ListUsedAssets);

    auto* RootTemplate = NewObject<USceneComponent>(nullptr, USceneComponent::StaticClass(), "DefaultSceneRoot_GEN_VARIABLE", RF_ArchetypeObject);
    RootTemplate->bCanEverAffectNavigation = false;
    Class->ClassOwnedObjects.push_back(RootTemplate);
    Class->ComponentTemplates.Add(RootTemplate);
}

Wormhole::Wormhole()
{
    const TArray<UObject*>& Assets = Wormhole::StaticClass()->UsedAssets;

    ParticleSystem = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystem");
    ParticleSystem->SetupAttachment(DefaultSceneRoot);
    ParticleSystem->Template = Cast<UParticleSystem>(GetArrayItem(Assets, 0));
    ParticleSystem->PrimaryComponentTick.bStartWithTickEnabled = false;
    ParticleSystem->bCanEverAffectNavigation = false;
}

void Wormhole::PostInit()
{
    BaseOrbiter::PostInit();
    // Resolved once: later ring turns move both ends without changing the pairing.
    if (!IsValid(Sun))
        return;
    BaseOrbiter* Occupant = nullptr;
    Sun->GetOrbiterAt(PartnerOrbitIndex, PartnerSliceIndex, Occupant);
    // An empty slot or a body of another kind fails the cast and leaves PartnerWormhole as it was.
    if (auto* Partner = Cast<::Wormhole>(Occupant))
        PartnerWormhole = Partner;
}

// The partner stays ignored for the rest of the projectile's life, as IgnoreOrbiters only grows;
// the wormhole entered is not added and can take the same projectile again.
void Wormhole::OnSpit(SpitProjectile* Projectile)
{
    // Ignored before the jump, so the overlap at the partner does not send the projectile back.
    if (IsValid(Projectile))
        Projectile->IgnoreOrbiters.Add(PartnerWormhole);

    const FVector Exit = IsValid(PartnerWormhole) ? PartnerWormhole->K2_GetActorLocation() : FVector::ZeroVector;
    FHitResult Unused;
    // Moved without a sweep, so bodies lying between the two ends are not hit on the way.
    if (IsValid(Projectile))
        Projectile->K2_SetActorLocation(Exit, false, Unused, true);

    // Aimed from the wormhole it entered, not from the partner.
    FVector Ahead = FVector::ZeroVector;
    // Ahead starts at zero on each entry, so no aim carries over from an earlier projectile,
    // unlike SpuckPlanet's LastPointInFront.
    RadialCoordinateUtility::GetPointInFront(this, this, Ahead);
    if (IsValid(Projectile))
        Projectile->NextLocation = Ahead;
}
