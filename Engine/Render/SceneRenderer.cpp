/*
 * Turns the world's visible components into flat, depth-sorted screen triangles, with no depth
 * buffer involved. Render walks the actors, and the Add methods project each component and append
 * its triangles to shared vertex and index arrays, with an item recording the range and depth.
 * Particles wait until the walk is over, because they are tested against the round bodies it
 * collects. The items are then sorted from far to near and copied into the batcher. The Add
 * methods read the view, light and camera that Render sets, so they work only during a Render
 * call.
 */
#include "Engine/Render/SceneRenderer.h"

#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Object/Cast.h"
#include "Engine/Render/DrawBatcher.h"
#include "Engine/Render/ScreenColor.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/World/Actor.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Engine/World/SplineMeshComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Engine/World/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace
{
// Discs get fewer segments as they shrink: a marker a few pixels wide needs no 24-gon.
constexpr int32 MinDiscSegments = 8;
// Also sizes the arrays in FDiscShape and the table in DiscShape, so no disc may have more
// segments than this.
constexpr int32 MaxDiscSegments = 24;

// The product is cut to a whole number and then clamped: a radius of 10 pixels gives 6 and so 8
// segments, 30 gives 18, and 100 gives 60 and so 24.
int32 DiscSegments(float RadiusPixels)
{
    return std::clamp(static_cast<int32>(RadiusPixels * 0.6f), MinDiscSegments, MaxDiscSegments);
}

// A disc of some segment count: its rim directions and its fan's triangles, which every disc of
// that count shares. Worked out once, with the very expressions a disc would use, so the drawn
// vertices stay the same to the bit.
struct FDiscShape
{
    // Only the first entries, as many as the shape has segments, are filled; the rest stay zero.
    float Cos[MaxDiscSegments];
    float Sin[MaxDiscSegments];
    int32 Indices[3 * MaxDiscSegments]; // relative to the centre vertex
};

// The table is built on the first call and indexed by the segment count itself. Segments must lie
// between MinDiscSegments and MaxDiscSegments: smaller entries exist but are all zero, and larger
// ones do not exist. The clamp in DiscSegments keeps AddDisc within that range.
const FDiscShape& DiscShape(int32 Segments)
{
    static const auto Shapes = [] {
        std::array<FDiscShape, MaxDiscSegments + 1> Out{};
        for (int32 Count = MinDiscSegments; Count <= MaxDiscSegments; ++Count)
        {
            FDiscShape& Shape = Out[static_cast<size_t>(Count)];
            const float Step = 2.f * std::numbers::pi_v<float> / static_cast<float>(Count);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                const float Angle = Step * static_cast<float>(Index);
                Shape.Cos[Index] = std::cos(Angle);
                Shape.Sin[Index] = std::sin(Angle);
                Shape.Indices[3 * Index] = 0;
                Shape.Indices[3 * Index + 1] = 1 + Index;
                // The last triangle returns to the first rim vertex: for 8 segments it is 0, 8, 1.
                Shape.Indices[3 * Index + 2] = 1 + (Index + 1) % Count;
            }
        }
        return Out;
    }();
    return Shapes[static_cast<size_t>(Segments)];
}

// Alpha replaces the colour's own alpha and is not multiplied by Factor. With a Factor of 1 the
// call therefore only swaps the alpha.
FLinearColor Scale(const FLinearColor& C, float Factor, float Alpha)
{
    return {C.R * Factor, C.G * Factor, C.B * Factor, Alpha};
}

// Keeps the alpha of C. The sums are not clamped here, so a channel may exceed 1.
FLinearColor Add(const FLinearColor& C, const FLinearColor& Light)
{
    return {C.R + Light.R, C.G + Light.G, C.B + Light.B, C.A};
}

// The absolute values make a mirrored, negative scale count by its size.
float MaxAbs(const FVector& V)
{
    return std::max({std::abs(V.X), std::abs(V.Y), std::abs(V.Z)});
}

// These shapes are drawn as shaded discs and not from their triangles.
bool IsRound(EMeshShape Shape)
{
    return Shape == EMeshShape::Sphere || Shape == EMeshShape::Rock;
}
}

