// The component trees the face actors share.
//
// earth and earth_sad are one planet face in two moods, sun_BP and sun_sad_BP one sun face in two
// moods (the living sun adds its ring). Each class creates its components under its own names and
// hands them here to be placed and dressed, so the two moods of a face cannot drift apart.
#pragma once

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

// A planet face: features on the face's +Y side; the mouth and its plane hang off the root.
void ArrangePlanetFace(const FFaceParts& Parts, const FFaceAssets& Assets);
// A sun face: every feature hangs off the sphere; the ring hangs under the mouth.
void ArrangeSunFace(const FFaceParts& Parts, const FFaceAssets& Assets);
