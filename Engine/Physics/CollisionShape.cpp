/*
 * Builds spheres, capsules and oriented boxes in world space, and answers where a segment first
 * enters a shape and whether two shapes share a point. The Make functions tidy their input and the
 * tests rely on it: radii and half extents are not negative, and box rotations are unit length.
 * Overlap reduces the round shapes to a point or a segment and compares squared distances with
 * radii, while two boxes go through a separating axis test. Bodies of several shapes are compared
 * pair by pair, with world bounds rejecting distant pairs before the exact test.
 */
#include "Engine/Physics/CollisionShape.h"

#include "Engine/Core/Math/MathUtility.h"

#include <cmath>
#include <limits>

FCollisionShape FCollisionShape::MakeSphere(const FVector& Center, float Radius)
{
    FCollisionShape S;
    S.Kind = ECollisionShapeKind::Sphere;
    S.Center = Center;
    // A negative radius becomes 0. Several tests square the radius on its own, where -5 would pass
    // for 5.
    S.Radius = FMath::Max(Radius, 0.f);
    return S;
}

// Start and End are the centres of the end spheres, so the shape reaches Radius beyond each: 0 to
// 10 with radius 2 covers -2 to 12. Equal ends are allowed and behave as a sphere.
FCollisionShape FCollisionShape::MakeCapsule(const FVector& Start, const FVector& End, float Radius)
{
    FCollisionShape S;
    S.Kind = ECollisionShapeKind::Capsule;
    S.Center = Start;
    S.End = End;
    S.Radius = FMath::Max(Radius, 0.f);
    return S;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& Center, const FQuat& Rotation, const FVector& HalfExtent)
{
    FCollisionShape S;
    S.Kind = ECollisionShapeKind::Box;
    S.Center = Center;
    // The box tests use the rotation's axes as unit vectors when they project sizes onto them.
    S.Rotation = Rotation.GetNormalized();
    // A negative half extent would turn the -H..H ranges below upside down, so only its size is
    // kept.
    S.HalfExtent = FVector(FMath::Abs(HalfExtent.X), FMath::Abs(HalfExtent.Y), FMath::Abs(HalfExtent.Z));
    return S;
}

