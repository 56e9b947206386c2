/*
 * Assembles a static face in its constructor: a root, a body sphere under it, and the eyes, small
 * sphere and mouth under the body, with a plane under the mouth. Placement is relative to the
 * parent, so moving or turning the body carries the whole face along. Parents are created before
 * their children because each attachment needs an existing component.
 */
#include "Source/Orbiters/sun_BP.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"

BEGIN_GAME_CLASS(sun_BP, "/Game/Meshes/sun_BP", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(mouth_sprite, CPF_GroupComponent)
    UPROP(Plane, CPF_GroupComponent)
    UPROP(sphere_small, CPF_GroupComponent)
    UPROP(PaperFlipbook1, CPF_GroupComponent)
    UPROP(PaperFlipbook, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UCLASS_INIT(&sun_BP::InitClass)
END_CLASS()

void sun_BP::InitClass(UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::sun_BP::ListUsedAssets); }

sun_BP::sun_BP()
{
    // Seven entries serve eight reads, as both eyes use entry 1; the indices must follow the order
    // of the list InitClass fills.
    const TArray<UObject*>& Assets = sun_BP::StaticClass()->UsedAssets;

    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);

    Sphere = CreateDefaultSubobject<UStaticMeshComponent>("Sphere");
    Sphere->SetupAttachment(DefaultSceneRoot);
    // This roll is inherited by everything below the body. The eyes add about -10 of their own and
    // end near -30 degrees relative to the root.
    Sphere->SetRelativeRotation(FRotator(0.f, 0.f, -20.00006f));
    Sphere->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 0)));
    // A null override leaves the slot on the mesh's own material.
    Sphere->OverrideMaterials = {nullptr};
    Sphere->SetCollisionProfileName("NoCollision");
    // The three meshes share priority 1, so it does not order them among themselves.
    Sphere->TranslucencySortPriority = 1;
    Sphere->bCanEverAffectNavigation = true;

    PaperFlipbook = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook");
    PaperFlipbook->SetupAttachment(Sphere);
    PaperFlipbook->SetRelativeLocation(FVector(18.83725f, 46.73084f, 19.67776f));
    PaperFlipbook->SetRelativeRotation(FRotator(0.f, 0.f, -10.00007f));
    PaperFlipbook->SetRelativeScale3D(FVector(0.080033f));
    PaperFlipbook->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 1)));
    PaperFlipbook->bCanEverAffectNavigation = false;

    // Both eyes show the right-eye idle animation.
    PaperFlipbook1 = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook1");
    PaperFlipbook1->SetupAttachment(Sphere);
    // Differs from the other eye's position only along X, which sets the eyes about 33.3 units
    // apart in the body's space.
    PaperFlipbook1->SetRelativeLocation(FVector(-14.43669f, 46.73083f, 19.67776f));
    PaperFlipbook1->SetRelativeRotation(FRotator(0.f, 0.f, -10.00002f));
    PaperFlipbook1->SetRelativeScale3D(FVector(0.080033f));
    PaperFlipbook1->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 1)));
    PaperFlipbook1->bCanEverAffectNavigation = false;

    // The one face mesh that keeps the static mesh default collision.
    sphere_small = CreateDefaultSubobject<UStaticMeshComponent>("sphere_small");
    sphere_small->SetupAttachment(Sphere);
    sphere_small->SetRelativeScale3D(FVector(1.24113f));
    sphere_small->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 2)));
    sphere_small->OverrideMaterials = {Cast<UMaterialInterface>(GetArrayItem(Assets, 3))};
    sphere_small->TranslucencySortPriority = 1;
    sphere_small->bCanEverAffectNavigation = true;

    mouth_sprite = CreateDefaultSubobject<UPaperFlipbookComponent>("mouth_sprite");
    mouth_sprite->SetupAttachment(Sphere);
    mouth_sprite->SetRelativeLocation(FVector(0.f, 52.1768f, -14.4958f));
    mouth_sprite->SetRelativeScale3D(FVector(0.106884f));
    mouth_sprite->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 4)));
    mouth_sprite->bCanEverAffectNavigation = false;

    // Hangs under the mouth, so its offset and scale are taken in the mouth's scaled space.
    Plane = CreateDefaultSubobject<UStaticMeshComponent>("Plane");
    Plane->SetupAttachment(mouth_sprite);
    // Scaled by the mouth's 0.106884, the -500.8 along Y becomes about -53.5 and nearly cancels
    // the mouth's own 52.2, which brings the plane back close to the body's centre. Changing the
    // mouth's position or scale therefore shifts the plane too.
    Plane->SetRelativeLocation(FVector(-22.06303f, -500.8055f, 91.81837f));
    // Together with the body's roll of -20 this comes to about 90 degrees relative to the root.
    Plane->SetRelativeRotation(FRotator(0.f, 0.f, 110.0003f));
    // Multiplied by the mouth's scale, this gives about 2.0 in the body's space.
    Plane->SetRelativeScale3D(FVector(18.71385f));
    Plane->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 5)));
    Plane->OverrideMaterials = {Cast<UMaterialInterface>(GetArrayItem(Assets, 6))};
    Plane->SetCollisionProfileName("NoCollision");
    Plane->TranslucencySortPriority = 1;
    Plane->bCanEverAffectNavigation = true;
}