// Without a world or a player controller, the view is made from the default FMinimalViewInfo.
FSceneView FSceneRenderer::MakeView(const UWorld* World, FVector2D ViewportSize)
{
    FMinimalViewInfo Info;
    if (World)
    {
        if (const APlayerController* Controller = World->GetFirstPlayerController())
        {
            Controller->GetCameraView(Info);
        }
    }
    return FSceneView(Info, ViewportSize);
}

// Looks the class up in a short list and tests its ancestry only the first time it is met in a
// frame. The first matching test wins, so a class that passes both the spline and the static mesh
// test is a spline. None means the object is no primitive and is ignored, while Other is a
// primitive with no drawing of its own that still counts as hidden when it should not render.
FSceneRenderer::EPrimitiveKind FSceneRenderer::KindOf(const UClass* Class)
{
    for (const auto& [Known, Kind] : KindByClass)
        if (Known == Class)
            return Kind;
    // The same tests in the same order as a cast of each component would make them.
    EPrimitiveKind Kind = EPrimitiveKind::None;
    if (!Class || !Class->IsChildOf(UPrimitiveComponent::StaticClass()))
        Kind = EPrimitiveKind::None;
    else if (Class->IsChildOf(USplineMeshComponent::StaticClass()))
        Kind = EPrimitiveKind::Spline;
    else if (Class->IsChildOf(UStaticMeshComponent::StaticClass()))
        Kind = EPrimitiveKind::StaticMesh;
    else if (Class->IsChildOf(UPaperFlipbookComponent::StaticClass()))
        Kind = EPrimitiveKind::Flipbook;
    else if (Class->IsChildOf(UParticleSystemComponent::StaticClass()))
        Kind = EPrimitiveKind::Particles;
    else
        Kind = EPrimitiveKind::Other;
    KindByClass.emplace_back(Class, Kind);
    return Kind;
}

// Opens an item at the current end of the vertex and index arrays. Items must not overlap:
// everything appended before EndItem belongs to this one. The returned reference points into
// Items, so the next BeginItem may invalidate it.
FSceneRenderer::FItem& FSceneRenderer::BeginItem(float Depth, FTextureHandle Texture, EPlatformBlend Blend)
{
    FItem& Item = Items.emplace_back();
    Item.Depth = Depth;
    Item.Sequence = static_cast<int32>(Items.size());
    Item.Texture = Texture;
    Item.Blend = Blend;
    Item.FirstVertex = static_cast<int32>(Vertices.size());
    Item.FirstIndex = static_cast<int32>(Indices.size());
    CurrentItemVertexBase = Item.FirstVertex;
    return Item;
}

// The item owns whatever was appended since BeginItem: if the vertex array grew from 40 to 44, it
// has 4 vertices.
void FSceneRenderer::EndItem(FItem& Item)
{
    Item.NumVertices = static_cast<int32>(Vertices.size()) - Item.FirstVertex;
    Item.NumIndices = static_cast<int32>(Indices.size()) - Item.FirstIndex;
}

void FSceneRenderer::AddVertex(FVector2D Position, FColor Color, FVector2D UV)
{
    Vertices.push_back({Position, Color, UV});
}

// The indices count from the item's first vertex, not from the start of the shared array, because
// the batcher's AddMesh adds its own base to them later.
void FSceneRenderer::AddTriangle(int32 A, int32 B, int32 C)
{
    Indices.push_back(A);
    Indices.push_back(B);
    Indices.push_back(C);
}

// Adds a disc as an item of its own, so that it sorts by its own depth. Radius is in pixels and
// also sets the number of segments.
void FSceneRenderer::AddDisc(float Depth, FVector2D Center, float Radius, FColor CenterColor, FColor RimColor, EPlatformBlend Blend)
{
    const int32 Segments = DiscSegments(Radius);
    const FDiscShape& Shape = DiscShape(Segments);
    FItem& Item = BeginItem(Depth, {}, Blend);
    const size_t FirstVertex = Vertices.size();
    // One centre vertex plus one per segment, so 8 segments take 9 vertices. The array gets its
    // full size first, so the pointer taken next stays valid while it is filled.
    Vertices.resize(FirstVertex + 1 + static_cast<size_t>(Segments));
    FPlatformVertex* Out = Vertices.data() + FirstVertex;
    *Out++ = {Center, CenterColor, {0.5f, 0.5f}};
    for (int32 Index = 0; Index < Segments; ++Index)
        *Out++ = {{Center.X + Radius * Shape.Cos[Index], Center.Y + Radius * Shape.Sin[Index]}, RimColor, {0.5f, 0.5f}};
    // The shared indices can be copied unchanged, since the centre is the item's vertex 0.
    Indices.insert(Indices.end(), Shape.Indices, Shape.Indices + 3 * Segments);
    EndItem(Item);
}

