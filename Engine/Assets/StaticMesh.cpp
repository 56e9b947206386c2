/*
 * Builds meshes of simple parametric shapes, with normals, bounds and collision, from a recipe.
 * LoadRecipe reads the fields and drives the rest: BuildGeometry makes the mesh at its collision
 * size, the collision is fitted at that size, and the mesh is built again if the drawn size
 * differs. BuildGeometry gives FMeshBuilder either corner points or a surface function to sample
 * on a grid, and the builder winds every triangle by its vertex normals. Shapes are made around
 * the origin and shifted to their pivot at the end, while the bounds are taken.
 */
#include "Engine/Assets/StaticMesh.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Material.h"
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Object/Reflection.h"

#include <cmath>
#include <functional>

BEGIN_ENGINE_CLASS(UStaticMesh, "StaticMesh", "/Script/Engine", CLASS_None)
    UPROP(Segments, CPF_GroupClassDefault)
END_CLASS()

namespace
{
// Appends to the geometry it refers to and never clears it, so one shape can be put together from
// several grids and discs.
struct FMeshBuilder
{
    FMeshGeometry& Out;

    uint32 AddVertex(const FVector& Position, const FVector& Normal)
    {
        // Positions and normals grow in step, so one index serves both arrays.
        Out.Positions.Add(Position);
        Out.Normals.Add(Normal.GetSafeNormal());
        return static_cast<uint32>(Out.Positions.Num() - 1);
    }

    // Adds the triangle facing the side its vertices' normals point to; slivers at poles are dropped.
    void AddTriangle(uint32 A, uint32 B, uint32 C)
    {
        const FVector& PA = Out.Positions[A];
        const FVector Face = FVector::CrossProduct(Out.Positions[B] - PA, Out.Positions[C] - PA);
        // Face is as long as twice the triangle's area, so areas below 5e-6 are dropped. Their
        // vertices stay in the mesh and still count towards the bounds.
        if (Face.SizeSquared() < 1e-10f)
            return;
        // Callers need not care about winding: when the face points against its summed normals,
        // two corners are swapped. The normals must therefore be right before any triangle is
        // added.
        const FVector Average = Out.Normals[A] + Out.Normals[B] + Out.Normals[C];
        if (FVector::DotProduct(Face, Average) < 0.f)
            std::swap(B, C);
        Out.Indices.Add(A);
        Out.Indices.Add(B);
        Out.Indices.Add(C);
    }

    void AddQuad(uint32 A, uint32 B, uint32 C, uint32 D)
    {
        // The quad is split along A-C, so its corners must be passed in order around the edge, in
        // either direction.
        AddTriangle(A, B, C);
        AddTriangle(A, C, D);
    }

    // A surface over U (0..1, Columns steps) and V (0..1, Rows steps); U wraps when bWrapU.
    void AddGrid(int32 Columns, int32 Rows, const std::function<void(float, float, FVector&, FVector&)>& Surface)
    {
        // Indices count from here, since earlier parts of the shape may already be in the arrays.
        const uint32 First = static_cast<uint32>(Out.Positions.Num());
        // Both loops include their end value: 32 by 16 steps make 33 * 17 = 561 vertices. On a
        // closed surface the column at U = 1 lies on the one at U = 0 but has vertices of its own.
        for (int32 Row = 0; Row <= Rows; ++Row)
            for (int32 Column = 0; Column <= Columns; ++Column)
            {
                FVector P, N;
                Surface(static_cast<float>(Column) / Columns, static_cast<float>(Row) / Rows, P, N);
                AddVertex(P, N);
            }
        const uint32 Stride = static_cast<uint32>(Columns + 1);
        for (int32 Row = 0; Row < Rows; ++Row)
            for (int32 Column = 0; Column < Columns; ++Column)
            {
                // With 32 columns Stride is 33, so row 1, column 2 starts at First + 35 and its
                // quad is 35, 36, 69, 68.
                const uint32 A = First + Row * Stride + Column;
                AddQuad(A, A + 1, A + Stride + 1, A + Stride);
            }
    }