namespace
{
FVector Axis(const FQuat& Q, int32 I) { return I == 0 ? Q.GetAxisX() : (I == 1 ? Q.GetAxisY() : Q.GetAxisZ()); }
float Component(const FVector& V, int32 I) { return I == 0 ? V.X : (I == 1 ? V.Y : V.Z); }

// Projects P onto the line and clamps to the ends: for A = (0,0,0), B = (10,0,0), P = (15,3,0), T
// is 150 / 100 = 1.5, clamped to 1, which gives B.
FVector ClosestPointOnSegment(const FVector& P, const FVector& A, const FVector& B)
{
    const FVector AB = B - A;
    const float LengthSquared = AB.SizeSquared();
    // A segment of no length would divide by zero; its only point is A.
    if (LengthSquared <= 0.f)
        return A;
    const float T = FMath::Clamp(FVector::DotProduct(P - A, AB) / LengthSquared, 0.f, 1.f);
    return A + AB * T;
}

// Closest points of segments P1..Q1 and P2..Q2; returns the squared distance.
float SegmentSegmentDistanceSquared(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2)
{
    const FVector D1 = Q1 - P1, D2 = Q2 - P2, R = P1 - P2;
    const float A = D1.SizeSquared(), E = D2.SizeSquared(), F = FVector::DotProduct(D2, R);
    constexpr float Epsilon = 1e-8f;
    float S = 0.f, T = 0.f;
    if (A <= Epsilon && E <= Epsilon)
        return R.SizeSquared();
    // The first segment is a point, so S stays 0 and only T is solved for.
    if (A <= Epsilon)
        T = FMath::Clamp(F / E, 0.f, 1.f);
    else
    {
        const float C = FVector::DotProduct(D1, R);
        if (E <= Epsilon)
            S = FMath::Clamp(-C / A, 0.f, 1.f);
        else
        {
            const float B = FVector::DotProduct(D1, D2);
            const float Denom = A * E - B * B;
            // Denom falls to zero for parallel segments. S = 0 is then a valid first guess,
            // because T is worked out from it and S is solved again if T leaves its range.
            S = Denom > Epsilon ? FMath::Clamp((B * F - C * E) / Denom, 0.f, 1.f) : 0.f;
            // T is the best match for this S. When it has to be clamped, S must be solved again
            // for the clamped end. Take (0,0,0)..(10,0,0) against (4,3,0)..(10,9,0): S is 0.1 and
            // T is -0.5, so T becomes 0 and S becomes 0.4, giving 9. Keeping S = 0.1 would give
            // 18.
            T = (B * S + F) / E;
            if (T < 0.f)
            {
                T = 0.f;
                S = FMath::Clamp(-C / A, 0.f, 1.f);
            }
            else if (T > 1.f)
            {
                T = 1.f;
                S = FMath::Clamp((B - C) / A, 0.f, 1.f);
            }
        }
    }
    return ((P1 + D1 * S) - (P2 + D2 * T)).SizeSquared();
}

// Clamps in the box's own axes, then goes back to world space. With half extent (5,5,0), local
// (7,2,3) becomes (5,2,0). A point inside is left where it is, so its distance is zero apart from
// rounding.
FVector ClosestPointOnBox(const FCollisionShape& Box, const FVector& P)
{
    const FVector Local = Box.Rotation.UnrotateVector(P - Box.Center);
    const FVector Clamped(FMath::Clamp(Local.X, -Box.HalfExtent.X, Box.HalfExtent.X),
        FMath::Clamp(Local.Y, -Box.HalfExtent.Y, Box.HalfExtent.Y), FMath::Clamp(Local.Z, -Box.HalfExtent.Z, Box.HalfExtent.Z));
    return Box.Center + Box.Rotation.RotateVector(Clamped);
}

float PointBoxDistanceSquared(const FCollisionShape& Box, const FVector& P) { return (ClosestPointOnBox(Box, P) - P).SizeSquared(); }

// The distance from a box to a point moving along a segment is convex in the segment parameter,
// so a ternary search finds its minimum.
float SegmentBoxDistanceSquared(const FCollisionShape& Box, const FVector& A, const FVector& B)
{
    float Lo = 0.f, Hi = 1.f;
    // Each pass keeps two thirds of the interval, so 48 passes leave about 4e-9 of it, finer than
    // a float can tell apart near 1.
    for (int32 I = 0; I < 48; ++I)
    {
        const float M1 = Lo + (Hi - Lo) / 3.f, M2 = Hi - (Hi - Lo) / 3.f;
        if (PointBoxDistanceSquared(Box, FMath::Lerp(A, B, M1)) <= PointBoxDistanceSquared(Box, FMath::Lerp(A, B, M2)))
            Hi = M2;
        else
            Lo = M1;
    }
    // The midpoint only approaches 0 or 1, so both ends are measured as well, for a minimum that
    // lies exactly at an end.
    return FMath::Min(PointBoxDistanceSquared(Box, FMath::Lerp(A, B, (Lo + Hi) * 0.5f)),
        FMath::Min(PointBoxDistanceSquared(Box, A), PointBoxDistanceSquared(Box, B)));
}

// Separating axis test: two boxes are apart exactly when their projections leave a gap on one of
// 15 directions, the three face axes of each and the nine cross products of their edges.
bool BoxesOverlap(const FCollisionShape& A, const FCollisionShape& B)
{
    FVector AxesA[3], AxesB[3];
    for (int32 I = 0; I < 3; ++I)
    {
        AxesA[I] = Axis(A.Rotation, I);
        AxesB[I] = Axis(B.Rotation, I);
    }
    const FVector Delta = B.Center - A.Center;
    auto Separated = [&](const FVector& L) {
        if (L.SizeSquared() < 1e-10f)
            return false; // parallel edges: the face axes decide
        float RA = 0.f, RB = 0.f;
        for (int32 I = 0; I < 3; ++I)
        {
            RA += Component(A.HalfExtent, I) * FMath::Abs(FVector::DotProduct(AxesA[I], L));
            RB += Component(B.HalfExtent, I) * FMath::Abs(FVector::DotProduct(AxesB[I], L));
        }
        // Both sides grow with the length of L, so the cross products need no normalising. The
        // tolerance is scaled the same way and means a gap of 1e-4 world units, which lets boxes
        // that touch count as overlapping despite rounding.
        return FMath::Abs(FVector::DotProduct(Delta, L)) > RA + RB + 1e-4f * L.Size();
    };
    for (int32 I = 0; I < 3; ++I)
        if (Separated(AxesA[I]) || Separated(AxesB[I]))
            return false;
    // Boxes can pass each other edge to edge while every face axis still shows an overlap; only
    // these directions find that gap.
    for (int32 I = 0; I < 3; ++I)
        for (int32 J = 0; J < 3; ++J)
            if (Separated(FVector::CrossProduct(AxesA[I], AxesB[J])))
                return false;
    return true;
}

bool RaySphere(const FVector& Center, float Radius, const FVector& Start, const FVector& Dir, float& OutT)
{
    // Dir is the whole segment; T is a fraction of it.
    const FVector M = Start - Center;
    const float A = Dir.SizeSquared();
    if (A <= 0.f)
        return false;
    // Solves |M + Dir * T| = Radius. With radius 1 at the origin, Start (-3,0,0) and Dir (4,0,0):
    // B = -12, A = 16, C = 8, Disc = 16, so T = (12 - 4) / 16 = 0.5, the point x = -1.
    const float B = FVector::DotProduct(M, Dir);
    const float C = M.SizeSquared() - Radius * Radius;
    const float Disc = B * B - A * C;
    if (Disc < 0.f)
        return false;
    // Only the nearer root counts. It is negative for a start inside the sphere, so RaycastShape
    // deals with such starts before calling this.
    const float T = (-B - FMath::Sqrt(Disc)) / A;
    if (T < 0.f || T > 1.f)
        return false;
    OutT = T;
    return true;
}

bool ContainsPoint(const FCollisionShape& S, const FVector& P)
{
    // The comparisons are strict, so a point on the surface is outside, and a zero radius or a
    // plane contains nothing. A ray that starts on a plane is therefore not reported as
    // penetrating.
    switch (S.Kind)
    {
    case ECollisionShapeKind::Sphere: return (P - S.Center).SizeSquared() < S.Radius * S.Radius;
    case ECollisionShapeKind::Capsule: return (P - ClosestPointOnSegment(P, S.Center, S.End)).SizeSquared() < S.Radius * S.Radius;
    case ECollisionShapeKind::Box:
    {
        const FVector L = S.Rotation.UnrotateVector(P - S.Center);
        return FMath::Abs(L.X) < S.HalfExtent.X && FMath::Abs(L.Y) < S.HalfExtent.Y && FMath::Abs(L.Z) < S.HalfExtent.Z;
    }
    }
    return false;
}
} // namespace