// Collects, sorts and submits the scene of one frame. The item, vertex and scratch arrays are
// members that are cleared and refilled, so calls on one renderer must not overlap. The triangles
// are left in the batcher, and the caller decides when the last batch is flushed.
FSceneRenderStats FSceneRenderer::Render(const UWorld* World, const FSceneView& InView, FDrawBatcher& Batcher)
{
    FSceneRenderStats Stats;
    if (!World)
    {
        return Stats;
    }
    // Only borrowed: InView must live until this function returns, and the pointer is reset at the
    // end.
    View = &InView;
    KindByClass.clear(); // classes can come and go between frames; within one they stay
    Items.clear();
    RoundBodies.clear();
    Particles.clear();
    Vertices.clear();
    Indices.clear();
    CameraLocation = InView.GetViewInfo().Location;
    // The light sits above, a little left of and behind the camera, so faces turned to the player
    // are lit and spheres get their highlight towards the upper left.
    LightDirection = (InView.ViewToWorld(FVector(-1.f, -0.6f, 1.2f)) - InView.ViewToWorld(FVector::ZeroVector)).GetSafeNormal();

    for (const TObjectPtr<AActor>& ActorPtr : World->GetActors())
    {
        const AActor* Actor = ActorPtr.Get();
        if (!IsValid(Actor))
        {
            continue;
        }
        // The owned objects straight, not a copied component list: this walk meets every
        // component of the world each frame.
        for (const UObject* Owned : Actor->GetOwnedObjects())
        {
            const EPrimitiveKind Kind = Owned ? KindOf(Owned->GetClass()) : EPrimitiveKind::None;
            if (Kind == EPrimitiveKind::None)
            {
                continue;
            }
            // The cast holds because KindOf gives something other than None only to classes
            // derived from UPrimitiveComponent.
            if (!static_cast<const UPrimitiveComponent*>(Owned)->ShouldRender())
            {
                ++Stats.SkippedHidden;
                continue;
            }
            bool bInFront = true;
            switch (Kind)
            {
            case EPrimitiveKind::Spline:
                bInFront = AddSplineMesh(*static_cast<const USplineMeshComponent*>(Owned));
                break;
            case EPrimitiveKind::StaticMesh:
                bInFront = AddStaticMesh(*static_cast<const UStaticMeshComponent*>(Owned));
                break;
            case EPrimitiveKind::Flipbook:
                bInFront = AddFlipbook(*static_cast<const UPaperFlipbookComponent*>(Owned));
                break;
            case EPrimitiveKind::Particles:
                // Put off until every actor has been visited, since a round body that hides some
                // of these particles may belong to a later actor.
                Particles.push_back(static_cast<const UParticleSystemComponent*>(Owned));
                break;
            case EPrimitiveKind::None:
            case EPrimitiveKind::Other:
                break;
            }
            // The Add methods also return true when there is nothing to draw, such as a missing
            // mesh, so those cases do not count as behind.
            Stats.SkippedBehind += bInFront ? 0 : 1;
        }
    }
    // Must come after the walk, which fills RoundBodies, and before AddParticles, which queries
    // the grid.
    RoundBodyGrid.Build(RoundBodies);
    for (const UParticleSystemComponent* System : Particles)
    {
        Stats.SkippedBehind += AddParticles(*System, Stats) ? 0 : 1;
    }

    // Far items are painted first so that nearer ones cover them. The stable sort keeps items of
    // equal depth in the order they were added. Items hold offsets and not pointers, so they can
    // be moved while the vertex data stays in place.
    std::stable_sort(Items.begin(), Items.end(), [](const FItem& A, const FItem& B) { return A.Depth > B.Depth; });
    for (const FItem& Item : Items)
    {
        // A mesh whose faces all point away from the camera leaves an item without triangles.
        if (Item.NumIndices == 0)
        {
            continue;
        }
        // The batcher copies both ranges and joins them to the batch before when texture and blend
        // match, so the number of draw calls depends on the sorted order.
        Batcher.AddMesh(Item.Texture, Item.Blend, std::span(Vertices).subspan(static_cast<size_t>(Item.FirstVertex), static_cast<size_t>(Item.NumVertices)),
                        std::span(Indices).subspan(static_cast<size_t>(Item.FirstIndex), static_cast<size_t>(Item.NumIndices)));
        ++Stats.DrawnItems;
    }
    View = nullptr;
    return Stats;
}

