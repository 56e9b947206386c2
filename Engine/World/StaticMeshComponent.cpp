#include "Engine/World/StaticMeshComponent.h"

#include "Engine/Core/Messages.h"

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
    UpdatePhysicsState();
    return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
    return std::max(OverrideMaterials.Num(), StaticMesh ? 1 : 0);
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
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
    if (ElementIndex >= OverrideMaterials.Num())
        OverrideMaterials.resize(size_t(ElementIndex) + 1);
    OverrideMaterials[ElementIndex] = Material;
}
