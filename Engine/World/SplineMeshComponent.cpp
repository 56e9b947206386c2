/*
 * One Hermite segment's parameters are stored here and turned into a chain of world-space capsules
 * on request. The setters write their values first and then call OnParamsChanged, which asks the
 * physics scene to update this component if it is registered in a world that has one.
 * GetCollisionGeometry reads the current parameters, mesh collision and component transform
 * afresh, so it holds no cached shape that could go stale.
 */
#include "Engine/World/SplineMeshComponent.h"

#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Physics/CollisionShape.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/World.h"

BEGIN_STRUCT(FSplineMeshParams, "/Script/Engine", "SplineMeshParams")
    UFIELD(StartPos)
    UFIELD(StartTangent)
    UFIELD(EndPos)
    UFIELD(EndTangent)
    UFIELD(StartScale)
    UFIELD(EndScale)
END_STRUCT()

BEGIN_ENGINE_CLASS(USplineMeshComponent, "SplineMeshComponent", "/Script/Engine", 0)
    UPROP(SplineParams, CPF_GroupPerInstance)
    UFUNC(SetStartAndEnd, FUNC_GroupCallable, "StartPos", "StartTangent", "EndPos", "EndTangent", "bUpdateMesh")
    UFUNC(SetStartScale, FUNC_GroupCallable, "StartScale", "bUpdateMesh")
    UFUNC(SetEndScale, FUNC_GroupCallable, "EndScale", "bUpdateMesh")
    UFUNC(GetStartPosition, FUNC_GroupPure)
    UFUNC(GetEndPosition, FUNC_GroupPure)
    UFUNC(GetStartScale, FUNC_GroupPure)
    UFUNC(GetEndScale, FUNC_GroupPure)
END_CLASS()

USplineMeshComponent::USplineMeshComponent() = default;

void USplineMeshComponent::OnParamsChanged()
{
    // The collision is the segment's shape, so the scene must refit the body as it would after a move.
    if (IsRegistered())
        if (UWorld* World = GetWorld())
            if (FPhysicsScene* Scene = World->GetPhysicsScene())
                Scene->UpdatePrimitive(this);
}

void USplineMeshComponent::SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh)
{
    SplineParams.StartPos = StartPos;
    SplineParams.StartTangent = StartTangent;
    SplineParams.EndPos = EndPos;
    SplineParams.EndTangent = EndTangent;
    // One notification after all four writes keeps the scene from fitting a half-updated segment.
    OnParamsChanged();
}

void USplineMeshComponent::SetStartPosition(FVector StartPos, bool bUpdateMesh)
{
    SplineParams.StartPos = StartPos;
    OnParamsChanged();
}

void USplineMeshComponent::SetEndPosition(FVector EndPos, bool bUpdateMesh)
{
    SplineParams.EndPos = EndPos;
    OnParamsChanged();
}

void USplineMeshComponent::SetStartTangent(FVector StartTangent, bool bUpdateMesh)
{
    SplineParams.StartTangent = StartTangent;
    OnParamsChanged();
}

void USplineMeshComponent::SetEndTangent(FVector EndTangent, bool bUpdateMesh)
{
    SplineParams.EndTangent = EndTangent;
    OnParamsChanged();
}

void USplineMeshComponent::SetStartScale(FVector2D StartScale, bool bUpdateMesh)
{
    SplineParams.StartScale = StartScale;
    OnParamsChanged();
}

void USplineMeshComponent::SetEndScale(FVector2D EndScale, bool bUpdateMesh)
{
    SplineParams.EndScale = EndScale;
    OnParamsChanged();
}

FVector USplineMeshComponent::GetLocalPositionAt(float T) const
{
    const FSplineMeshParams& P = SplineParams;
    const float T2 = T * T, T3 = T2 * T;
    return P.StartPos * (2.f * T3 - 3.f * T2 + 1.f) + P.StartTangent * (T3 - 2.f * T2 + T) + P.EndPos * (-2.f * T3 + 3.f * T2) +
        P.EndTangent * (T3 - T2);
}

FVector USplineMeshComponent::GetLocalTangentAt(float T) const
{
    const FSplineMeshParams& P = SplineParams;
    const float T2 = T * T;
    // This is the derivative of GetLocalPositionAt, not a unit vector: it equals StartTangent at 0
    // and EndTangent at 1. The two formulas must be changed together.
    return P.StartPos * (6.f * T2 - 6.f * T) + P.StartTangent * (3.f * T2 - 4.f * T + 1.f) + P.EndPos * (-6.f * T2 + 6.f * T) +
        P.EndTangent * (3.f * T2 - 2.f * T);
}

void USplineMeshComponent::GetCollisionGeometry(FCollisionGeometry& OutGeometry) const
{
    const UStaticMesh* Mesh = GetStaticMesh();
    if (!Mesh)
        return;
    // The cross-section's radius in the mesh; a mesh that is not a tube is swept by its widest
    // half-extent across the segment, which is what bending it along X would cover.
    const FMeshCollision& Collision = Mesh->Collision;
    // The radius is in mesh units here; both the component's scale and the section scale are
    // applied later, per piece.
    float SectionRadius = 0.f;
    switch (Collision.Kind)
    {
    case EMeshCollisionKind::None: return;
    case EMeshCollisionKind::Tube:
    case EMeshCollisionKind::Sphere: SectionRadius = Collision.Radius; break;
    case EMeshCollisionKind::Box:
    case EMeshCollisionKind::Plane: SectionRadius = FMath::Max(Collision.HalfExtent.Y, Collision.HalfExtent.Z); break;
    }
    const FTransform ToWorld = GetComponentTransform();
    const FVector WorldScale = ToWorld.GetScale3D();
    // A capsule is round, so the larger of the two cross-section axes is used. X is left out
    // because it runs along the mesh's length, and the transformed end points already carry the
    // scale for the path.
    const float ComponentScale = FMath::Max(FMath::Abs(WorldScale.Y), FMath::Abs(WorldScale.Z));
    // The absolute value is taken after blending, so a scale going from 1 to -1 shrinks to 0
    // halfway and grows again.
    auto SectionScaleAt = [&](float T) {
        const FVector2D S = FMath::Lerp(SplineParams.StartScale, SplineParams.EndScale, T);
        return FMath::Max(FMath::Abs(S.X), FMath::Abs(S.Y));
    };
    FVector Previous = ToWorld.TransformPosition(GetLocalPositionAt(0.f));
    for (int32 I = 1; I <= CollisionPiecesPerSegment; ++I)
    {
        const float T0 = float(I - 1) / CollisionPiecesPerSegment, T1 = float(I) / CollisionPiecesPerSegment;
        const FVector Next = ToWorld.TransformPosition(GetLocalPositionAt(T1));
        // A capsule has one radius, so the wider end decides. The scale is blended linearly, so no
        // point inside the piece exceeds both ends. For section radius 10, component scale 3 and
        // section scales from 1 to 1.5, the first piece gets 10 * 3 * 1.125 = 33.75 and the last
        // 45.
        const float Radius = SectionRadius * ComponentScale * FMath::Max(SectionScaleAt(T0), SectionScaleAt(T1));
        OutGeometry.Shapes.Add(FCollisionShape::MakeCapsule(Previous, Next, Radius));
        // Reusing the end as the next start makes neighbouring capsules share a point, so the
        // chain has no gaps.
        Previous = Next;
    }
}