FBox3 GetShapeBounds(const FCollisionShape& S)
{
    FBox3 Box;
    switch (S.Kind)
    {
    case ECollisionShapeKind::Sphere:
        Box.Add(S.Center - FVector(S.Radius));
        Box.Add(S.Center + FVector(S.Radius));
        break;
    case ECollisionShapeKind::Capsule:
        Box.Add(S.Center - FVector(S.Radius));
        Box.Add(S.Center + FVector(S.Radius));
        Box.Add(S.End - FVector(S.Radius));
        Box.Add(S.End + FVector(S.Radius));
        break;
    case ECollisionShapeKind::Box:
    {
        FVector Extent;
        for (int32 I = 0; I < 3; ++I)
        {
            // Adds up how far each scaled box axis reaches along the world axes. Half extent
            // (10,2,1) turned 90 degrees about Z gives (2,10,1).
            const FVector A = Axis(S.Rotation, I) * Component(S.HalfExtent, I);
            Extent += FVector(FMath::Abs(A.X), FMath::Abs(A.Y), FMath::Abs(A.Z));
        }
        Box.Add(S.Center - Extent);
        Box.Add(S.Center + Extent);
        break;
    }
    }
    return Box;
}

bool RaycastShape(const FCollisionShape& S, const FVector& Start, const FVector& End, FShapeHit& OutHit)
{
    const FVector Dir = End - Start;
    // Has to come first: the cases below look for an entry into the shape and would miss or
    // misreport a start inside it.
    if (ContainsPoint(S, Start))
    {
        OutHit.Time = 0.f;
        OutHit.bStartPenetrating = true;
        OutHit.Normal = -Dir.GetSafeNormal();
        return true;
    }
    // Clears a value left from an earlier cast into the same OutHit. On a miss Time and Normal
    // keep what they held, so callers must go by the return value.
    OutHit.bStartPenetrating = false;
    switch (S.Kind)
    {
    case ECollisionShapeKind::Sphere:
    {
        float T;
        if (!RaySphere(S.Center, S.Radius, Start, Dir, T))
            return false;
        OutHit.Time = T;
        OutHit.Normal = (Start + Dir * T - S.Center).GetSafeNormal();
        return true;
    }
    case ECollisionShapeKind::Capsule:
    {
        // Takes the earliest hit among both end spheres and the side. A sphere surface hidden
        // inside the capsule cannot win, as the ray crosses the outer surface before it.
        float Best = std::numeric_limits<float>::max();
        FVector BestNormal;
        for (const FVector& Cap : {S.Center, S.End})
        {
            float T;
            if (RaySphere(Cap, S.Radius, Start, Dir, T) && T < Best)
            {
                Best = T;
                BestNormal = (Start + Dir * T - Cap).GetSafeNormal();
            }
        }
        // The cylinder between the caps: solve |(P(t) - A) x Axis|^2 = r^2 with the projection inside.
        const FVector AxisVector = S.End - S.Center;
        const float AxisLength = AxisVector.Size();
        if (AxisLength > 1e-6f)
        {
            const FVector U = AxisVector / AxisLength;
            const FVector M = Start - S.Center;
            // Removing the part along the axis turns the side into a circle problem, solved with
            // the same quadratic as RaySphere.
            const FVector DPerp = Dir - U * FVector::DotProduct(Dir, U);
            const FVector MPerp = M - U * FVector::DotProduct(M, U);
            const float A = DPerp.SizeSquared();
            const float B = FVector::DotProduct(MPerp, DPerp);
            const float C = MPerp.SizeSquared() - S.Radius * S.Radius;
            const float Disc = B * B - A * C;
            // A is zero when the ray runs parallel to the axis; then only the end spheres can be
            // hit.
            if (A > 0.f && Disc >= 0.f)
            {
                const float T = (-B - FMath::Sqrt(Disc)) / A;
                // Distance of the hit along the axis in world units. Outside 0..AxisLength the
                // point lies on the endless cylinder but not on this capsule.
                const float Along = FVector::DotProduct(M + Dir * T, U);
                if (T >= 0.f && T <= 1.f && Along >= 0.f && Along <= AxisLength && T < Best)
                {
                    Best = T;
                    const FVector P = Start + Dir * T;
                    BestNormal = (P - (S.Center + U * Along)).GetSafeNormal();
                }
            }
        }
        if (Best > 1.f)
            return false;
        OutHit.Time = Best;
        OutHit.Normal = BestNormal;
        return true;
    }
    case ECollisionShapeKind::Box:
    {
        // In the box's own axes the box is three pairs of parallel planes. The ray is inside while
        // it is between all three pairs, from the latest entry to the earliest exit. Rotation
        // keeps lengths, so the fractions hold in world space.
        const FVector LStart = S.Rotation.UnrotateVector(Start - S.Center);
        const FVector LDir = S.Rotation.UnrotateVector(Dir);
        float TEnter = -std::numeric_limits<float>::max(), TExit = std::numeric_limits<float>::max();
        int32 EnterAxis = -1;
        float EnterSign = 0.f;
        for (int32 I = 0; I < 3; ++I)
        {
            const float O = Component(LStart, I), D = Component(LDir, I), H = Component(S.HalfExtent, I);
            if (FMath::Abs(D) < 1e-12f)
            {
                // Running inside a plane's own surface touches nothing.
                if (O < -H || O > H || H == 0.f)
                    return false;
                continue;
            }
            // Moving towards +axis enters through the face on the negative side, and back.
            const float Sign = D > 0.f ? -1.f : 1.f;
            // T1 enters and T2 leaves this pair of planes. For H = 5, O = -15, D = 20, Sign is -1,
            // T1 = 0.5 and T2 = 1. With H = 0 both are equal, which still counts as a hit on a
            // plane.
            const float T1 = (Sign * H - O) / D, T2 = (-Sign * H - O) / D;
            // The pair entered last decides the face that is hit, and so the normal.
            if (T1 > TEnter)
            {
                TEnter = T1;
                EnterAxis = I;
                EnterSign = Sign;
            }
            TExit = FMath::Min(TExit, T2);
        }
        // A start on the surface moving outwards gives TEnter < 0: no hit.
        if (TEnter > TExit || TEnter < 0.f || TEnter > 1.f)
            return false;
        if (EnterAxis < 0)
            return false; // degenerate: no face was crossed
        FVector LocalNormal;
        if (EnterAxis == 0) LocalNormal.X = EnterSign;
        if (EnterAxis == 1) LocalNormal.Y = EnterSign;
        if (EnterAxis == 2) LocalNormal.Z = EnterSign;
        OutHit.Time = TEnter;
        OutHit.Normal = S.Rotation.RotateVector(LocalNormal);
        return true;
    }
    }
    return false;
}

