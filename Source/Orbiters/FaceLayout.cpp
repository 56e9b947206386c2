/*
 * Creates the component trees of the planet and sun faces and dresses them. CreateFaceParts comes
 * first and belongs in the actor's constructor, since it makes default subobjects; FaceAssetsFrom
 * picks the assets by index; one of the two Arrange functions then joins both. Parts are attached
 * parent first, from the root to the sphere and on to the features. The structs passed between
 * these steps only carry pointers and own nothing.
 */
#include "Source/Orbiters/FaceLayout.h"

#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/World/Actor.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/StaticMeshComponent.h"

namespace
{
// Location, rotation and scale are relative to Parent, so a sprite also takes on its parent's
// scale and turns with it.
void PlaceSprite(UPaperFlipbookComponent* Sprite, USceneComponent* Parent, FVector Location, FRotator Rotation, float Scale,
    UPaperFlipbook* Flipbook)
{
    Sprite->SetupAttachment(Parent);
    Sprite->SetRelativeLocation(Location);
    Sprite->SetRelativeRotation(Rotation);
    Sprite->SetRelativeScale3D(FVector(Scale));
    Sprite->SetFlipbook(Flipbook);
    Sprite->bCanEverAffectNavigation = false;
}

void PlaceMesh(UStaticMeshComponent* Mesh, USceneComponent* Parent, FVector Location, FRotator Rotation, float Scale,
    UStaticMesh* StaticMesh, UMaterialInterface* Material)
{
    Mesh->SetupAttachment(Parent);
    Mesh->SetRelativeLocation(Location);
    Mesh->SetRelativeRotation(Rotation);
    Mesh->SetRelativeScale3D(FVector(Scale));
    Mesh->SetStaticMesh(StaticMesh);
    // Without a material the override list stays untouched and the mesh asset's own material is
    // drawn. A given material fills entry 0 alone.
    if (Material)
        Mesh->OverrideMaterials = {Material};
    Mesh->bCanEverAffectNavigation = true;
}
} // namespace

// The component names must differ within one actor, so the two eye names may not be equal or match
// a fixed name used below.
FFaceParts CreateFaceParts(AActor* Face, FName LeftEyeName, FName RightEyeName, bool bWithPlane)
{
    FFaceParts Parts;
    Parts.Root = Face->CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    Parts.Root->bCanEverAffectNavigation = false;
    Face->SetRootComponent(Parts.Root);
    Parts.Sphere = Face->CreateDefaultSubobject<UStaticMeshComponent>("Sphere");
    Parts.LeftEye = Face->CreateDefaultSubobject<UPaperFlipbookComponent>(LeftEyeName);
    Parts.RightEye = Face->CreateDefaultSubobject<UPaperFlipbookComponent>(RightEyeName);
    Parts.SphereSmall = Face->CreateDefaultSubobject<UStaticMeshComponent>("sphere_small");
    Parts.Mouth = Face->CreateDefaultSubobject<UPaperFlipbookComponent>("mouth_sprite");
    // Without the plane this pointer stays null. ArrangeSunFace accepts that, but
    // ArrangePlanetFace uses the plane unconditionally, so a planet face must be created with
    // bWithPlane set.
    if (bWithPlane)
        Parts.Plane = Face->CreateDefaultSubobject<UStaticMeshComponent>("Plane");
    return Parts;
}

// The parameter type fixes the length at eight, so an array variable of another length does not
// compile. The order of the indices is the order of the fields filled below.
FFaceAssets FaceAssetsFrom(const TArray<UObject*>& UsedAssets, const int32 (&Indices)[8])
{
    // A negative index becomes null before the array is touched, and a cast of null stays null.
    // The indices {0, 1, 2, 3, -1, 4, -1, -1} take the mouth from entry 4 and leave the small
    // sphere's material and both plane assets null.
    auto At = [&UsedAssets](int32 Index) { return Index < 0 ? nullptr : GetArrayItem(UsedAssets, Index); };
    FFaceAssets Assets;
    // Each cast checks the type, so an index that points at the wrong kind of asset leaves its
    // field null and the part undressed.
    Assets.SphereMesh = Cast<UStaticMesh>(At(Indices[0]));
    Assets.LeftEye = Cast<UPaperFlipbook>(At(Indices[1]));
    Assets.RightEye = Cast<UPaperFlipbook>(At(Indices[2]));
    Assets.SphereSmallMesh = Cast<UStaticMesh>(At(Indices[3]));
    Assets.SphereSmallMaterial = Cast<UMaterialInterface>(At(Indices[4]));
    Assets.Mouth = Cast<UPaperFlipbook>(At(Indices[5]));
    Assets.PlaneMesh = Cast<UStaticMesh>(At(Indices[6]));
    Assets.PlaneMaterial = Cast<UMaterialInterface>(At(Indices[7]));
    return Assets;
}

