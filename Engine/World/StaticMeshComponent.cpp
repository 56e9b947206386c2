/*
 * Picks the material for each slot and turns the mesh's collision recipe into one world-space
 * shape. Both answers depend on the assigned mesh, so SetStaticMesh refreshes the physics state
 * after a swap. Overrides are stored apart from the mesh and survive a change of mesh.
 */
#include "Engine/World/StaticMeshComponent.h"

#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Core/Messages.h"
#include "Engine/Physics/CollisionShape.h"

BEGIN_ENGINE_CLASS(UStaticMeshComponent, "StaticMeshComponent", "/Script/Engine", CLASS_None)
    UPROP(StaticMesh, CPF_GroupPerInstance)
    UPROP(OverrideMaterials, CPF_GroupPerInstance)
    UFUNC(SetStaticMesh, FUNC_GroupCallable, "NewMesh")
    UFUNC(GetStaticMesh, FUNC_GroupPure)
END_CLASS()

UStaticMeshComponent::UStaticMeshComponent()
{
    BodyInstance = FCollisionSettings::FromProfile("BlockAllDynamic", false);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (StaticMesh.Get() == NewMesh)
        return false;
    StaticMesh = NewMesh;
    // Comes after the assignment, so a rebuild that asks for the collision geometry gets the new
    // mesh's shape.
    UpdatePhysicsState();
    return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
    // Three override slots with a mesh give max(3, 1) = 3; a mesh without overrides gives 1.
    return std::max(OverrideMaterials.Num(), StaticMesh ? 1 : 0);
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
    // A slot that exists but holds none falls through to the mesh, so slots added as padding by
    // SetMaterial do not hide the default material.
    if (OverrideMaterials.IsValidIndex(ElementIndex))
        if (UMaterialInterface* Override = OverrideMaterials[ElementIndex].Get())
            return Override;
    const UStaticMesh* Mesh = StaticMesh.Get();
    return Mesh && ElementIndex == 0 ? Mesh->DefaultMaterial : nullptr;
}

void UStaticMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0)
    {
        ScriptMessages().Error(FormatString("SetMaterial: material slot %d does not exist", ElementIndex));
        return;
    }
    // Setting slot 2 on an empty array makes three slots, with 0 and 1 left at none. The index is
    // widened before the addition, so the largest int32 does not overflow.
    if (ElementIndex >= OverrideMaterials.Num())
        OverrideMaterials.resize(size_t(ElementIndex) + 1);
    OverrideMaterials[ElementIndex] = Material;
}

void UStaticMeshComponent::GetCollisionGeometry(FCollisionGeometry& Out) const
{
    const UStaticMesh* Mesh = StaticMesh.Get();
    // Before the transform is worked out, which a mesh without collision does not need.
    if (!Mesh || Mesh->Collision.Kind == EMeshCollisionKind::None)
        return;
    const FTransform ToWorld = GetComponentTransform();
    const FVector Scale = ToWorld.GetScale3D();
    // A mirrored component has a negative scale, which would otherwise give negative radii and
    // extents.
    const FVector AbsScale(FMath::Abs(Scale.X), FMath::Abs(Scale.Y), FMath::Abs(Scale.Z));
    const FMeshCollision& C = Mesh->Collision;
    switch (C.Kind)
    {
    case EMeshCollisionKind::None: break;
    case EMeshCollisionKind::Sphere:
        // A sphere cannot stretch by axis, so the largest scale wins: radius 50 under scale (1, 2,
        // 3) becomes 150.
        Out.Shapes.Add(FCollisionShape::MakeSphere(
            ToWorld.TransformPosition(C.Center), C.Radius * FMath::Max(AbsScale.X, FMath::Max(AbsScale.Y, AbsScale.Z))));
        break;
    case EMeshCollisionKind::Box:
    case EMeshCollisionKind::Plane:
        Out.Shapes.Add(FCollisionShape::MakeBox(ToWorld.TransformPosition(C.Center), ToWorld.GetRotation(), C.HalfExtent * AbsScale));
        if (C.Kind == EMeshCollisionKind::Plane)
            Out.Shapes.Last().HalfExtent.Z = 0.f;
        break;
    case EMeshCollisionKind::Tube:
        // Center is one end of the tube, not its middle; the other end lies Length along local X.
        // The transform already scales that length, so only Y and Z affect the radius.
        Out.Shapes.Add(FCollisionShape::MakeCapsule(ToWorld.TransformPosition(C.Center),
            ToWorld.TransformPosition(C.Center + FVector(C.Length, 0.f, 0.f)), C.Radius * FMath::Max(AbsScale.Y, AbsScale.Z)));
        break;
    }
}