    // A flat disc or annulus perpendicular to Axis (0 X, 2 Z) at Height, facing Facing.
    void AddDisc(int32 Segments, int32 Axis, float Height, float OuterA, float OuterB, float InnerFraction, float Facing)
    {
        // A grid of one row, from the inner edge at V = 0 to the outer edge at V = 1. With
        // InnerFraction 0 the inner edge shrinks to the centre, and AddTriangle drops the empty
        // half of each quad.
        AddGrid(Segments, 1, [&](float U, float V, FVector& P, FVector& N) {
            const float Angle = U * 2.f * PI;
            const float Scale = InnerFraction + (1.f - InnerFraction) * V;
            const float A = std::cos(Angle) * OuterA * Scale, B = std::sin(Angle) * OuterB * Scale;
            P = Axis == 0 ? FVector(Height, A, B) : FVector(A, B, Height);
            N = Axis == 0 ? FVector(Facing, 0.f, 0.f) : FVector(0.f, 0.f, Facing);
        });
    }
};

// Smooth lumps for rocks: a few waves over the unit sphere with seeded phases.
float RockLump(const FVector& Dir, int32 Seed)
{
    // The generator restarts from Seed on every call, so all vertices of a rock see the same four
    // waves and the surface stays continuous.
    uint32 State = static_cast<uint32>(Seed) * 2654435761u + 12345u;
    auto Next = [&State] {
        State = State * 1664525u + 1013904223u;
        return static_cast<float>((State >> 8) & 0xFFFF) / 65535.f;
    };
    float Sum = 0.f;
    float Weight = 0.f;
    for (int32 Octave = 0; Octave < 4; ++Octave)
    {
        // Later waves are finer and weaker: frequencies 1.5, 3.2, 4.9 and 6.6 with amplitudes 1,
        // 1/2, 1/3 and 1/4.
        const float Frequency = 1.5f + Octave * 1.7f;
        const float Amplitude = 1.f / (1.f + Octave);
        const FVector Axis = FVector(Next() - 0.5f, Next() - 0.5f, Next() - 0.5f).GetSafeNormal();
        const float Phase = Next() * 2.f * PI;
        Sum += Amplitude * std::sin(Frequency * 3.f * FVector::DotProduct(Dir, Axis) + Phase)
            * std::cos(Frequency * 2.f * (Dir.X * Axis.Y - Dir.Y * Axis.X) + Phase * 0.5f);
        Weight += Amplitude;
    }
    // Each product of sine and cosine stays within -1..1, so dividing by the summed amplitudes
    // keeps the result there too.
    return Sum / Weight;
}

// Replaces each normal with the sum of the faces around its vertex. Cross products are left at
// full length, so large triangles weigh more than small ones. The result points outwards only
// because AddTriangle has already wound the faces that way.
void RecomputeNormals(FMeshGeometry& Geometry)
{
    TArray<FVector> Sum(Geometry.Positions.size(), FVector::ZeroVector);
    for (int32 I = 0; I + 2 < Geometry.Indices.Num(); I += 3)
    {
        const uint32 A = Geometry.Indices[I], B = Geometry.Indices[I + 1], C = Geometry.Indices[I + 2];
        const FVector Face = FVector::CrossProduct(Geometry.Positions[B] - Geometry.Positions[A],
            Geometry.Positions[C] - Geometry.Positions[A]);
        Sum[A] += Face;
        Sum[B] += Face;
        Sum[C] += Face;
    }
    // A vertex used by no triangle, as happens at the poles, has a zero sum and keeps the normal
    // it had.
    for (size_t I = 0; I < Sum.size(); ++I)
        if (!Sum[I].IsNearlyZero())
            Geometry.Normals[I] = Sum[I].GetSafeNormal();
}
} // namespace

