/*
 * Turns the planet towards the sun every frame and launches projectiles in two stages with a
 * latent wait between them. Spit changes the face and starts the wait; when it runs out,
 * ExecuteUbergraph_SpuckPlanet_0 is called by name and hands over to LaunchProjectile. OnSpit is
 * the receiving end and relies on the Spiter field that LaunchProjectile fills. The face's
 * template passes from InitClass to the constructor through the class, so InitClass has to run
 * first.
 */
#include "Source/Orbiters/SpuckPlanet.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/World/ChildActorComponent.h"
#include "Engine/World/LatentActionManager.h"
#include "Engine/World/SceneComponent.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Source/Orbiters/earth.h"

namespace
{
// Key shared by InitClass, which stores the template under this name, and the constructor, which
// looks it up; both uses must agree.
const FName FaceTemplateName("ChildActor_GEN_VARIABLE_earth_C_CAT");
constexpr int32 LaunchEntryPoint = 1;
// Identifies the wait among this planet's latent actions. Unreal's Delay ignores a call whose id
// is still pending on the same object, so two calls to Spit within 0.3 s launch one projectile.
constexpr int32 LaunchDelayUUID = 1755643490;
constexpr float LaunchDelay = 0.3f; // seconds between the face's spit look and the projectile
} // namespace

BEGIN_GAME_CLASS(SpuckPlanet, "/Game/Blueprints/SpuckPlanet", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(ChildActor, CPF_GroupComponent)
    UPROP(SpitLaunch, CPF_GroupComponent)
    UPROP(Scene, CPF_GroupComponent)
    UPROP(LastPointInFront, CPF_GroupGraphState)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(OnSpit, FUNC_GroupCallable, "Projectile")
    UFUNC(Spit, FUNC_GroupCallable)
    UFUNC(ExecuteUbergraph_SpuckPlanet_0, FUNC_GroupUbergraph, "EntryPoint")
    UCLASS_INIT(&SpuckPlanet::InitClass)
END_CLASS()

void SpuckPlanet::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::SpuckPlanet::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    Class->ReferencedConvertedFields.Add(earth::StaticClass());
    Class->ReferencedConvertedFields.Add(SpitProjectile::StaticClass());
    Class->ReferencedConvertedFields.Add(RadialCoordinateUtility::StaticClass());

    // The face's template: an earth whose only setting is the overlap method.
    auto* Face = NewObject<earth>(nullptr, earth::StaticClass(), FaceTemplateName, RF_ArchetypeObject);
    Face->DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
    Class->ClassOwnedObjects.push_back(Face);
}

SpuckPlanet::SpuckPlanet()
{
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    Scene = CreateDefaultSubobject<USceneComponent>("Scene");
    Scene->SetupAttachment(DefaultSceneRoot);
    Scene->SetRelativeScale3D(FVector(2.f, 2.f, 2.f));
    Scene->bCanEverAffectNavigation = false;

    SpitLaunch = CreateDefaultSubobject<USceneComponent>("SpitLaunch");
    SpitLaunch->SetupAttachment(Scene);
    // Scene's scale of 2 applies to this offset: at unit actor scale the launch point lies about
    // 107.6 units ahead of the planet's centre and 21.8 below it.
    SpitLaunch->SetRelativeLocation(FVector(53.78963f, 0.000011f, -10.892479f));
    SpitLaunch->bCanEverAffectNavigation = false;

    // Turned so that the face's mouth side looks along the planet's forward axis, by the launch point.
    ChildActor = CreateDefaultSubobject<UChildActorComponent>("ChildActor");
    ChildActor->SetupAttachment(Scene);
    ChildActor->SetRelativeRotation(FRotator(0.f, -90.f, 0.f));
    ChildActor->ChildActorClass = earth::StaticClass();
    ChildActor->ChildActorTemplate = Cast<AActor>(SpuckPlanet::StaticClass()->FindClassOwnedObject(FaceTemplateName));
    ChildActor->bCanEverAffectNavigation = false;
}

void SpuckPlanet::ReceiveTick(float DeltaSeconds)
{
    BaseOrbiter::ReceiveTick(DeltaSeconds);

    const FVector SunLocation = IsValid(Sun) ? Sun->K2_GetActorLocation() : FVector::ZeroVector;
    const FVector Offset = SunLocation - K2_GetActorLocation();
    // The height difference is dropped, so the planet yaws without tilting. With the sun at (0, 0,
    // 50) and the planet at (300, 400, 0), Offset is (-300, -400, 50) and Facing is (-0.6, -0.8,
    // 0).
    const FVector Facing = UKismetMathLibrary::Vector_Normal2D(Offset, 0.0001f);
    K2_SetActorRotation(UKismetMathLibrary::MakeRotFromX(Facing), false);
}

void SpuckPlanet::OnSpit(SpitProjectile* Projectile)
{
    if (!IsValid(Projectile) || Projectile->Spiter.Get() == this)
        return;
    Projectile->K2_DestroyActor();
}

void SpuckPlanet::Spit()
{
    // A missing face costs only the spit look; the wait and the launch still go ahead.
    if (IsValid(ChildActor))
        if (earth* Face = Cast<earth>(ChildActor->GetChildActor()); IsValid(Face))
            Face->Spit();

    UKismetSystemLibrary::Delay(this, LaunchDelay,
        FLatentActionInfo(LaunchEntryPoint, LaunchDelayUUID, "ExecuteUbergraph_SpuckPlanet_0", this));
}

void SpuckPlanet::ExecuteUbergraph_SpuckPlanet_0(int32 EntryPoint)
{
    if (EntryPoint == LaunchEntryPoint)
        LaunchProjectile();
}

void SpuckPlanet::LaunchProjectile()
{
    // The pose at the end of the wait: the planet has gone on turning towards the sun meanwhile.
    const FTransform Launch = SpitLaunch->K2_GetComponentToWorld();
    // The launch point inherits Scene's scale of 2; unit scale here keeps that from doubling the
    // projectile's size.
    const FTransform SpawnTransform(Launch.Rotator(), Launch.GetLocation(), FVector::OneVector);

    // AlwaysSpawn keeps an overlap at the launch point from cancelling the spawn.
    AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(this, SpitProjectile::StaticClass(), SpawnTransform,
        ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
    SpitProjectile* Projectile = nullptr;
    if (Spawned)
    {
        // Spiter must be in place before the spawn finishes: the projectile may touch this planet
        // during its begin play, and OnSpit spares it only by this field.
        UKismetSystemLibrary::SetObjectPropertyByName(Spawned, "Spiter", this);
        Projectile = Cast<SpitProjectile>(UGameplayStatics::FinishSpawningActor(Spawned, SpawnTransform));
    }

    // Runs even when the spawn failed, so the stored aim is still refreshed for the next spit.
    RadialCoordinateUtility::GetPointInFront(this, this, LastPointInFront);
    if (IsValid(Projectile))
        Projectile->NextLocation = LastPointInFront;
}
