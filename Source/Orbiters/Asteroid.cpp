/*
 * Builds an asteroid from a mesh under the base class's root, varies its look at begin play and
 * destroys the projectiles handed to it. SpitProjectile calls OnSpit when it overlaps the body,
 * and the projectile's end play, with its unregistering, runs inside that call.
 */
#include "Source/Orbiters/Asteroid.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/SpitProjectile.h"

BEGIN_GAME_CLASS(Asteroid, "/Game/Blueprints/Asteroid", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(StaticMesh, CPF_GroupComponent)
    UPROP(Scale, CPF_GroupClassDefault)
    UCLASS_INIT(&Asteroid::InitClass)
END_CLASS()

void Asteroid::InitClass(UClass* Class)
{
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    FillUsedAssetsInDynamicClass(Class, &AssetLists::Asteroid::ListUsedAssets);

    // The template is recorded in the class twice, as an object the class owns and as a component
    // template.
    auto* RootTemplate = NewObject<USceneComponent>(nullptr, USceneComponent::StaticClass(), "DefaultSceneRoot_GEN_VARIABLE", RF_ArchetypeObject);
    RootTemplate->bCanEverAffectNavigation = false;
    Class->ClassOwnedObjects.push_back(RootTemplate);
    Class->ComponentTemplates.Add(RootTemplate);
}

Asteroid::Asteroid()
{
    const TArray<UObject*>& Assets = Asteroid::StaticClass()->UsedAssets;

    StaticMesh = CreateDefaultSubobject<UStaticMeshComponent>("StaticMesh");
    StaticMesh->SetupAttachment(DefaultSceneRoot);
    // The offset puts the mesh's pivot about 47 units below the root. The random rotation turns
    // the rock about that pivot and leaves the offset as it is.
    StaticMesh->SetRelativeLocation(FVector(0.f, -0.001312f, -47.063976f));
    StaticMesh->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 0)));
    StaticMesh->bCanEverAffectNavigation = true;
}

void Asteroid::ReceiveBeginPlay()
{
    // Passing true makes the roll random too; with false only pitch and yaw would vary.
    const FRotator Tumble = UKismetMathLibrary::RandomRotator(true);
    FHitResult Unused;
    if (IsValid(StaticMesh))
        StaticMesh->K2_SetWorldRotation(Tumble, false, Unused, false);
    // Drawn even without a mesh, so the random sequence does not depend on the content.
    Scale = UKismetMathLibrary::RandomFloatInRange(0.3f, 0.7f);
    // This is a world scale, so a scaled parent does not change the result: a draw of 0.5 shows
    // the rock at half its mesh size on each axis.
    if (IsValid(StaticMesh))
        StaticMesh->SetWorldScale3D(FVector(Scale, Scale, Scale));
}

void Asteroid::OnSpit(SpitProjectile* Projectile)
{
    if (IsValid(Projectile))
        Projectile->K2_DestroyActor();
}
