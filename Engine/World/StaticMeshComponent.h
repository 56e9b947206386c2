// UStaticMeshComponent: draws a static mesh and collides with the mesh's collision.
//
// Material slots: an override per slot (OverrideMaterials) wins over the mesh's own material;
// setting a slot to none restores the mesh's. The component blocks everything dynamic by default
// ("BlockAllDynamic"); the physics scene takes its shape from the mesh.
#pragma once

#include "Engine/Assets/Material.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/World/PrimitiveComponent.h"

class UStaticMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UStaticMeshComponent, UPrimitiveComponent)

public:
    UStaticMeshComponent();

    TObjectPtr<UStaticMesh> StaticMesh;                  // none draws nothing and collides with nothing
    TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials; // per slot; none keeps the mesh's material

    // False when the mesh is already that one.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh.Get(); }

    int32 GetNumMaterials() const override;
    // The slot's override, else the mesh's own material (slot 0), else none.
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    // A negative index is reported as a script error; slots past the end are added.
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    // The mesh recipe's collision shape under the component's transform; none without a mesh.
    void GetCollisionGeometry(FCollisionGeometry& Out) const override;
};