// Draws round shapes as a disc with a highlight and other shapes from their own triangles. It
// returns false only when the mesh comes too close to the camera or lies behind it; nothing is
// clipped, so such a mesh is left out whole.
bool FSceneRenderer::AddStaticMesh(const UStaticMeshComponent& Component)
{
    const UStaticMesh* Mesh = Component.GetStaticMesh();
    if (!Mesh || Mesh->Geometry.Positions.IsEmpty())
    {
        return true;
    }
    const UMaterialInterface* Material = Component.GetMaterial(0);
    const FMaterialParameters Look = Material ? Material->GetParameters() : FMaterialParameters();
    // Opacity counts only for translucent materials; an opaque one is drawn solid whatever its
    // opacity says.
    const float Alpha = Look.bTranslucent ? std::clamp(Look.Opacity, 0.f, 1.f) : 1.f;
    if (Alpha <= 0.f)
    {
        return true;
    }
    const FTransform Transform = Component.GetComponentTransform();
    const FMeshGeometry& Geometry = Mesh->Geometry;

    if (IsRound(Mesh->Shape))
    {
        const FVector Center = Transform.TransformPosition((Geometry.BoundsMin + Geometry.BoundsMax) * 0.5f);
        // Half the largest scaled extent: bounds of 100 x 80 x 60 with a scale of (1, 2, 1) become
        // 100 x 160 x 60 and give a radius of 80.
        const float Radius = 0.5f * MaxAbs((Geometry.BoundsMax - Geometry.BoundsMin) * Transform.GetScale3D());
        // Only opaque bodies hide particles. This comes before the near test, so a body too close
        // to be drawn still hides the particles inside it.
        if (Alpha >= 1.f)
        {
            RoundBodies.push_back({Center, Radius});
        }
        const FVector ViewCenter = View->WorldToView(Center);
        // The whole sphere must lie beyond the near plane, not just its centre. This also keeps
        // the depth that divides the radius below from falling under NearClip.
        if (ViewCenter.X < NearClip + Radius)
        {
            return false;
        }
        FVector2D Screen;
        View->ProjectWorldToScreen(Center, Screen);
        // Perspective scaling: a radius of 50 at depth 500 with a focal length of 800 gives 80
        // pixels.
        const float RadiusPixels = Radius * View->GetFocalLength() / ViewCenter.X;
        const FLinearColor Lit = Look.bUnlit ? Look.BaseColor : Add(Scale(Look.BaseColor, 1.f, Alpha), Look.Emissive);
        // The rim gets 45 percent of the base colour, and the blend from centre to rim makes the
        // disc look round. An unlit material has the same colour in both places and so gives a
        // flat disc.
        const FLinearColor Rim = Look.bUnlit ? Look.BaseColor : Add(Scale(Look.BaseColor, 0.45f, Alpha), Look.Emissive);
        AddDisc(ViewCenter.X, Screen, RadiusPixels, ToScreenColor(Scale(Lit, 1.f, Alpha)), ToScreenColor(Scale(Rim, 1.f, Alpha)),
                EPlatformBlend::Alpha);
        if (!Look.bUnlit)
        {
            // The highlight: a soft white spot towards the light, on top of the body.
            const FVector2D Offset(-0.35f * RadiusPixels, -0.35f * RadiusPixels);
            // The slightly smaller depth sorts the highlight after its body. Where a float is too
            // coarse to hold the 0.01, the depths are equal and the stable sort still keeps this
            // order, because the body was added first. The spot stays within the body: its centre
            // is about 0.495 radii away and it reaches 0.45 further, 0.945 in all.
            AddDisc(ViewCenter.X - 0.01f, Screen + Offset, RadiusPixels * 0.45f, ToScreenColor({1.f, 1.f, 1.f, 0.35f * Alpha}),
                    ToScreenColor({1.f, 1.f, 1.f, 0.f}), EPlatformBlend::Alpha);
        }
        return true;
    }

    // Every other shape: its own triangles, lit per face, far faces first within the mesh.
    const int32 NumPositions = Geometry.Positions.Num();
    // Scratch members keep their capacity from mesh to mesh, so only the entries written for this
    // mesh mean anything.
    std::vector<FVector>& WorldPositions = ScratchWorld;
    std::vector<FVector>& ViewPositions = ScratchView;
    WorldPositions.resize(NumPositions);
    ViewPositions.resize(NumPositions);
    float NearestDepth = 1e30f;
    for (int32 Index = 0; Index < NumPositions; ++Index)
    {
        WorldPositions[Index] = Transform.TransformPosition(Geometry.Positions[Index]);
        ViewPositions[Index] = View->WorldToView(WorldPositions[Index]);
        NearestDepth = std::min(NearestDepth, ViewPositions[Index].X);
    }
    // A single vertex nearer than the near plane drops the whole mesh.
    if (NearestDepth < NearClip)
    {
        return false;
    }
    // A plane has no inside, so its back is drawn too; the other shapes show only the faces turned
    // to the camera.
    const bool bTwoSided = Mesh->Shape == EMeshShape::Plane;
    std::vector<FMeshFace>& Faces = ScratchFaces;
    Faces.clear();
    // Leftover indices that do not fill a triangle are ignored: 8 indices give 2 faces. Each index
    // must be below NumPositions, as it is used unchecked.
    for (int32 Index = 0; Index + 2 < Geometry.Indices.Num(); Index += 3)
    {
        const int32 A = static_cast<int32>(Geometry.Indices[Index]);
        const int32 B = static_cast<int32>(Geometry.Indices[Index + 1]);
        const int32 C = static_cast<int32>(Geometry.Indices[Index + 2]);
        // The winding of A, B and C decides which way the normal points, and with it which side of
        // a face is visible.
        FVector Normal = FVector::CrossProduct(WorldPositions[B] - WorldPositions[A], WorldPositions[C] - WorldPositions[A]).GetSafeNormal();
        // Tested in world space against the line to the camera. A face seen exactly edge-on gives
        // 0 and counts as turned away.
        const bool bFacing = FVector::DotProduct(Normal, CameraLocation - WorldPositions[A]) > 0.f;
        if (!bFacing)
        {
            if (!bTwoSided)
            {
                continue;
            }
            // The back of a plane is lit by the side the viewer sees.
            Normal = -Normal;
        }
        const float Diffuse = std::max(0.f, FVector::DotProduct(Normal, LightDirection));
        const float Depth = (ViewPositions[A].X + ViewPositions[B].X + ViewPositions[C].X) / 3.f;
        // The shade runs from 0.4 for a face turned away from the light to 1 for one facing it; a
        // Diffuse of 0.5 gives 0.7.
        Faces.push_back({Depth, {A, B, C}, 0.4f + 0.6f * Diffuse});
    }
    // Orders faces only within this mesh, by the mean depth of their corners.
    std::sort(Faces.begin(), Faces.end(), [](const FMeshFace& L, const FMeshFace& R) { return L.Depth > R.Depth; });

    // The mesh has one depth, that of its bounds' centre, so it is painted wholly before or wholly
    // after any other item.
    const FVector Center = Transform.TransformPosition((Geometry.BoundsMin + Geometry.BoundsMax) * 0.5f);
    FItem& Item = BeginItem(View->WorldToView(Center).X, {}, EPlatformBlend::Alpha);
    // Every position is in front of the near plane (checked above), so each projects.
    std::vector<FVector2D>& ScreenPositions = ScratchScreen;
    ScreenPositions.resize(NumPositions);
    for (int32 Index = 0; Index < NumPositions; ++Index)
        View->ProjectViewToScreen(ViewPositions[Index], ScreenPositions[Index]);
    // Neighbouring faces of flat sides share their light, so the last colour is kept.
    float LastShade = -1.f;
    FColor Color;
    const size_t FirstVertex = Vertices.size();
    const size_t FirstIndex = Indices.size();
    // Corners are not shared between faces, because each face has its own flat colour: 12 faces
    // take 36 vertices.
    Vertices.resize(FirstVertex + 3 * Faces.size());
    Indices.resize(FirstIndex + 3 * Faces.size());
    FPlatformVertex* OutVertex = Vertices.data() + FirstVertex;
    int32* OutIndex = Indices.data() + FirstIndex;
    // Works out to 0, as nothing was appended since BeginItem; the indices written below thus
    // count from the item's first vertex.
    int32 Next = static_cast<int32>(FirstVertex) - CurrentItemVertexBase;
    for (const FMeshFace& Face : Faces)
    {
        // LastShade starts at -1, outside the range of shades, so the first face always works out
        // a colour.
        if (Face.Shade != LastShade)
        {
            const FLinearColor Shaded = Look.bUnlit ? Look.BaseColor : Add(Scale(Look.BaseColor, Face.Shade, 1.f), Look.Emissive);
            Color = ToScreenColor(Scale(Shaded, 1.f, Alpha));
            LastShade = Face.Shade;
        }
        for (const int32 Corner : Face.Corners)
        {
            *OutVertex++ = {ScreenPositions[Corner], Color, {0.5f, 0.5f}};
            *OutIndex++ = Next++;
        }
    }
    EndItem(Item);
    return true;
}

