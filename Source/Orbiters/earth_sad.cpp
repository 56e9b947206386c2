#include "Source/Orbiters/earth_sad.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/FaceLayout.h"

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
    lefteye = CreateDefaultSubobject<UPaperFlipbookComponent>("lefteye");
    PaperFlipbook1 = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook1");
    sphere_small = CreateDefaultSubobject<UStaticMeshComponent>("sphere_small");
    mouth_sprite = CreateDefaultSubobject<UPaperFlipbookComponent>("mouth_sprite");
    Plane = CreateDefaultSubobject<UStaticMeshComponent>("Plane");
    FFaceAssets Look;
    Look.SphereMesh = Cast<UStaticMesh>(GetArrayItem(Assets, 0));
    Look.LeftEye = Cast<UPaperFlipbook>(GetArrayItem(Assets, 1));
    Look.RightEye = Cast<UPaperFlipbook>(GetArrayItem(Assets, 2));
    Look.SphereSmallMesh = Cast<UStaticMesh>(GetArrayItem(Assets, 3));
    Look.Mouth = Cast<UPaperFlipbook>(GetArrayItem(Assets, 4));
    Look.PlaneMesh = Cast<UStaticMesh>(GetArrayItem(Assets, 5));
    Look.PlaneMaterial = Cast<UMaterialInterface>(GetArrayItem(Assets, 6));
    ArrangePlanetFace({DefaultSceneRoot, Sphere, lefteye, PaperFlipbook1, sphere_small, mouth_sprite, Plane}, Look);
}

void earth_sad::Spit()
{
    if (IsValid(PaperFlipbook1))
        PaperFlipbook1->SetFlipbook(nullptr);
}
