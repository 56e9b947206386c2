// earth: the face of a spitting planet.
//
// SpuckPlanet holds one as the child actor of its ChildActor component and calls Spit when it
// launches a projectile: the face shows its spit eyes and mouth for 1.0 s, then its idle face.
// At begin play it draws one of Mats for its planet sphere, so the planets of a level differ.
// It has no tick and its meshes take no collision.
#pragma once

#include "Engine/World/Actor.h"

class USceneComponent;
class UStaticMeshComponent;
class UPaperFlipbookComponent;
class UMaterialInterface;

class earth : public AActor
{
    DECLARE_CLASS(earth, AActor)

public:
    earth();

    TObjectPtr<UStaticMeshComponent> Plane;               // translucent plane under the mouth
    TObjectPtr<UStaticMeshComponent> sphere_small;        // the planet sphere; material drawn at begin play
    TObjectPtr<UPaperFlipbookComponent> righteye;         // eye
    TObjectPtr<UPaperFlipbookComponent> lefteye;          // eye
    TObjectPtr<UPaperFlipbookComponent> mouth_sprite;     // mouth
    TObjectPtr<UStaticMeshComponent> Sphere;              // the face's body; parent of the eyes
    TObjectPtr<USceneComponent> DefaultSceneRoot;         // root

    TArray<TObjectPtr<UMaterialInterface>> Mats;          // planet looks to draw from; mars, jupiter, merkur, planet_001

    void ReceiveBeginPlay() override;
    virtual void Spit();

    // Latent resume of the wait in Spit; entry point 1 restores the idle face.
    void ExecuteUbergraph_earth_1(int32 EntryPoint);

    // The entry of NumMats that the random integer RandomValue (0..32767) picks; 0 when there is none.
    static int32 MaterialIndexFor(int32 RandomValue, int32 NumMats);

private:
    static void InitClass(UClass* Class);
    void ShowIdleFace();
};
