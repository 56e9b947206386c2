#include "Source/Orbiters/earth_sad.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"

BEGIN_GAME_CLASS(earth_sad, "/Game/Meshes/earth_sad", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(Plane, CPF_GroupComponent)
    UPROP(sphere_small, CPF_GroupComponent)
    UPROP(PaperFlipbook1, CPF_GroupComponent)
    UPROP(lefteye, CPF_GroupComponent)
    UPROP(mouth_sprite, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UFUNC(Spit, FUNC_GroupCallable)
    UCLASS_INIT(&earth_sad::InitClass)
END_CLASS()

void earth_sad::InitClass(UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::earth_sad::ListUsedAssets); }

earth_sad::earth_sad()
{
    const TArray<UObject*>& Assets = earth_sad::StaticClass()->UsedAssets;

    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);

    Sphere = CreateDefaultSubobject<UStaticMeshComponent>("Sphere");
    Sphere->SetupAttachment(DefaultSceneRoot);
    Sphere->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 0)));
    Sphere->OverrideMaterials = {nullptr};
    Sphere->SetCollisionProfileName("NoCollision");
    Sphere->bCanEverAffectNavigation = true;

    lefteye = CreateDefaultSubobject<UPaperFlipbookComponent>("lefteye");
    lefteye->SetupAttachment(Sphere);
    lefteye->SetRelativeLocation(FVector(18.83725f, 46.730839f, 19.677765f));
    lefteye->SetRelativeRotation(FRotator(0.f, 0.f, -10.000072f));
    lefteye->SetRelativeScale3D(FVector(0.080033f));
    lefteye->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 1)));
    lefteye->bCanEverAffectNavigation = false;

    PaperFlipbook1 = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook1");
    PaperFlipbook1->SetupAttachment(Sphere);
    PaperFlipbook1->SetRelativeLocation(FVector(-14.436693f, 46.730827f, 19.677765f));
    PaperFlipbook1->SetRelativeRotation(FRotator(0.f, 0.f, -10.000018f));
    PaperFlipbook1->SetRelativeScale3D(FVector(0.080033f));
    PaperFlipbook1->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 2)));
    PaperFlipbook1->bCanEverAffectNavigation = false;

    sphere_small = CreateDefaultSubobject<UStaticMeshComponent>("sphere_small");
    sphere_small->SetupAttachment(Sphere);
    sphere_small->SetRelativeRotation(FRotator(16.039503f, 141.281937f, 396.674591f));
    sphere_small->SetRelativeScale3D(FVector(1.24113f));
    sphere_small->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 3)));
    sphere_small->SetCollisionProfileName("NoCollision");
    sphere_small->bCanEverAffectNavigation = true;

    mouth_sprite = CreateDefaultSubobject<UPaperFlipbookComponent>("mouth_sprite");
    mouth_sprite->SetupAttachment(DefaultSceneRoot);
    mouth_sprite->SetRelativeLocation(FVector(0.f, 52.176804f, -14.495804f));
    mouth_sprite->SetRelativeScale3D(FVector(0.106884f));
    mouth_sprite->SetFlipbook(Cast<UPaperFlipbook>(GetArrayItem(Assets, 4)));
    mouth_sprite->bCanEverAffectNavigation = false;

    Plane = CreateDefaultSubobject<UStaticMeshComponent>("Plane");
    Plane->SetupAttachment(mouth_sprite);
    Plane->SetRelativeLocation(FVector(-0.008566f, -434.431519f, 99.671066f));
    Plane->SetRelativeRotation(FRotator(0.f, 0.f, 20.000101f));
    Plane->SetRelativeScale3D(FVector(15.83383f));
    Plane->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 5)));
    Plane->OverrideMaterials = {Cast<UMaterialInterface>(GetArrayItem(Assets, 6))};
    Plane->SetCollisionProfileName("NoCollision");
    Plane->bCanEverAffectNavigation = true;
}

void earth_sad::Spit()
{
    if (IsValid(PaperFlipbook1))
        PaperFlipbook1->SetFlipbook(nullptr);
}