// Replaces Geometry completely from the current shape, size, pivot and detail fields, so it must
// run again after any of them changes.
void UStaticMesh::BuildGeometry()
{
    Geometry = FMeshGeometry();
    FMeshBuilder Builder{Geometry};
    // Fewer than three steps around enclose no area, and fewer than two across would leave a
    // sphere with nothing but its poles. 32 segments give 32 by 16.
    const int32 Around = std::max(Segments, 3);
    const int32 Across = std::max(Segments / 2, 2);
    const FVector Half = Size * 0.5f;

    switch (Shape)
    {
    case EMeshShape::Sphere:
    case EMeshShape::Rock:
        Builder.AddGrid(Around, Across, [&](float U, float V, FVector& P, FVector& N) {
            // Theta runs from the +Z pole at V = 0 down to the -Z pole at V = 1, and Phi goes once
            // around Z.
            const float Theta = V * PI, Phi = U * 2.f * PI;
            const FVector Dir(std::sin(Theta) * std::cos(Phi), std::sin(Theta) * std::sin(Phi), std::cos(Theta));
            // RockLump stays within -1..1, so the radius varies by at most Roughness: 0.2 gives
            // 0.8 to 1.2 times the plain one. The recipe's limit of 0.9 keeps it above zero.
            const float Lump = Shape == EMeshShape::Rock ? 1.f + Roughness * RockLump(Dir, Seed) : 1.f;
            P = Dir * Half * Lump;
            // Dividing by the half size, not multiplying, gives the true normal of a stretched
            // sphere. With halves 100, 100, 50 the direction (0.7, 0, 0.7) gives (0.007, 0,
            // 0.014), leaning towards the flat side. The lower limit avoids dividing by zero on a
            // flat size.
            N = FVector(Dir.X / std::max(Half.X, 1e-3f), Dir.Y / std::max(Half.Y, 1e-3f), Dir.Z / std::max(Half.Z, 1e-3f));
        });
        break;
    case EMeshShape::Box:
        // Each of the six faces gets four vertices of its own, 24 in all, because corners shared
        // between faces could not hold separate normals and the edges would look rounded.
        for (int32 Axis = 0; Axis < 3; ++Axis)
            for (float Sign : {-1.f, 1.f})
            {
                // Indexing from &N.X treats the vector as three floats in a row, so FVector must
                // keep X, Y and Z together in that order.
                FVector N = FVector::ZeroVector;
                (&N.X)[Axis] = Sign;
                // The two axes that span the face: for Axis 2 (Z) they are 0 (X) and 1 (Y).
                const int32 AxisU = (Axis + 1) % 3, AxisV = (Axis + 2) % 3;
                uint32 Corner[4];
                const float Us[4] = {-1.f, 1.f, 1.f, -1.f}, Vs[4] = {-1.f, -1.f, 1.f, 1.f};
                for (int32 I = 0; I < 4; ++I)
                {
                    FVector P = FVector::ZeroVector;
                    (&P.X)[Axis] = Sign * (&Half.X)[Axis];
                    (&P.X)[AxisU] = Us[I] * (&Half.X)[AxisU];
                    (&P.X)[AxisV] = Vs[I] * (&Half.X)[AxisV];
                    Corner[I] = Builder.AddVertex(P, N);
                }
                Builder.AddQuad(Corner[0], Corner[1], Corner[2], Corner[3]);
            }
        break;
    case EMeshShape::Plane:
    {
        // Only the upward face is made, so the plane has no triangles for its underside.
        const uint32 A = Builder.AddVertex(FVector(-Half.X, -Half.Y, 0.f), FVector::UpVector);
        const uint32 B = Builder.AddVertex(FVector(Half.X, -Half.Y, 0.f), FVector::UpVector);
        const uint32 C = Builder.AddVertex(FVector(Half.X, Half.Y, 0.f), FVector::UpVector);
        const uint32 D = Builder.AddVertex(FVector(-Half.X, Half.Y, 0.f), FVector::UpVector);
        Builder.AddQuad(A, B, C, D);
        break;
    }
    case EMeshShape::Cylinder:
        // The wall and the caps share no vertices, which keeps the rim a hard edge.
        Builder.AddGrid(Around, 1, [&](float U, float V, FVector& P, FVector& N) {
            const float Angle = U * 2.f * PI;
            P = FVector(std::cos(Angle) * Half.X, std::sin(Angle) * Half.Y, (V * 2.f - 1.f) * Half.Z);
            N = FVector(std::cos(Angle), std::sin(Angle), 0.f);
        });
        Builder.AddDisc(Around, 2, Half.Z, Half.X, Half.Y, 0.f, 1.f);
        Builder.AddDisc(Around, 2, -Half.Z, Half.X, Half.Y, 0.f, -1.f);
        break;
    case EMeshShape::Cone:
    {
        // Tilts the side normals upwards to stand square on the slope. For a size of 100 each way
        // it is 50 / 100 = 0.5, and (1, 0, 0.5) is perpendicular to the side's direction (-50, 0,
        // 100).
        const float Slope = Half.X / std::max(Size.Z, 1e-3f);
        Builder.AddGrid(Around, 1, [&](float U, float V, FVector& P, FVector& N) {
            const float Angle = U * 2.f * PI;
            // The radius reaches 0 at the top, so only the base needs a disc.
            const float Scale = 1.f - V;
            P = FVector(std::cos(Angle) * Half.X * Scale, std::sin(Angle) * Half.Y * Scale, (V * 2.f - 1.f) * Half.Z);
            N = FVector(std::cos(Angle), std::sin(Angle), Slope);
        });
        Builder.AddDisc(Around, 2, -Half.Z, Half.X, Half.Y, 0.f, -1.f);
        break;
    }
    case EMeshShape::Tube:
    {
        // Spline meshes bend along X, so the tube gets rings along its length to bend with.
        constexpr int32 LengthSteps = 4;
        // Kept below 1 so that a wall remains between the inner and outer surface.
        const float Inner = std::clamp(InnerRadiusFraction, 0.f, 0.99f);
        // The first pass makes the outer wall; the second makes the bore, with Side turning its
        // normals towards the axis.
        for (float Side : {1.f, -1.f})
        {
            const float Scale = Side > 0.f ? 1.f : Inner;
            // A solid tube has no bore. The end discs get the same Inner, so at 0 they close
            // fully.
            if (Scale <= 0.f)
                continue;
            Builder.AddGrid(Around, LengthSteps, [&](float U, float V, FVector& P, FVector& N) {
                const float Angle = U * 2.f * PI;
                P = FVector((V * 2.f - 1.f) * Half.X, std::cos(Angle) * Half.Y * Scale, std::sin(Angle) * Half.Z * Scale);
                N = FVector(0.f, std::cos(Angle), std::sin(Angle)) * Side;
            });
        }
        Builder.AddDisc(Around, 0, Half.X, Half.Y, Half.Z, Inner, 1.f);
        Builder.AddDisc(Around, 0, -Half.X, Half.Y, Half.Z, Inner, -1.f);
        break;
    }
    case EMeshShape::Ring:
    {
        // The height sets the thickness, and the centre line is pulled in by as much so the ring
        // stays inside Size. A size of 100, 100, 20 gives a thickness radius of 10 around a circle
        // of 40, reaching 50.
        const float Minor = Half.Z;
        Builder.AddGrid(Around * 2, Across, [&](float U, float V, FVector& P, FVector& N) {
            const float Major = U * 2.f * PI, Tube = V * 2.f * PI;
            const FVector Out(std::cos(Major), std::sin(Major), 0.f);
            const FVector Radial(Out.X * std::cos(Tube), Out.Y * std::cos(Tube), std::sin(Tube));
            P = FVector(Out.X * (Half.X - Minor), Out.Y * (Half.Y - Minor), 0.f) + Radial * Minor;
            N = Radial;
        });
        break;
    }
    }
    // The rock was built with the normals of a smooth ellipsoid. Those were good enough to wind
    // the triangles but would hide the lumps in shading.
    if (Shape == EMeshShape::Rock)
        RecomputeNormals(Geometry);

    // Base pivot: the shape stands on the origin (a tube starts at it).
    FVector Offset = FVector::ZeroVector;
    // Half the height lifts the bottom to Z = 0. A tube moves along X instead, so it runs from 0
    // to Size.X.
    if (Pivot == EMeshPivot::Base)
        Offset = Shape == EMeshShape::Tube ? FVector(Half.X, 0.f, 0.f) : FVector(0.f, 0.f, Half.Z);
    // A plane is already flat at Z = 0, so lifting it by half of an unused height would leave it
    // floating.
    if (Shape == EMeshShape::Plane)
        Offset = FVector::ZeroVector;
    FVector Min(1e30f), Max(-1e30f);
    for (FVector& P : Geometry.Positions)
    {
        P += Offset;
        Min = FVector(std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z));
        Max = FVector(std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z));
    }
    // With no vertices the huge starting values would remain, so the bounds become zero instead.
    Geometry.BoundsMin = Geometry.Positions.IsEmpty() ? FVector::ZeroVector : Min;
    Geometry.BoundsMax = Geometry.Positions.IsEmpty() ? FVector::ZeroVector : Max;
}

