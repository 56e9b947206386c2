/*
 * Keeps the zone turned towards another slot of its ring and redirects projectiles that touch it.
 * UpdateRotation and OnSpit both take the slot from TargetSlice and its position from
 * RadialCoordinateUtility, so the zone points where it sends. OnSpit only writes fields of the
 * projectile; the flight in two legs is carried out by SpitProjectile's own tick.
 */
#include "Source/Orbiters/MagnetZone.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/SpitProjectile.h"

BEGIN_GAME_CLASS(MagnetZone, "/Game/Blueprints/MagnetZone", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(ParticleSystem, CPF_GroupComponent)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(OnSpit, FUNC_GroupCallable, "Projectile")
    UFUNC(PostInit, FUNC_GroupCallable)
    UFUNC(UpdateRotation, FUNC_GroupCallable)
    UCLASS_INIT(&MagnetZone::InitClass)
END_CLASS()

void MagnetZone::InitClass(UClass* Class)
{
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    Class->ReferencedConvertedFields.Add(RadialCoordinateUtility::StaticClass());
    FillUsedAssetsInDynamicClass(Class, &AssetLists::MagnetZone::ListUsedAssets);

    auto* RootTemplate = NewObject<USceneComponent>(nullptr, USceneComponent::StaticClass(), "DefaultSceneRoot_GEN_VARIABLE", RF_ArchetypeObject);
    RootTemplate->bCanEverAffectNavigation = false;
    Class->ClassOwnedObjects.push_back(RootTemplate);
    Class->ComponentTemplates.Add(RootTemplate);
}

MagnetZone::MagnetZone()
{
    const TArray<UObject*>& Assets = MagnetZone::StaticClass()->UsedAssets;

    ParticleSystem = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystem");
    ParticleSystem->SetupAttachment(DefaultSceneRoot);
    ParticleSystem->Template = Cast<UParticleSystem>(GetArrayItem(Assets, 0));
    ParticleSystem->PrimaryComponentTick.bStartWithTickEnabled = false;
    ParticleSystem->bCanEverAffectNavigation = false;
}

int32 MagnetZone::TargetSlice() const
{
    // Summed wide: the indices come from the level file, and their sum must not overflow.
    const int64 Sum = int64(SliceIndex) + int64(PartnerSliceIndex);
    // Without a valid sun the ring counts as having no slices, and a positive offset from slice 0
    // or above then gives slice 0.
    const int32 Slices = IsValid(Sun) ? Sun->SliceAmount : 0;
    // One step of wrap, as the levels were built with it: +3 from the last slice lands on 0.
    if (PartnerSliceIndex > 0)
        return Sum >= Slices ? 0 : static_cast<int32>(Sum);
    // Zero and negative offsets end here. With 8 slices, slice 5 and offset -3 give 2, while slice
    // 1 and offset -3 give -2 and so the last slice, 7, where a modulo would give 6. Offset 0
    // returns the zone's own slice.
    return Sum < 0 ? Slices - 1 : static_cast<int32>(Sum);
}

void MagnetZone::UpdateRotation()
{
    const FVector Location = K2_GetActorLocation();
    FVector Target;
    RadialCoordinateUtility::GetPositionFromCoords(Sun.Get(), OrbitIndex, TargetSlice(), this, Target);
    // Normal returns a zero vector when the two points all but coincide, so a target at the zone's
    // own place causes no division by zero.
    const FVector Direction = UKismetMathLibrary::Normal(Target - Location, 1.e-4f);
    // The actor's X axis is the one that points at the target, so the particle effect under the
    // root turns with it.
    K2_SetActorRotation(UKismetMathLibrary::MakeRotFromX(Direction), false);
}

void MagnetZone::ReceiveTick(float DeltaSeconds)
{
    // The base tick runs first, so the rotation set by UpdateRotation is the one that remains for
    // the frame.
    BaseOrbiter::ReceiveTick(DeltaSeconds);
    UpdateRotation();
}

void MagnetZone::PostInit() { BaseOrbiter::PostInit(); }

// Called from the projectile's overlap handler. Both points are worked out at the moment of
// contact and stored as plain vectors, so a later turn of the ring does not change a redirect
// already given.
void MagnetZone::OnSpit(SpitProjectile* Projectile)
{
    // All three fields are written, so a second zone replaces a redirect the first left pending.
    if (IsValid(Projectile))
        Projectile->PositionAfterwards = true;

    FVector Target;
    RadialCoordinateUtility::GetPositionFromCoords(Sun.Get(), OrbitIndex, TargetSlice(), this, Target);
    // This is the first leg: it replaces the current target, and the projectile's next straight
    // step already heads for the slot.
    if (IsValid(Projectile))
        Projectile->NextLocation = Target;

    FVector After;
    // This is the second leg, held back in the projectile until its tick finds the first target
    // close enough.
    RadialCoordinateUtility::GetPointInFrontCoords(Projectile, OrbitIndex, TargetSlice(), this, After);
    if (IsValid(Projectile))
        Projectile->PPositionAfterwardssVAlue = After;
}
