// USplineMeshComponent: a static mesh bent along one Hermite segment, for pipes and rails.
//
// The mesh's +X axis is stretched from the segment's start to its end; its cross-section (Y, Z)
// is scaled from StartScale at the start to EndScale at the end. Positions and tangents are in the
// component's local space. Its collision is the mesh's cross-section swept along the segment: a
// short chain of capsules (GetCollisionGeometry) whose radius is the mesh's collision radius times
// the scale. Like every static mesh component it blocks everything dynamic unless told otherwise.
#pragma once

#include "Engine/Core/Math/Vector2D.h"
#include "Engine/World/StaticMeshComponent.h"

struct FSplineMeshParams
{
    FVector StartPos = FVector::ZeroVector;       // local space
    FVector StartTangent = FVector(100.f, 0, 0);  // local space, per unit of the segment parameter
    FVector EndPos = FVector(100.f, 0, 0);
    FVector EndTangent = FVector(100.f, 0, 0);
    FVector2D StartScale = FVector2D(1.f, 1.f);   // cross-section scale (Y, Z) at the start
    FVector2D EndScale = FVector2D(1.f, 1.f);     // and at the end
};
DECLARE_STRUCT(FSplineMeshParams)

class USplineMeshComponent : public UStaticMeshComponent
{
    DECLARE_CLASS(USplineMeshComponent, UStaticMeshComponent)
public:
    // Capsules a segment's collision is made of; a ring's 3.6-degree segments are nearly straight.
    static constexpr int32 CollisionPiecesPerSegment = 4;

    USplineMeshComponent();

    FSplineMeshParams SplineParams;

    // bUpdateMesh is accepted; shape and collision follow at once.
    void SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh = true);
    void SetStartPosition(FVector StartPos, bool bUpdateMesh = true);
    void SetEndPosition(FVector EndPos, bool bUpdateMesh = true);
    void SetStartTangent(FVector StartTangent, bool bUpdateMesh = true);
    void SetEndTangent(FVector EndTangent, bool bUpdateMesh = true);
    void SetStartScale(FVector2D StartScale, bool bUpdateMesh = true);
    void SetEndScale(FVector2D EndScale, bool bUpdateMesh = true);
    FVector GetStartPosition() const { return SplineParams.StartPos; }
    FVector GetEndPosition() const { return SplineParams.EndPos; }
    FVector GetStartTangent() const { return SplineParams.StartTangent; }
    FVector GetEndTangent() const { return SplineParams.EndTangent; }
    FVector2D GetStartScale() const { return SplineParams.StartScale; }
    FVector2D GetEndScale() const { return SplineParams.EndScale; }

    // Point and direction of the segment at Alpha (0..1), local space.
    FVector GetLocalPositionAt(float Alpha) const;
    FVector GetLocalTangentAt(float Alpha) const;

    // The world-space capsules of the swept cross-section, in place of the straight mesh's shape;
    // none without a mesh or collision.
    void GetCollisionGeometry(FCollisionGeometry& OutGeometry) const override;

private:
    void OnParamsChanged();
};