// Returns false only when an end lies nearer than the near plane; a missing mesh or a band without
// direction counts as nothing to draw.
bool FSceneRenderer::AddSplineMesh(const USplineMeshComponent& Component)
{
    // A visible spline mesh is drawn as a flat band from its start to its end, as wide as the
    // mesh's cross-section; rings show themselves through markers, so this stays simple.
    const UStaticMesh* Mesh = Component.GetStaticMesh();
    if (!Mesh)
    {
        return true;
    }
    const FTransform Transform = Component.GetComponentTransform();
    const FVector Start = Transform.TransformPosition(Component.GetStartPosition());
    const FVector End = Transform.TransformPosition(Component.GetEndPosition());
    const FVector ViewStart = View->WorldToView(Start);
    const FVector ViewEnd = View->WorldToView(End);
    if (ViewStart.X < NearClip || ViewEnd.X < NearClip)
    {
        return false;
    }
    FVector2D A, B;
    View->ProjectWorldToScreen(Start, A);
    View->ProjectWorldToScreen(End, B);
    const FVector2D Along = (B - A).GetSafeNormal();
    // Seen end-on, both ends fall on the same pixel position and the band has no direction to be
    // widened across.
    if (Along.IsNearlyZero())
    {
        return true;
    }
    // Half the width in world units. Only the start scale is used, so the band does not taper.
    const float Width = 0.5f * Mesh->Size.Y * Component.GetStartScale().X * MaxAbs(Transform.GetScale3D());
    const float Depth = 0.5f * (ViewStart.X + ViewEnd.X);
    // Turning the direction by 90 degrees gives the side vector. Both ends use the middle depth: a
    // half width of 10 at depth 400 with a focal length of 800 gives 20 pixels on each side. The
    // minimum of 0.5 keeps a distant band one pixel wide.
    const FVector2D Side = FVector2D(-Along.Y, Along.X) * std::max(0.5f, Width * View->GetFocalLength() / Depth);
    const UMaterialInterface* Material = Component.GetMaterial(0);
    const FMaterialParameters Look = Material ? Material->GetParameters() : FMaterialParameters();
    const FColor Color = ToScreenColor(Add(Look.BaseColor, Look.Emissive));
    FItem& Item = BeginItem(Depth, {}, EPlatformBlend::Alpha);
    AddVertex(A + Side, Color);
    AddVertex(B + Side, Color);
    AddVertex(B - Side, Color);
    AddVertex(A - Side, Color);
    AddTriangle(0, 1, 2);
    AddTriangle(0, 2, 3);
    EndItem(Item);
    return true;
}

