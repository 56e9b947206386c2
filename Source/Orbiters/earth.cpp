/*
 * Builds a planet face from shared layout helpers, gives its small sphere a random material at
 * begin play and switches the face between idle and spit flipbooks. Spit sets the spit look and
 * starts a latent wait, which comes back through ExecuteUbergraph_earth_1 to ShowIdleFace. The
 * constructor and the flipbook changes read the class's UsedAssets by index, so InitClass must
 * have filled that list first.
 */
#include "Source/Orbiters/earth.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/World/LatentActionManager.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/FaceLayout.h"

#include <algorithm>

namespace
{
// Positions in earth's used assets.
enum EEarthAsset : int32
{
    // These values index the list that InitClass fills from AssetLists::earth::ListUsedAssets;
    // reordering that list means renumbering here.
    SphereMesh = 0,
    EyeLeftIdle = 1,
    EyeRightIdle = 2,
    SphereSmallMesh = 3,
    MouthIdle = 4,
    PlaneMesh = 5,
    TranslucentMaterial = 6,
    // The materials take a run of MatCount entries, 7 to 10, which is why the spit flipbooks start
    // at 11.
    FirstMat = 7,
    MatCount = 4,
    EyeSpitLeft = 11,
    EyeSpitRight = 12,
    MouthSpit = 13,
};

constexpr int32 IdleEntryPoint = 1;
// While this id is pending, Unreal's Delay ignores a further call on the same face, so a second
// Spit does not prolong the look.
constexpr int32 SpitLookUUID = 1097805958;
// Longer than SpuckPlanet's 0.3 s launch delay, so the projectile leaves with about 0.7 s of the
// spit look still to run.
constexpr float SpitLookDuration = 1.0f; // seconds

UPaperFlipbook* FaceFlipbook(int32 Index)
{
    return Cast<UPaperFlipbook>(GetArrayItem(earth::StaticClass()->UsedAssets, Index));
}
} // namespace

BEGIN_GAME_CLASS(earth, "/Game/Meshes/earth", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(Plane, CPF_GroupComponent)
    UPROP(sphere_small, CPF_GroupComponent)
    UPROP(righteye, CPF_GroupComponent)
    UPROP(lefteye, CPF_GroupComponent)
    UPROP(mouth_sprite, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UPROP(Mats, CPF_GroupClassDefault)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(Spit, FUNC_GroupCallable)
    UFUNC(ExecuteUbergraph_earth_1, FUNC_GroupUbergraph, "EntryPoint")
    UCLASS_INIT(&earth::InitClass)
END_CLASS()

void earth::InitClass(UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::earth::ListUsedAssets); }

earth::earth()
{
    const TArray<UObject*>& Assets = earth::StaticClass()->UsedAssets;
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    const FFaceParts Parts = CreateFaceParts(this, "lefteye", "righteye", true);
    DefaultSceneRoot = Parts.Root;
    Sphere = Parts.Sphere;
    lefteye = Parts.LeftEye;
    righteye = Parts.RightEye;
    sphere_small = Parts.SphereSmall;
    mouth_sprite = Parts.Mouth;
    Plane = Parts.Plane;
    ArrangePlanetFace(Parts, FaceAssetsFrom(Assets,
        {SphereMesh, EyeLeftIdle, EyeRightIdle, SphereSmallMesh, -1, MouthIdle, PlaneMesh, TranslucentMaterial}));

    for (int32 I = 0; I < MatCount; ++I)
        Mats.Add(Cast<UMaterialInterface>(GetArrayItem(Assets, FirstMat + I)));
}

int32 earth::MaterialIndexFor(int32 RandomValue, int32 NumMats)
{
    // Without this exit, zero entries would end in min(-1, 0) and return -1.
    if (NumMats <= 0)
        return 0;
    // Single precision as the draw was tuned: each of n entries gets 32768 / n of the values.
    const float Scaled = static_cast<float>(RandomValue) * 3.0518509e-5f * static_cast<float>(NumMats);
    // With four entries, 8191 scales to just under 1 and picks entry 0, while 8192 scales to just
    // over 1 and picks entry 1. The largest value, 32767, scales to about 4, one past the last
    // index, and the minimum brings it back to 3.
    return std::min(NumMats - 1, static_cast<int32>(Scaled));
}

void earth::ReceiveBeginPlay()
{
    const int32 Count = Mats.Num();
    // An empty Mats also skips the draw, so no random number is used up.
    const int32 Index = Count > 0 ? MaterialIndexFor(EngineRandom().Rand(), Count) : 0;
    UMaterialInterface* Material = GetArrayItem(Mats, Index);
    if (IsValid(sphere_small))
        sphere_small->SetMaterial(0, Material);
}

void earth::Spit()
{
    // Crossed on purpose: the left spit eye goes on the right eye and the right one on the left.
    if (IsValid(righteye))
        righteye->SetFlipbook(FaceFlipbook(EyeSpitLeft));
    if (IsValid(lefteye))
        lefteye->SetFlipbook(FaceFlipbook(EyeSpitRight));
    if (IsValid(mouth_sprite))
        mouth_sprite->SetFlipbook(FaceFlipbook(MouthSpit));

    UKismetSystemLibrary::Delay(this, SpitLookDuration,
        FLatentActionInfo(IdleEntryPoint, SpitLookUUID, "ExecuteUbergraph_earth_1", this));
}

void earth::ExecuteUbergraph_earth_1(int32 EntryPoint)
{
    if (EntryPoint == IdleEntryPoint)
        ShowIdleFace();
}

void earth::ShowIdleFace()
{
    if (IsValid(mouth_sprite))
        mouth_sprite->SetFlipbook(FaceFlipbook(MouthIdle));
    // Left goes on left here, undoing the crossing made in Spit.
    if (IsValid(lefteye))
        lefteye->SetFlipbook(FaceFlipbook(EyeLeftIdle));
    if (IsValid(righteye))
        righteye->SetFlipbook(FaceFlipbook(EyeRightIdle));
}
