#include "Source/Orbiters/sun_sad_BP.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/FaceLayout.h"

BEGIN_GAME_CLASS(sun_sad_BP, "/Game/Meshes/sun_sad_BP", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(mouth_sprite, CPF_GroupComponent)
    UPROP(sphere_small, CPF_GroupComponent)
    UPROP(PaperFlipbook1, CPF_GroupComponent)
    UPROP(PaperFlipbook, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UCLASS_INIT(&sun_sad_BP::InitClass)
END_CLASS()

void sun_sad_BP::InitClass(UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::sun_sad_BP::ListUsedAssets); }

sun_sad_BP::sun_sad_BP()
{
    const TArray<UObject*>& Assets = sun_sad_BP::StaticClass()->UsedAssets;

    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);

    Sphere = CreateDefaultSubobject<UStaticMeshComponent>("Sphere");
    PaperFlipbook = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook");
    PaperFlipbook1 = CreateDefaultSubobject<UPaperFlipbookComponent>("PaperFlipbook1");
    sphere_small = CreateDefaultSubobject<UStaticMeshComponent>("sphere_small");
    mouth_sprite = CreateDefaultSubobject<UPaperFlipbookComponent>("mouth_sprite");
    FFaceAssets Look;
    Look.SphereMesh = Cast<UStaticMesh>(GetArrayItem(Assets, 0));
    Look.LeftEye = Cast<UPaperFlipbook>(GetArrayItem(Assets, 1));
    Look.RightEye = Cast<UPaperFlipbook>(GetArrayItem(Assets, 2));
    Look.SphereSmallMesh = Cast<UStaticMesh>(GetArrayItem(Assets, 3));
    Look.SphereSmallMaterial = Cast<UMaterialInterface>(GetArrayItem(Assets, 4));
    Look.Mouth = Cast<UPaperFlipbook>(GetArrayItem(Assets, 5));
    ArrangeSunFace({DefaultSceneRoot, Sphere, PaperFlipbook, PaperFlipbook1, sphere_small, mouth_sprite, nullptr}, Look);
}
