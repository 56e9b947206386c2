// sun_BP: the living face of the sun.
//
// A fixed tree of meshes and flipbooks with no logic of its own. The Sun holds it as the child
// actor of its ChildActor component and hides it at the win, when sun_sad_BP takes its place.
#pragma once

#include "Engine/World/Actor.h"

class USceneComponent;
class UStaticMeshComponent;
class UPaperFlipbookComponent;

class sun_BP : public AActor
{
    DECLARE_CLASS(sun_BP, AActor)

public:
    sun_BP();

    TObjectPtr<UPaperFlipbookComponent> mouth_sprite;     // idle mouth
    TObjectPtr<UStaticMeshComponent> Plane;               // the ring around the face, under the mouth
    TObjectPtr<UStaticMeshComponent> sphere_small;        // carries the sun's material
    TObjectPtr<UPaperFlipbookComponent> PaperFlipbook1;   // eye; same flipbook as the other
    TObjectPtr<UPaperFlipbookComponent> PaperFlipbook;    // eye
    TObjectPtr<UStaticMeshComponent> Sphere;              // the face's body; parent of the features
    TObjectPtr<USceneComponent> DefaultSceneRoot;         // root

private:
    static void InitClass(UClass* Class);
};
