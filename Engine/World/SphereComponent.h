// USphereComponent: an invisible sphere that overlaps or blocks, for touch tests and trace targets.
//
// Its radius is in the component's own space; the collision radius is the radius times the largest
// axis of the world scale. It overlaps everything dynamic by default ("OverlapAllDynamic") and
// generates overlap events.
#pragma once

#include "Engine/World/PrimitiveComponent.h"

class USphereComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(USphereComponent, UPrimitiveComponent)

public:
    USphereComponent();

    float SphereRadius = 32.f; // world units before scale

    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    float GetScaledSphereRadius() const;

    // One sphere at the component's location with the scaled radius.
    void GetCollisionGeometry(FCollisionGeometry& Out) const override;
};