// Works from Shape, Size and Pivot alone, without reading Geometry. Its centres must match the
// offsets BuildGeometry applies for the same pivot.
FMeshCollision UStaticMesh::MakeDefaultCollision() const
{
    FMeshCollision Result;
    const FVector Half = Size * 0.5f;
    const bool bBase = Pivot == EMeshPivot::Base;
    switch (Shape)
    {
    case EMeshShape::Sphere:
    case EMeshShape::Rock:
        Result.Kind = EMeshCollisionKind::Sphere;
        // The largest half extent, so a flattened sphere is enclosed rather than cut. A rock's
        // lumps are not counted.
        Result.Radius = std::max({Half.X, Half.Y, Half.Z});
        Result.Center = FVector(0.f, 0.f, bBase ? Half.Z : 0.f);
        break;
    case EMeshShape::Plane:
        Result.Kind = EMeshCollisionKind::Plane;
        Result.HalfExtent = FVector(Half.X, Half.Y, 0.f);
        break;
    case EMeshShape::Tube:
        Result.Kind = EMeshCollisionKind::Tube;
        Result.Radius = std::max(Half.Y, Half.Z);
        Result.Length = Size.X;
        // A tube's Center is the start of its axis, not its middle: X = 0 for a base pivot and
        // -Half.X for a centred one, with Length running on from there.
        Result.Center = FVector(bBase ? 0.f : -Half.X, 0.f, 0.f);
        break;
    case EMeshShape::Box:
    case EMeshShape::Cylinder:
    case EMeshShape::Cone:
    case EMeshShape::Ring:
        // These shapes get the box around them, which also covers the hole of a ring.
        Result.Kind = EMeshCollisionKind::Box;
        Result.HalfExtent = Half;
        Result.Center = FVector(0.f, 0.f, bBase ? Half.Z : 0.f);
        break;
    }
    return Result;
}

