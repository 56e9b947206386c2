// The player controller's cursor traces, kept with the other traces.
#include "Engine/Core/Messages.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/SceneView.h"
#include "Engine/World/World.h"

namespace
{
// How far a cursor trace reaches, world units: well past the far side of any board.
constexpr float HitResultTraceDistance = 100000.f;
} // namespace

bool APlayerController::GetHitResultUnderCursorByChannel(ETraceTypeQuery TraceChannel, bool bTraceComplex, FHitResult& HitResult) const
{
    HitResult = FHitResult{};
    UWorld* World = GetWorld();
    FPhysicsScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    if (!Scene)
        return false;
    ECollisionChannel Channel;
    if (!ConvertToCollisionChannel(TraceChannel, Channel))
    {
        EngineLog().Write("Collision", FormatString("GetHitResultUnderCursorByChannel: TraceTypeQuery%d is not mapped to a channel in %s",
            int32(TraceChannel) + 1, FCollisionConfig::ProjectFilePath().c_str()));
        return false;
    }
    // A cursor the engine has not placed yet, or one outside the viewport, is over nothing.
    const FWorldViewportState& Viewport = World->ViewportState;
    const FVector2D Cursor = Viewport.CursorPosition;
    if (!Viewport.bHasCursor || Cursor.X < 0.f || Cursor.Y < 0.f || Cursor.X > Viewport.ViewportSize.X || Cursor.Y > Viewport.ViewportSize.Y)
        return false;

    FMinimalViewInfo View;
    GetCameraView(View);
    const FSceneView SceneView(View, Viewport.ViewportSize);
    FVector Origin, Direction;
    SceneView.DeprojectScreenToWorld(Cursor, Origin, Direction);

    FCollisionQueryParams Params;
    Params.bTraceComplex = bTraceComplex;
    return Scene->LineTraceSingleByChannel(HitResult, Origin, Origin + Direction * HitResultTraceDistance, Channel, Params);
}