void ArrangePlanetFace(const FFaceParts& Parts, const FFaceAssets& Assets)
{
    PlaceMesh(Parts.Sphere, Parts.Root, FVector::ZeroVector, FRotator::ZeroRotator, 1.f, Assets.SphereMesh, nullptr);
    Parts.Sphere->OverrideMaterials = {nullptr}; // one empty entry: the mesh's own material shows
    // PlaceMesh does not touch collision, so each mesh that must neither block nor overlap sets
    // its profile after it has been placed.
    Parts.Sphere->SetCollisionProfileName("NoCollision");
    // The eyes hang from the sphere and follow any turn of it. The mouth further down hangs from
    // the root and would stay in place if the sphere alone were turned.
    PlaceSprite(Parts.LeftEye, Parts.Sphere, FVector(18.83725f, 46.730839f, 19.677765f), FRotator(0.f, 0.f, -10.000072f),
        0.080033f, Assets.LeftEye);
    PlaceSprite(Parts.RightEye, Parts.Sphere, FVector(-14.436693f, 46.730827f, 19.677765f), FRotator(0.f, 0.f, -10.000018f),
        0.080033f, Assets.RightEye);
    // The roll is kept as authored (396.67, not 36.67); the rotation it makes is the same.
    PlaceMesh(Parts.SphereSmall, Parts.Sphere, FVector::ZeroVector, FRotator(16.039503f, 141.281937f, 396.674591f), 1.24113f,
        Assets.SphereSmallMesh, Assets.SphereSmallMaterial);
    Parts.SphereSmall->SetCollisionProfileName("NoCollision");
    PlaceSprite(Parts.Mouth, Parts.Root, FVector(0.f, 52.176804f, -14.495804f), FRotator::ZeroRotator, 0.106884f, Assets.Mouth);
    // These values are scaled by the mouth's 0.106884. The scale comes out at about 1.69, and the
    // Y offset of -434.43 at about -46.43, which places the plane near 52.18 - 46.43 = 5.75 on the
    // root's Y axis. Changing the mouth's scale therefore moves and resizes the plane as well.
    PlaceMesh(Parts.Plane, Parts.Mouth, FVector(-0.008566f, -434.431519f, 99.671066f), FRotator(0.f, 0.f, 20.000101f),
        15.83383f, Assets.PlaneMesh, Assets.PlaneMaterial);
    Parts.Plane->SetCollisionProfileName("NoCollision");
}

void ArrangeSunFace(const FFaceParts& Parts, const FFaceAssets& Assets)
{
    // The roll tilts the whole face, because the features hang below the sphere. The eyes add
    // their own -10 about the same axis and end at about -30 degrees against the root.
    PlaceMesh(Parts.Sphere, Parts.Root, FVector::ZeroVector, FRotator(0.f, 0.f, -20.00006f), 1.f, Assets.SphereMesh, nullptr);
    Parts.Sphere->OverrideMaterials = {nullptr}; // one empty entry: the mesh's own material shows
    Parts.Sphere->SetCollisionProfileName("NoCollision");
    // Translucent surfaces with a higher priority are drawn later. The sphere, the small sphere
    // and the ring share 1, above the default of 0 that the sprites keep.
    Parts.Sphere->TranslucencySortPriority = 1;
    PlaceSprite(Parts.LeftEye, Parts.Sphere, FVector(18.83725f, 46.73084f, 19.67776f), FRotator(0.f, 0.f, -10.00007f),
        0.080033f, Assets.LeftEye);
    PlaceSprite(Parts.RightEye, Parts.Sphere, FVector(-14.43669f, 46.73083f, 19.67776f), FRotator(0.f, 0.f, -10.00002f),
        0.080033f, Assets.RightEye);
    // The one face mesh that keeps the static mesh default collision.
    PlaceMesh(Parts.SphereSmall, Parts.Sphere, FVector::ZeroVector, FRotator::ZeroRotator, 1.24113f, Assets.SphereSmallMesh,
        Assets.SphereSmallMaterial);
    Parts.SphereSmall->TranslucencySortPriority = 1;
    PlaceSprite(Parts.Mouth, Parts.Sphere, FVector(0.f, 52.1768f, -14.4958f), FRotator::ZeroRotator, 0.106884f, Assets.Mouth);
    // A sun without a ring is complete at this point. For a ring, the mouth's scale of 0.106884
    // brings 18.71385 down to about 2.0 and the Y offset of -500.8 to about -53.5, so it sits
    // close to the sphere's centre: 52.18 - 53.53 = -1.35.
    if (!Parts.Plane)
        return;
    // Hangs under the mouth, so its offset and scale are taken in the mouth's scaled space.
    PlaceMesh(Parts.Plane, Parts.Mouth, FVector(-22.06303f, -500.8055f, 91.81837f), FRotator(0.f, 0.f, 110.0003f), 18.71385f,
        Assets.PlaneMesh, Assets.PlaneMaterial);
    Parts.Plane->SetCollisionProfileName("NoCollision");
    Parts.Plane->TranslucencySortPriority = 1;
}
