// The pure shape tests every query is built from: ray casts and overlaps, as tables.
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Physics/CollisionShape.h"

#include <gtest/gtest.h>

namespace
{
// Every shape here is centred on the origin, so the expected numbers in both tables follow from
// the sizes alone. This one's surface lies 50 units out.
const FCollisionShape UnitSphere = FCollisionShape::MakeSphere(FVector(0, 0, 0), 50.f);
// The last vector holds half extents: the faces lie at X ±50, Y ±20 and Z ±10.
const FCollisionShape Box = FCollisionShape::MakeBox(FVector(0, 0, 0), FQuat::Identity, FVector(50, 20, 10));
// A 45 degree yaw puts the face normals on the XY diagonals and the vertical edges on the axes, 50
// * sqrt(2) = 70.71 units from the centre.
const FCollisionShape TurnedBox = FCollisionShape::MakeBox(FVector(0, 0, 0), FRotator(0, 45, 0).Quaternion(), FVector(50, 50, 50));
// Zero half height makes a flat sheet of 1000 by 1000 units, which queries must treat as having
// two sides and no volume.
const FCollisionShape Plane = FCollisionShape::MakeBox(FVector(0, 0, 0), FQuat::Identity, FVector(500, 500, 0));
// The radius extends past both segment ends, so the caps reach X = ±110.
const FCollisionShape Capsule = FCollisionShape::MakeCapsule(FVector(-100, 0, 0), FVector(100, 0, 0), 10.f);
} // namespace

TEST(CollisionShape, RaycastsFindTheFirstSurfacePoint)
{
    struct FCase
    {
        const char* What;
        FCollisionShape Shape;
        FVector Start, End;
        bool bHit;
        float Time;
        FVector Normal;
    };
    // Time is the fraction of the way from Start to End. The head-on ray meets the sphere at X =
    // -50, 50 units into 200, hence 0.25. The turned face satisfies X + Y = 70.71, so a ray at Y =
    // 10 meets it at X = 60.71. The capsule cap is met at X = 110, 90 units into 200, hence 0.45.
    const FCase Cases[] = {
        {"sphere head-on", UnitSphere, FVector(-100, 0, 0), FVector(100, 0, 0), true, 0.25f, FVector(-1, 0, 0)},
        {"sphere missed", UnitSphere, FVector(-100, 60, 0), FVector(100, 60, 0), false, 0, FVector()},
        {"sphere beyond the end", UnitSphere, FVector(-200, 0, 0), FVector(-100, 0, 0), false, 0, FVector()},
        {"box from above", Box, FVector(0, 0, 110), FVector(0, 0, -90), true, 0.5f, FVector(0, 0, 1)},
        {"box from the side", Box, FVector(0, -120, 0), FVector(0, 80, 0), true, 0.5f, FVector(0, -1, 0)},
        {"box just beside", Box, FVector(0, 21, 110), FVector(0, 21, -90), false, 0, FVector()},
        {"turned box face", TurnedBox, FVector(200, 10, 0), FVector(0, 10, 0), true, (200.f - 60.710678f) / 200.f, FVector(0.707107f, 0.707107f, 0)},
        {"plane from above", Plane, FVector(10, 20, 3500), FVector(10, 20, -3500), true, 0.5f, FVector(0, 0, 1)},
        {"plane from below", Plane, FVector(10, 20, -100), FVector(10, 20, 100), true, 0.5f, FVector(0, 0, -1)},
        {"plane past its edge", Plane, FVector(600, 0, 100), FVector(600, 0, -100), false, 0, FVector()},
        {"plane edge-on", Plane, FVector(-600, 0, 0), FVector(600, 0, 0), false, 0, FVector()},
        {"capsule body", Capsule, FVector(0, 0, 100), FVector(0, 0, -100), true, 0.45f, FVector(0, 0, 1)},
        {"capsule cap", Capsule, FVector(200, 0, 0), FVector(0, 0, 0), true, 0.45f, FVector(1, 0, 0)},
        {"capsule missed", Capsule, FVector(0, 11, 100), FVector(0, 11, -100), false, 0, FVector()},
    };
    for (const FCase& Case : Cases)
    {
        FShapeHit Hit;
        const bool bHit = RaycastShape(Case.Shape, Case.Start, Case.End, Hit);
        EXPECT_EQ(bHit, Case.bHit) << Case.What;
        // A wrong hit or miss has already been reported above, and a miss has no time or normal to
        // compare.
        if (!bHit || !Case.bHit)
            continue;
        EXPECT_NEAR(Hit.Time, Case.Time, 1e-4f) << Case.What;
        EXPECT_NEAR(Hit.Normal.X, Case.Normal.X, 1e-3f) << Case.What;
        EXPECT_NEAR(Hit.Normal.Y, Case.Normal.Y, 1e-3f) << Case.What;
        EXPECT_NEAR(Hit.Normal.Z, Case.Normal.Z, 1e-3f) << Case.What;
        // All rays in the table start outside their shape, so the flag must stay clear.
        EXPECT_FALSE(Hit.bStartPenetrating) << Case.What;
    }
}

