// The component trees the face actors share.
//
// earth and earth_sad are one planet face in two moods, sun_BP and sun_sad_BP one sun face in two
// moods (the living sun adds its ring). Each class creates its components under its own names and
// hands them here to be placed and dressed, so the two moods of a face cannot drift apart.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"

class AActor;
class UObject;
class USceneComponent;
class UStaticMeshComponent;
class UPaperFlipbookComponent;
class UStaticMesh;
class UPaperFlipbook;
class UMaterialInterface;

// The pictures and meshes of one mood; a null material leaves the mesh's own.
struct FFaceAssets
{
    UStaticMesh* SphereMesh = nullptr;
    UPaperFlipbook* LeftEye = nullptr;
    UPaperFlipbook* RightEye = nullptr;
    UStaticMesh* SphereSmallMesh = nullptr;
    UMaterialInterface* SphereSmallMaterial = nullptr;
    UPaperFlipbook* Mouth = nullptr;
    UStaticMesh* PlaneMesh = nullptr;
    UMaterialInterface* PlaneMaterial = nullptr;
};

struct FFaceParts
{
    USceneComponent* Root = nullptr;
    UStaticMeshComponent* Sphere = nullptr;
    UPaperFlipbookComponent* LeftEye = nullptr;
    UPaperFlipbookComponent* RightEye = nullptr;
    UStaticMeshComponent* SphereSmall = nullptr;
    UPaperFlipbookComponent* Mouth = nullptr;
    UStaticMeshComponent* Plane = nullptr;  // the sun's ring or the planet's translucent plane; may be null
};

// The components of a face, made under the names its class gives its eyes (the other parts are
// named alike in every face); the root is the face's root component.
FFaceParts CreateFaceParts(AActor* Face, FName LeftEyeName, FName RightEyeName, bool bWithPlane);

// A mood's assets by their positions in the class's used assets, in FFaceAssets order
// (sphere, left eye, right eye, sphere_small, its material, mouth, plane, its material); -1 for none.
FFaceAssets FaceAssetsFrom(const TArray<UObject*>& UsedAssets, const int32 (&Indices)[8]);

// A planet face: features on the face's +Y side; the mouth and its plane hang off the root.
void ArrangePlanetFace(const FFaceParts& Parts, const FFaceAssets& Assets);
// A sun face: every feature hangs off the sphere; the ring hangs under the mouth.
void ArrangeSunFace(const FFaceParts& Parts, const FFaceAssets& Assets);
