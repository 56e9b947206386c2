/*
 * Registers the sun_sad_BP class and builds its actor. The constructor takes a component tree from
 * CreateFaceParts, keeps each part in the matching field and hands the same parts to
 * ArrangeSunFace. The assets come from the class's UsedAssets, which InitClass fills, so that list
 * must be in place before an instance is built.
 */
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
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    const FFaceParts Parts = CreateFaceParts(this, "PaperFlipbook", "PaperFlipbook1", false);
    DefaultSceneRoot = Parts.Root;
    Sphere = Parts.Sphere;
    PaperFlipbook = Parts.LeftEye;
    PaperFlipbook1 = Parts.RightEye;
    sphere_small = Parts.SphereSmall;
    mouth_sprite = Parts.Mouth;
    // The numbers index UsedAssets, so they rely on the order of the list registered in InitClass.
    ArrangeSunFace(Parts, FaceAssetsFrom(sun_sad_BP::StaticClass()->UsedAssets, {0, 1, 2, 3, 4, 5, -1, -1}));
}
