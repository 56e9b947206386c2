// RadialCoordinateUtility: slot arithmetic for the bodies and the projectile.
//
// It turns a slot (ring index, slice index) into a world position around a Sun and finds the
// point in front: where a projectile flies next, either by a forward line trace from a body
// (GetPointInFront) or by walking inward along a slice line over the Sun's occupancy test
// (GetPointInFrontCoords). The functions are static and keep no state; each takes a world
// context after its own inputs, which none of them reads.
#pragma once

#include "Engine/Framework/BlueprintFunctionLibrary.h"
#include "Engine/Core/Math/Vector.h"

class BaseOrbiter;
class SpitProjectile;
class Sun;

class RadialCoordinateUtility : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(RadialCoordinateUtility, UBlueprintFunctionLibrary)

public:
    static void GetPointInFront(BaseOrbiter* Orbiter, UObject* WorldContext, FVector& Position);
    static void GetPointInFront_Old(BaseOrbiter* Orbiter, UObject* WorldContext, FVector& Position);
    static void GetPointInFrontCoords(SpitProjectile* Context, int32 OrbitIndex, int32 SliceIndex, UObject* WorldContext,
        FVector& Position);
    static void GetPositionFromCoords(::Sun* Sun, int32 OrbitIndex, int32 SliceIndex, UObject* WorldContext, FVector& Position);

    // The world position of slot (OrbitIndex, SliceIndex) around a sun at Centre: ring 0 lies one
    // margin out, slice 0 straight ahead. The one formula behind every slot position, the sun's
    // own and the projectile's, so a body and the point aimed at it agree to the last bit.
    static FVector SlotPosition(const FVector& Centre, float OrbitMargin, int32 SliceAmount, int32 OrbitIndex, int32 SliceIndex);

private:
    static void InitClass(UClass* Class);
};
