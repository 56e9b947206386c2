// UStaticMesh: a mesh made at load from a shape recipe, with the collision the physics scene uses.
//
// A recipe names a shape kind, a size in world units and a pivot; the mesh builds its triangles
// (positions and normals, in the mesh's own space with the pivot at the origin) for the renderer
// and one collision description for the physics scene, which places it with the component's
// transform. A recipe's collisionSize fits the collision to the same shape at another size, so a
// mesh can be drawn larger or smaller than what it touches. A tube lies along +X from its pivot,
// so a spline mesh stretches it from a segment's start (X = 0) to its end (X = length); every
// other shape is centred on Z = 0 (pivot centre) or stands on it (pivot base).
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Object/Object.h"

class UMaterialInterface;
class FAssetRecipe;

enum class EMeshShape : uint8
{
    Sphere,   // Size: diameters along X, Y, Z
    Box,      // Size: edge lengths
    Plane,    // Size: X and Y edge lengths; a single face looking up +Z
    Cylinder, // Size: diameters along X and Y, height along Z; capped
    Tube,     // Size: length along X, outer diameters along Y and Z; InnerRadiusFraction of that is hollow
    Cone,     // Size: base diameters along X and Y, height along Z (apex up)
    Ring,     // a torus in the XY plane; Size: outer diameters along X and Y, tube thickness along Z
    Rock,     // a lumpy sphere; Size as Sphere, Roughness and Seed shape the lumps
};

enum class EMeshPivot : uint8
{
    Center, // the origin is the middle of the shape
    Base,   // the origin is the bottom (Z) of the shape; for a tube, its start end (X = 0)
};

enum class EMeshCollisionKind : uint8
{
    None,   // the mesh never collides
    Sphere, // Center, Radius
    Box,    // Center, HalfExtent
    Plane,  // Center, HalfExtent with Z == 0: a box of no thickness
    Tube,   // a round tube from Center along +X for Length, Radius thick
};

// Collision in the mesh's own space; the physics scene applies the component's transform.
struct FMeshCollision
{
    EMeshCollisionKind Kind = EMeshCollisionKind::None;
    FVector Center = FVector::ZeroVector;     // sphere and box centre, tube start; world units from the pivot
    FVector HalfExtent = FVector::ZeroVector; // box and plane half size, world units
    float Radius = 0.f;                       // sphere and tube radius, world units
    float Length = 0.f;                       // tube length along +X, world units
};

// Triangles for drawing: three indices per triangle, ordered so cross(B - A, C - A) points outward.
struct FMeshGeometry
{
    TArray<FVector> Positions; // world units, mesh space
    TArray<FVector> Normals;   // unit length, one per position
    TArray<uint32> Indices;    // three per triangle
    FVector BoundsMin = FVector::ZeroVector;
    FVector BoundsMax = FVector::ZeroVector;

    int32 NumTriangles() const { return Indices.Num() / 3; }
};

class UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject)

    EMeshShape Shape = EMeshShape::Sphere;
    FVector Size = FVector(100.f);             // drawn size, world units; what each shape reads is listed above
    EMeshPivot Pivot = EMeshPivot::Center;
    int32 Segments = 24;                       // around the shape; rings across are half of it
    float InnerRadiusFraction = 0.8f;          // tube only: hollow part of the radius, 0..1
    float Roughness = 0.15f;                   // rock only: lump height as a fraction of the radius
    int32 Seed = 1;                            // rock only: which lumps
    FMeshCollision Collision;                  // what the physics scene uses for this mesh
    FMeshGeometry Geometry;                    // what the renderer draws
    UMaterialInterface* DefaultMaterial = nullptr; // slot 0 when a component overrides nothing; may be null

    // Rebuilds Geometry from Shape, Size, Pivot and the shape parameters.
    void BuildGeometry();
    // The collision a shape gets when the recipe does not say: its own kind, size and pivot.
    FMeshCollision MakeDefaultCollision() const;

    bool LoadRecipe(FAssetRecipe& Recipe);
};