bool ShapesOverlap(const FCollisionShape& A, const FCollisionShape& B)
{
    using K = ECollisionShapeKind;
    // Ordering the pair by kind leaves six combinations to handle instead of nine. It relies on
    // the enum order Sphere, Capsule, Box, and swaps at most once.
    if (A.Kind > B.Kind)
        return ShapesOverlap(B, A);
    const float R = A.Radius + B.Radius;
    if (A.Kind == K::Sphere && B.Kind == K::Sphere)
        return (A.Center - B.Center).SizeSquared() <= R * R;
    if (A.Kind == K::Sphere && B.Kind == K::Capsule)
        return (A.Center - ClosestPointOnSegment(A.Center, B.Center, B.End)).SizeSquared() <= R * R;
    if (A.Kind == K::Sphere && B.Kind == K::Box)
        return PointBoxDistanceSquared(B, A.Center) <= A.Radius * A.Radius;
    if (A.Kind == K::Capsule && B.Kind == K::Capsule)
        return SegmentSegmentDistanceSquared(A.Center, A.End, B.Center, B.End) <= R * R;
    if (A.Kind == K::Capsule && B.Kind == K::Box)
        return SegmentBoxDistanceSquared(B, A.Center, A.End) <= A.Radius * A.Radius;
    return BoxesOverlap(A, B);
}

FBox3 FCollisionGeometry::GetBounds() const
{
    FBox3 Bounds;
    for (const FCollisionShape& Shape : Shapes)
        Bounds.Add(GetShapeBounds(Shape));
    return Bounds;
}

bool GeometriesOverlap(const FCollisionGeometry& A, const FCollisionGeometry& B)
{
    // The bounds test is cheap and spares most of the work for distant pairs. A geometry without
    // shapes overlaps nothing.
    for (const FCollisionShape& SA : A.Shapes)
        for (const FCollisionShape& SB : B.Shapes)
            if (GetShapeBounds(SA).Intersects(GetShapeBounds(SB)) && ShapesOverlap(SA, SB))
                return true;
    return false;
}
