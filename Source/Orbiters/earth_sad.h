// earth_sad: a sad planet face with the layout of earth.
//
// No game class creates it: level content places one, or names earth_sad_C as a child actor
// class, and calls Spit by name, which blanks its right eye for good.
#pragma once

#include "Engine/World/Actor.h"

class USceneComponent;
class UStaticMeshComponent;
class UPaperFlipbookComponent;

class earth_sad : public AActor
{
    DECLARE_CLASS(earth_sad, AActor)

public:
    earth_sad();

    TObjectPtr<UStaticMeshComponent> Plane;               // translucent plane under the mouth
    TObjectPtr<UStaticMeshComponent> sphere_small;        // the planet sphere, its mesh's own material
    TObjectPtr<UPaperFlipbookComponent> PaperFlipbook1;   // right sad eye; Spit empties it
    TObjectPtr<UPaperFlipbookComponent> lefteye;          // left sad eye
    TObjectPtr<UPaperFlipbookComponent> mouth_sprite;     // sad mouth
    TObjectPtr<UStaticMeshComponent> Sphere;              // the face's body; parent of the eyes
    TObjectPtr<USceneComponent> DefaultSceneRoot;         // root

    virtual void Spit();

private:
    static void InitClass(UClass* Class);
};
