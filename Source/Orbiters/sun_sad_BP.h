// sun_sad_BP: the dead face of the sun.
//
// The living face's tree without its ring, with sad eyes, mouth and material. The Sun holds it,
// hidden, as the child actor of its DeadSun component and shows it in KillSun.
#pragma once

#include "Engine/World/Actor.h"

class USceneComponent;
class UStaticMeshComponent;
class UPaperFlipbookComponent;

class sun_sad_BP : public AActor
{
    DECLARE_CLASS(sun_sad_BP, AActor)

public:
    sun_sad_BP();

    TObjectPtr<UPaperFlipbookComponent> mouth_sprite;     // sad mouth
    TObjectPtr<UStaticMeshComponent> sphere_small;        // carries the dead sun's material
    TObjectPtr<UPaperFlipbookComponent> PaperFlipbook1;   // right sad eye
    TObjectPtr<UPaperFlipbookComponent> PaperFlipbook;    // left sad eye
    TObjectPtr<UStaticMeshComponent> Sphere;              // the face's body; parent of the features
    TObjectPtr<USceneComponent> DefaultSceneRoot;         // root

private:
    static void InitClass(UClass* Class);
};