TEST(CollisionShape, RayStartingInsideHitsAtOnce)
{
    FShapeHit Hit;
    // The start is 10 units from the centre of a sphere of radius 50. The hit is reported at the
    // start itself, not where the ray leaves at X = 50.
    ASSERT_TRUE(RaycastShape(UnitSphere, FVector(10, 0, 0), FVector(300, 0, 0), Hit));
    EXPECT_EQ(Hit.Time, 0.f);
    EXPECT_TRUE(Hit.bStartPenetrating);
}

TEST(CollisionShape, OverlapsBetweenEveryPairOfKinds)
{
    auto Sphere = [](FVector C, float R) { return FCollisionShape::MakeSphere(C, R); };
    struct FCase
    {
        const char* What;
        FCollisionShape A, B;
        bool bOverlap;
    };
    // Pairs sit just inside or outside the limit. Touching counts as overlap: 100 units apart
    // equals 50 + 50. At the box corner (50, 20) the sphere is 7.07 away with radius 8, and then
    // 11.3 away. The crossing capsules are 15 apart against radii of 10 + 6, and the passing ones
    // 17. The turned box reaches X = 70.71, so a box starting at 65 meets it and one starting at
    // 80 does not.
    const FCase Cases[] = {
        {"spheres touching", Sphere(FVector(0, 0, 0), 50), Sphere(FVector(100, 0, 0), 50), true},
        {"spheres apart", Sphere(FVector(0, 0, 0), 50), Sphere(FVector(101, 0, 0), 50), false},
        {"sphere on capsule body", Sphere(FVector(0, 30, 0), 25), Capsule, true},
        {"sphere beyond capsule cap", Sphere(FVector(140, 0, 0), 25), Capsule, false},
        {"sphere at box corner", Sphere(FVector(55, 25, 0), 8), Box, true},
        {"sphere off box corner", Sphere(FVector(58, 28, 0), 8), Box, false},
        {"sphere on plane", Sphere(FVector(0, 0, 30), 34.9f), Plane, true},
        {"sphere above plane", Sphere(FVector(0, 0, 40), 34.9f), Plane, false},
        {"capsules crossing", Capsule, FCollisionShape::MakeCapsule(FVector(0, -100, 15), FVector(0, 100, 15), 6), true},
        {"capsules passing", Capsule, FCollisionShape::MakeCapsule(FVector(0, -100, 17), FVector(0, 100, 17), 6), false},
        {"capsule through box", FCollisionShape::MakeCapsule(FVector(0, -300, 0), FVector(0, 300, 0), 1), Box, true},
        {"capsule over box", FCollisionShape::MakeCapsule(FVector(0, -300, 15), FVector(0, 300, 15), 4), Box, false},
        {"boxes overlapping", Box, FCollisionShape::MakeBox(FVector(90, 0, 0), FQuat::Identity, FVector(45, 5, 5)), true},
        {"turned box clear of box", TurnedBox, FCollisionShape::MakeBox(FVector(130, 0, 0), FQuat::Identity, FVector(50, 50, 50)), false},
        {"turned box into box", TurnedBox, FCollisionShape::MakeBox(FVector(115, 0, 0), FQuat::Identity, FVector(50, 50, 50)), true},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(ShapesOverlap(Case.A, Case.B), Case.bOverlap) << Case.What;
        // The answer must not depend on which shape comes first, so a mixed pair such as sphere
        // and box is asked both ways.
        EXPECT_EQ(ShapesOverlap(Case.B, Case.A), Case.bOverlap) << Case.What << " (swapped)";
    }
}