bool UStaticMesh::LoadRecipe(FAssetRecipe& Recipe)
{
    // The index is cast to EMeshShape, so the list must keep the enum's order. A missing shape
    // gives -1, which is no shape at all; the Ok() check below has to come before BuildGeometry
    // reads it.
    Shape = static_cast<EMeshShape>(Recipe.Choice("shape",
        {"sphere", "box", "plane", "cylinder", "tube", "cone", "ring", "rock"}, -1));
    if (!Recipe.Has("shape"))
        Recipe.Fail("shape", "is missing", "one of \"sphere\", \"box\", \"plane\", \"cylinder\", \"tube\", \"cone\", \"ring\", \"rock\"");
    Size = Recipe.Vector("size", FVector(100.f));
    if (Size.X < 0.f || Size.Y < 0.f || Size.Z < 0.f || Size.X > 1e6f || Size.Y > 1e6f || Size.Z > 1e6f)
        Recipe.Fail("size", "has a negative or huge edge", "sizes from 0 to 1000000 world units");
    Pivot = static_cast<EMeshPivot>(Recipe.Choice("pivot", {"center", "base"}, 0));
    // These fields fall back to the mesh's present values, while a missing size falls back to 100
    // each way.
    Segments = Recipe.Int("segments", Segments, 3, 256);
    InnerRadiusFraction = Recipe.Float("innerRadius", InnerRadiusFraction, 0.f, 0.99f);
    Roughness = Recipe.Float("roughness", Roughness, 0.f, 0.9f);
    Seed = Recipe.Int("seed", Seed);
    const int32 CollisionChoice = Recipe.Choice("collision", {"auto", "none", "sphere", "box", "plane", "tube"}, 0);
    // Size is borrowed for the collision pass below, so the drawn size is kept aside.
    const FVector DrawnSize = Size;
    const FVector CollisionSize = Recipe.Vector("collisionSize", Size);
    if (CollisionSize.X < 0.f || CollisionSize.Y < 0.f || CollisionSize.Z < 0.f || CollisionSize.X > 1e6f || CollisionSize.Y > 1e6f
        || CollisionSize.Z > 1e6f)
        Recipe.Fail("collisionSize", "has a negative or huge edge", "sizes from 0 to 1000000 world units");
    const std::string MaterialPath = Recipe.AssetPath("material");
    if (!Recipe.Ok())
        return false;

    // The collision is fitted to the shape at its collision size; the drawn geometry is built
    // afterwards at the drawn size, so a mesh may look larger than what it touches.
    Size = CollisionSize;
    // Needed here even if the mesh is built again later, because an explicit collision kind reads
    // these bounds. For a box of size 100 with a collision size of 80, the collision gets half
    // extents of 40 while the drawn box has 50.
    BuildGeometry();
    Collision = MakeDefaultCollision();
    if (CollisionChoice == 1)
        Collision = FMeshCollision();
    else if (CollisionChoice >= 2)
    {
        // An explicit kind fits itself to the mesh's bounds.
        const FVector Min = Geometry.BoundsMin, Max = Geometry.BoundsMax;
        const FVector Center = (Min + Max) * 0.5f, Half = (Max - Min) * 0.5f;
        Collision = FMeshCollision();
        // Index 1 was "none", so "sphere" (2) becomes kind 1 and "tube" (5) becomes kind 4. The
        // names must keep the order of EMeshCollisionKind.
        Collision.Kind = static_cast<EMeshCollisionKind>(CollisionChoice - 1);
        Collision.Center = Center;
        Collision.HalfExtent = Half;
        // Extent and radius are both filled in whatever the kind; the tests below then adjust a
        // plane or a tube.
        Collision.Radius = std::max({Half.X, Half.Y, Half.Z});
        if (Collision.Kind == EMeshCollisionKind::Plane)
            Collision.HalfExtent.Z = 0.f;
        if (Collision.Kind == EMeshCollisionKind::Tube)
        {
            // As in MakeDefaultCollision, a tube is anchored at its low X end. The bounds already
            // include the pivot, so no offset is added.
            Collision.Center = FVector(Min.X, Center.Y, Center.Z);
            Collision.Length = Max.X - Min.X;
            Collision.Radius = std::max(Half.Y, Half.Z);
        }
    }
    // With equal sizes the geometry from the collision pass is already the drawn one, and Size
    // already holds the right value.
    if (DrawnSize != CollisionSize)
    {
        Size = DrawnSize;
        BuildGeometry();
    }
    // A material is optional, but one that is named must load. By this point geometry and
    // collision have been replaced, so a failure here returns false with the new mesh in place.
    if (!MaterialPath.empty())
    {
        DefaultMaterial = LoadAsset<UMaterialInterface>(MaterialPath);
        if (!DefaultMaterial)
            Recipe.Fail("material", "value \"" + MaterialPath + "\" did not load as a material", "the path of a material recipe");
    }
    return Recipe.Ok();
}