// Draws the frame for the current playback position as one textured quad. It returns false when
// any corner is too near or cannot be projected, and true when there is no frame or texture to
// show.
bool FSceneRenderer::AddFlipbook(const UPaperFlipbookComponent& Component)
{
    const UPaperFlipbook* Flipbook = Component.GetFlipbook();
    if (!Flipbook || Flipbook->GetNumFrames() == 0)
    {
        return true;
    }
    UTexture2D* Frame = Flipbook->GetFrameAtTime(Component.GetPlaybackPosition());
    const FTextureHandle Texture = Textures.Get(Frame);
    if (!Texture.IsValid())
    {
        return true;
    }
    const FVector2D Size = Flipbook->GetSpriteSize();
    const float HalfWidth = 0.5f * Size.X;
    const float HalfHeight = 0.5f * Size.Y;
    const FTransform Transform = Component.GetComponentTransform();
    // The sprite lies in the component's XZ plane, texture top row up, seen from +Y.
    const FVector Corners[4] = {{-HalfWidth, 0.f, HalfHeight}, {HalfWidth, 0.f, HalfHeight}, {HalfWidth, 0.f, -HalfHeight},
                                {-HalfWidth, 0.f, -HalfHeight}};
    static constexpr FVector2D UVs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    FVector2D Screen[4];
    for (int32 Corner = 0; Corner < 4; ++Corner)
    {
        const FVector World = Transform.TransformPosition(Corners[Corner]);
        if (View->WorldToView(World).X < NearClip || !View->ProjectWorldToScreen(World, Screen[Corner]))
        {
            return false;
        }
    }
    const FColor Tint = ToScreenColor(Component.SpriteColor);
    // The corners lie evenly around the component's origin, so its location is the centre of the
    // quad and gives a fair depth for the whole sprite.
    FItem& Item = BeginItem(View->WorldToView(Transform.GetLocation()).X, Texture, EPlatformBlend::Alpha);
    for (int32 Corner = 0; Corner < 4; ++Corner)
    {
        AddVertex(Screen[Corner], Tint, UVs[Corner]);
    }
    AddTriangle(0, 1, 2);
    AddTriangle(0, 2, 3);
    EndItem(Item);
    return true;
}

