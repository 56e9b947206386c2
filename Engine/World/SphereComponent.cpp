/*
 * The sphere's radius is kept unscaled and combined with the world scale when collision geometry
 * is requested, so a change of scale needs no change to the stored radius.
 */
#include "Engine/World/SphereComponent.h"

#include "Engine/Physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

BEGIN_ENGINE_CLASS(USphereComponent, "SphereComponent", "/Script/Engine", CLASS_None)
    UPROP(SphereRadius, CPF_GroupPerInstance)
    UFUNC(SetSphereRadius, FUNC_GroupCallable, "InSphereRadius", "bUpdateOverlaps")
    UFUNC(GetScaledSphereRadius, FUNC_GroupPure)
    UFUNC(GetUnscaledSphereRadius, FUNC_GroupPure)
END_CLASS()

USphereComponent::USphereComponent()
{
    BodyInstance = FCollisionSettings::FromProfile("OverlapAllDynamic", true);
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    SphereRadius = InSphereRadius;
    // The new radius must be stored first, because the geometry is built from SphereRadius.
    UpdatePhysicsState();
}

float USphereComponent::GetScaledSphereRadius() const
{
    const FVector Scale = GetComponentScale();
    // Absolute values keep mirrored axes from giving a negative radius: 32 with scale (1, -2, 0.5)
    // gives 64.
    return SphereRadius * std::max({std::fabs(Scale.X), std::fabs(Scale.Y), std::fabs(Scale.Z)});
}

void USphereComponent::GetCollisionGeometry(FCollisionGeometry& Out) const
{
    Out.Shapes.Add(FCollisionShape::MakeSphere(GetComponentLocation(), GetScaledSphereRadius()));
}
