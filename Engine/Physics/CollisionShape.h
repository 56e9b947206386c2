// World-space collision shapes and the pure tests on them: ray casts and shape-shape overlap.
//
// Each primitive gives the physics scene a few of these (a sphere component a sphere, a mesh its
// recipe's sphere, box or plane, a spline mesh a chain of capsules); the scene runs every query
// through the functions below, which keep no state and are driven by tables in tests.
// A plane is a box of zero thickness, so it can be hit from either side and has edges.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Core/Math/Quat.h"
#include "Engine/Core/Math/Vector.h"

enum class ECollisionShapeKind : uint8
{
    Sphere,  // Center, Radius
    Capsule, // segment Center..End swept by Radius (a tube piece)
    Box,     // oriented box: Center, Rotation, HalfExtent (a plane has HalfExtent.Z == 0)
};

struct FCollisionShape
{
    ECollisionShapeKind Kind = ECollisionShapeKind::Sphere;
    FVector Center = FVector::ZeroVector;     // sphere and box centre, capsule start
    FVector End = FVector::ZeroVector;        // capsule end
    FQuat Rotation = FQuat::Identity;         // box orientation
    FVector HalfExtent = FVector::ZeroVector; // box half size along its own axes, world units
    float Radius = 0.f;                       // sphere and capsule radius, world units

    static FCollisionShape MakeSphere(const FVector& Center, float Radius);
    static FCollisionShape MakeCapsule(const FVector& Start, const FVector& End, float Radius);
    static FCollisionShape MakeBox(const FVector& Center, const FQuat& Rotation, const FVector& HalfExtent);
};

struct FBox3
{
    FVector Min = FVector::ZeroVector;
    FVector Max = FVector::ZeroVector;
    bool bValid = false;

    void Add(const FVector& P)
    {
        if (!bValid)
        {
            Min = Max = P;
            bValid = true;
            return;
        }
        Min = FVector(FMath::Min(Min.X, P.X), FMath::Min(Min.Y, P.Y), FMath::Min(Min.Z, P.Z));
        Max = FVector(FMath::Max(Max.X, P.X), FMath::Max(Max.Y, P.Y), FMath::Max(Max.Z, P.Z));
    }
    void Add(const FBox3& Other)
    {
        if (Other.bValid)
        {
            Add(Other.Min);
            Add(Other.Max);
        }
    }
    bool Intersects(const FBox3& O) const
    {
        return bValid && O.bValid && Min.X <= O.Max.X && O.Min.X <= Max.X && Min.Y <= O.Max.Y && O.Min.Y <= Max.Y &&
            Min.Z <= O.Max.Z && O.Min.Z <= Max.Z;
    }
};

// What a ray cast found on one shape.
struct FShapeHit
{
    float Time = 0.f;                    // fraction of the segment, 0..1
    FVector Normal = FVector::ZeroVector; // surface normal facing the ray's start
    bool bStartPenetrating = false;      // the segment starts inside the shape
};

// World bounds of a shape.
FBox3 GetShapeBounds(const FCollisionShape& Shape);

// The first point of the segment Start..End on the shape. A segment that starts inside reports
// Time 0 with bStartPenetrating and the normal opposite to the direction.
bool RaycastShape(const FCollisionShape& Shape, const FVector& Start, const FVector& End, FShapeHit& OutHit);

// Whether the shapes share a point (touching counts).
bool ShapesOverlap(const FCollisionShape& A, const FCollisionShape& B);

// Several shapes make one body (a tube is a chain of capsules).
struct FCollisionGeometry
{
    TArray<FCollisionShape> Shapes;

    FBox3 GetBounds() const;
    bool IsEmpty() const { return Shapes.IsEmpty(); }
};

bool GeometriesOverlap(const FCollisionGeometry& A, const FCollisionGeometry& B);
