// FSceneRenderer: draws a world through its player's camera, back to front.
//
// The view is the first player controller's camera (FSceneView projects). Every visible
// primitive of every live actor becomes one or more draw items with a view depth: static meshes
// by shape (spheres as shaded discs with a highlight, other shapes as their projected, lit
// triangles; translucent materials blended), flipbooks as textured quads in their component's XZ
// plane, particle systems as the soft discs their emitters evaluate to. Items are sorted far to
// near (the painter's algorithm) and poured into the FDrawBatcher, which keeps that order.
// Hidden components (ShouldRender false, which propagated visibility and hidden actors reach) and
// anything behind the camera are skipped before any geometry is built. Sorting by centre cannot
// hide what lies inside a body, so a particle sprite wholly inside an opaque round body (a ring
// marker passing through a planet) is not drawn: a depth buffer would have hidden it.
#pragma once

#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Platform/Platform.h"
#include "Engine/World/SceneView.h"
#include "Engine/Render/SphereGrid.h"

#include <utility>
#include <vector>

class FDrawBatcher;
class FTextureCache;
class UClass;
class UWorld;
class UStaticMeshComponent;
class UPaperFlipbookComponent;
class UParticleSystemComponent;
class USplineMeshComponent;

struct FSceneRenderStats
{
    int32 DrawnItems = 0;     // items that reached the batcher
    int32 SkippedHidden = 0;  // primitives not drawn because they are hidden
    int32 SkippedBehind = 0;  // primitives behind the camera
    int32 SkippedInside = 0;  // particle sprites hidden inside an opaque round body
};

class FSceneRenderer
{
public:
    explicit FSceneRenderer(FTextureCache& InTextures) : Textures(InTextures) {}

    // The player's view of World on a viewport of ViewportSize pixels.
    static FSceneView MakeView(const UWorld* World, FVector2D ViewportSize);

    FSceneRenderStats Render(const UWorld* World, const FSceneView& View, FDrawBatcher& Batcher);

    static constexpr float NearClip = 1.f; // world units in front of the camera

private:
    struct FItem
    {
        float Depth = 0.f;        // view-space distance along the camera's forward axis
        int32 Sequence = 0;       // submission order, for a stable tie
        FTextureHandle Texture;
        EPlatformBlend Blend = EPlatformBlend::Alpha;
        int32 FirstVertex = 0;
        int32 NumVertices = 0;
        int32 FirstIndex = 0;     // indices are relative to FirstVertex
        int32 NumIndices = 0;
    };

    // What a component's class makes it to the renderer, found once per class and frame.
    enum class EPrimitiveKind : uint8
    {
        None,       // not a primitive
        Spline,
        StaticMesh,
        Flipbook,
        Particles,
        Other,      // a primitive with nothing to draw
    };
    EPrimitiveKind KindOf(const UClass* Class);

    FItem& BeginItem(float Depth, FTextureHandle Texture, EPlatformBlend Blend);
    void EndItem(FItem& Item);
    void AddVertex(FVector2D Position, FColor Color, FVector2D UV = {0.5f, 0.5f});
    void AddTriangle(int32 A, int32 B, int32 C); // relative to the current item's first vertex
    void AddDisc(float Depth, FVector2D Center, float Radius, FColor CenterColor, FColor RimColor, EPlatformBlend Blend);

    bool AddStaticMesh(const UStaticMeshComponent& Component);
    bool AddSplineMesh(const USplineMeshComponent& Component);
    bool AddFlipbook(const UPaperFlipbookComponent& Component);
    bool AddParticles(const UParticleSystemComponent& Component, FSceneRenderStats& Stats);
    bool IsInsideRoundBody(const FVector& Point, float Radius) const;

    FTextureCache& Textures;
    const FSceneView* View = nullptr;
    FVector LightDirection = FVector(0.f, 0.f, 1.f); // unit, world space, towards the light
    FVector CameraLocation = FVector::ZeroVector;
    std::vector<FSphereGrid::FSphere> RoundBodies;            // opaque spheres of this frame
    FSphereGrid RoundBodyGrid;                                // RoundBodies, for the particles' test
    std::vector<const UParticleSystemComponent*> Particles;   // drawn once every body is known
    std::vector<std::pair<const UClass*, EPrimitiveKind>> KindByClass; // this frame's classes so far
    std::vector<FItem> Items;
    std::vector<FPlatformVertex> Vertices;
    std::vector<int32> Indices;
    int32 CurrentItemVertexBase = 0;
    std::vector<FVector> ScratchWorld;    // one mesh's positions in the world, reused from mesh to mesh
    std::vector<FVector> ScratchView;     // and in camera space
    std::vector<FVector2D> ScratchScreen; // and on the screen
    struct FMeshFace
    {
        float Depth;    // camera-space distance of its centre
        int32 Corners[3];
        float Shade;    // light on it, 0.4 .. 1
    };
    std::vector<FMeshFace> ScratchFaces;  // one mesh's faces turned to the camera, far first
    TArray<FParticleSprite> ScratchSprites; // one particle system's sprites, reused from system to system
};
