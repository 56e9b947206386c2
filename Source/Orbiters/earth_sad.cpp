/*
 * Builds the same face layout as earth from its own assets, but has no random material and no idle
 * state to return to. The constructor reads the UsedAssets list filled by InitClass, and Spit
 * makes a single lasting change.
 */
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
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    const FFaceParts Parts = CreateFaceParts(this, "lefteye", "PaperFlipbook1", true);
    DefaultSceneRoot = Parts.Root;
    Sphere = Parts.Sphere;
    lefteye = Parts.LeftEye;
    PaperFlipbook1 = Parts.RightEye;
    sphere_small = Parts.SphereSmall;
    mouth_sprite = Parts.Mouth;
    Plane = Parts.Plane;
    // The numbers are asset indices in the order earth uses for the same call. The -1 takes a
    // place without naming an asset, so later positions run one ahead of their index: the mouth is
    // sixth in the list but is asset 4.
    ArrangePlanetFace(Parts, FaceAssetsFrom(earth_sad::StaticClass()->UsedAssets, {0, 1, 2, 3, -1, 4, 5, 6}));
}

void earth_sad::Spit()
{
    // No wait is started and nothing here sets the flipbook again, so a second call changes
    // nothing.
    if (IsValid(PaperFlipbook1))
        PaperFlipbook1->SetFlipbook(nullptr);
}