// Asks the grid that Render built from the opaque round bodies of this frame; true makes
// AddParticles leave the sprite out.
bool FSceneRenderer::IsInsideRoundBody(const FVector& Point, float Radius) const
{
    return RoundBodyGrid.HasRoomFor(Point, Radius);
}

// Adds each visible sprite as its own disc, so that particles of one system can sort in front of
// and behind other items. The result is false only when the system has sprites but each was too
// near, without size or fully transparent.
bool FSceneRenderer::AddParticles(const UParticleSystemComponent& Component, FSceneRenderStats& Stats)
{
    const UParticleSystem* System = Component.Template.Get();
    if (!System)
    {
        return true;
    }
    TArray<FParticleSprite>& Sprites = ScratchSprites;
    Sprites.clear();
    System->Evaluate(Component.GetAge(), Sprites);
    const FTransform Transform = Component.GetComponentTransform();
    // One factor for all directions, since a sprite is a round disc even under an uneven scale.
    const float SizeScale = MaxAbs(Transform.GetScale3D());
    bool bAnyInFront = Sprites.IsEmpty();
    for (const FParticleSprite& Sprite : Sprites)
    {
        const FVector World = Transform.TransformPosition(Sprite.Location);
        const FVector ViewPoint = View->WorldToView(World);
        if (ViewPoint.X < NearClip || Sprite.Size <= 0.f || Sprite.Color.A <= 0.f)
        {
            continue;
        }
        if (IsInsideRoundBody(World, 0.5f * Sprite.Size * SizeScale))
        {
            ++Stats.SkippedInside;
            // A sprite hidden in a body has its own count, so it must not make the system count as
            // behind as well.
            bAnyInFront = true;
            continue;
        }
        FVector2D Screen;
        View->ProjectWorldToScreen(World, Screen);
        const float Radius = 0.5f * Sprite.Size * SizeScale * View->GetFocalLength() / ViewPoint.X;
        const FVector2D Viewport = View->GetViewportSize();
        // Set before the screen test, so a system that is merely off-screen does not count as
        // behind.
        bAnyInFront = true;
        // Tests the square around the disc: with a radius of 5, a centre at X = -4 still reaches
        // the screen, while one at -6 does not.
        if (Screen.X + Radius < 0.f || Screen.Y + Radius < 0.f || Screen.X - Radius > Viewport.X || Screen.Y - Radius > Viewport.Y)
        {
            continue;
        }
        // A soft disc: full colour in the middle, fading to nothing at the rim.
        FLinearColor Rim = Sprite.Color;
        // Only the alpha changes; the rim keeps the sprite's colour, so the disc fades without
        // darkening.
        Rim.A = 0.f;
        // The minimum radius of 0.75 pixels keeps distant sparks from shrinking away.
        AddDisc(ViewPoint.X, Screen, std::max(Radius, 0.75f), ToScreenColor(Sprite.Color), ToScreenColor(Rim),
                Sprite.bAdditive ? EPlatformBlend::Additive : EPlatformBlend::Alpha);
    }
    return bAnyInFront;
}
