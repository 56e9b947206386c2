/*
 * Points and the loop flag are turned into tangents, then into segment starts and arc-length
 * samples, and queries read these cached arrays. A distance is first converted to a key, whose
 * whole part picks a segment and whose fraction is fed to the Hermite formulas. The component adds
 * coordinate spaces and timing on top, and its queries go through SyncedCurve, which can rebuild
 * the cache inside a const call. The arrays must match the points and the flag in size, so a
 * change to either has to end in UpdateTangentsAndLengths.
 */
#include "Engine/World/SplineComponent.h"

#include "Engine/Core/Math/MathUtility.h"
#include "Engine/Object/CoreStructs.h"

#include <algorithm>
#include <cmath>

DEFINE_ENUM(ESplineCoordinateSpace, "/Script/Engine", "Local, World")

BEGIN_ENGINE_CLASS(USplineComponent, "SplineComponent", "/Script/Engine", 0)
    UPROP(Duration, CPF_GroupPerInstance)
    UPROP(bClosedLoop, CPF_GroupPerInstance)
    UFUNC(SetSplinePoints, FUNC_GroupCallable, "Points", "CoordinateSpace", "bUpdateSpline")
    UFUNC(SetClosedLoop, FUNC_GroupCallable, "bInClosedLoop", "bUpdateSpline")
    UFUNC(UpdateSpline, FUNC_GroupCallable)
    UFUNC(GetNumberOfSplinePoints, FUNC_GroupPure)
    UFUNC(GetLocationAtSplinePoint, FUNC_GroupPure, "PointIndex", "CoordinateSpace")
    UFUNC(GetTangentAtSplinePoint, FUNC_GroupPure, "PointIndex", "CoordinateSpace")
    UFUNC(GetDistanceAlongSplineAtSplinePoint, FUNC_GroupPure, "PointIndex")
    UFUNC(GetSplineLength, FUNC_GroupPure)
    UFUNC(GetLocationAtDistanceAlongSpline, FUNC_GroupPure, "Distance", "CoordinateSpace")
    UFUNC(GetTangentAtDistanceAlongSpline, FUNC_GroupPure, "Distance", "CoordinateSpace")
    UFUNC(GetLocationAtTime, FUNC_GroupPure, "Time", "CoordinateSpace", "bUseConstantVelocity")
END_CLASS()

namespace
{
// Five-point Gauss-Legendre on [0, 1]: exact for the polynomial part of a cubic's speed and far
// below a unit of error for the square root on any segment the game builds.
constexpr float GaussNodes[5] = {0.0469100770f, 0.2307653449f, 0.5f, 0.7692346551f, 0.9530899230f};
// The weights sum to 1, so the weighted sum is an average speed and needs just the interval's
// width to become a length.
constexpr float GaussWeights[5] = {0.1184634425f, 0.2393143352f, 0.2844444444f, 0.2393143352f, 0.1184634425f};
} // namespace

int32 FSplineCurve::NumSegments() const
{
    if (Points.Num() < 2)
        return 0;
    // Four points make three segments when open and four when closed, the last one running from
    // point 3 back to point 0.
    return bClosedLoop ? Points.Num() : Points.Num() - 1;
}

// The wrap serves the closing segment. Points must not be empty here, since the modulo would
// divide by zero; the key and distance queries return early when there are no segments.
int32 FSplineCurve::NextIndex(int32 Index) const { return (Index + 1) % Points.Num(); }

void FSplineCurve::SetPoints(const TArray<FVector>& InPoints, bool bInClosedLoop)
{
    Points = InPoints;
    bClosedLoop = bInClosedLoop;
    UpdateTangentsAndLengths();
}

void FSplineCurve::SetClosedLoop(bool bInClosedLoop)
{
    // Leaving early when nothing changed makes it cheap for SyncedCurve to call this on each
    // query.
    if (bClosedLoop == bInClosedLoop)
        return;
    bClosedLoop = bInClosedLoop;
    UpdateTangentsAndLengths();
}

void FSplineCurve::UpdateTangentsAndLengths()
{
    const int32 N = Points.Num();
    Tangents.assign(size_t(N), FVector::ZeroVector);
    // A single point keeps its zero tangent, as it has no neighbour to take a difference with.
    for (int32 I = 0; I < N && N >= 2; ++I)
    {
        // Adding N - 1 instead of subtracting 1 keeps the index non-negative: with four points,
        // point 0 finds its predecessor at (0 + 3) % 4 = 3. In a closed loop of two points both
        // neighbours are the same point, so both tangents are zero.
        if (bClosedLoop)
            Tangents[I] = (Points[(I + 1) % N] - Points[(I + N - 1) % N]) * 0.5f;
        else if (I == 0)
            Tangents[I] = Points[1] - Points[0];
        else if (I == N - 1)
            Tangents[I] = Points[N - 1] - Points[N - 2];
        else
            Tangents[I] = (Points[I + 1] - Points[I - 1]) * 0.5f;
    }

    // Tangents must be complete before this part, because the arc lengths are integrated from
    // them.
    const int32 Segments = NumSegments();
    SegmentStart.assign(size_t(Segments), 0.f);
    SampleDistances.assign(size_t(Segments * (SamplesPerSegment + 1)), 0.f);
    TotalLength = 0.f;
    for (int32 S = 0; S < Segments; ++S)
    {
        SegmentStart[S] = TotalLength;
        // Each segment owns 17 consecutive entries, so segment 2 starts at entry 34. Its first
        // entry stays 0 and the others are running sums, which keeps them in ascending order for
        // the binary search in GetKeyAtDistance.
        float* Samples = &SampleDistances[size_t(S * (SamplesPerSegment + 1))];
        for (int32 K = 1; K <= SamplesPerSegment; ++K)
            Samples[K] = Samples[K - 1] + SegmentArcLength(S, float(K - 1) / SamplesPerSegment, float(K) / SamplesPerSegment);
        TotalLength += Samples[SamplesPerSegment];
    }
}

FVector FSplineCurve::GetPoint(int32 Index) const
{
    if (Points.IsEmpty())
        return FVector::ZeroVector;
    return Points[FMath::Clamp(Index, 0, Points.Num() - 1)];
}

FVector FSplineCurve::GetTangent(int32 Index) const
{
    if (Tangents.IsEmpty())
        return FVector::ZeroVector;
    return Tangents[FMath::Clamp(Index, 0, Tangents.Num() - 1)];
}

float FSplineCurve::GetDistanceAtPoint(int32 Index) const
{
    const int32 Segments = NumSegments();
    if (Index <= 0 || Segments == 0)
        return 0.f;
    // SegmentStart has no entry for the end of the curve. On an open curve of four points, index 3
    // equals the segment count and gives the total length; on a closed one, index 3 is still the
    // start of the closing segment and index 4 gives the total.
    if (Index >= Segments)
        return bClosedLoop && Index < Points.Num() ? SegmentStart[Index] : TotalLength;
    return SegmentStart[Index];
}

FVector FSplineCurve::SegmentPosition(int32 S, float T) const
{
    const FVector& P0 = Points[S];
    const FVector& P1 = Points[NextIndex(S)];
    const FVector& M0 = Tangents[S];
    const FVector& M1 = Tangents[NextIndex(S)];
    const float T2 = T * T, T3 = T2 * T;
    // The weights are 1, 0, 0, 0 at T = 0 and 0, 0, 1, 0 at T = 1, so neighbouring segments meet
    // exactly at their shared point. At T = 0.5 they are 0.5, 0.125, 0.5 and -0.125.
    return P0 * (2.f * T3 - 3.f * T2 + 1.f) + M0 * (T3 - 2.f * T2 + T) + P1 * (-2.f * T3 + 3.f * T2) + M1 * (T3 - T2);
}

FVector FSplineCurve::SegmentDerivative(int32 S, float T) const
{
    const FVector& P0 = Points[S];
    const FVector& P1 = Points[NextIndex(S)];
    const FVector& M0 = Tangents[S];
    const FVector& M1 = Tangents[NextIndex(S)];
    const float T2 = T * T;
    // This is the derivative of SegmentPosition by T and must change together with it. It equals
    // M0 at T = 0 and M1 at T = 1, so direction and speed carry over from one segment to the next.
    return P0 * (6.f * T2 - 6.f * T) + M0 * (3.f * T2 - 4.f * T + 1.f) + P1 * (-6.f * T2 + 6.f * T) + M1 * (3.f * T2 - 2.f * T);
}

float FSplineCurve::SegmentArcLength(int32 S, float From, float To) const
{
    const float Span = To - From;
    float Sum = 0.f;
    for (int32 I = 0; I < 5; ++I)
        Sum += GaussWeights[I] * SegmentDerivative(S, From + Span * GaussNodes[I]).Size();
    return Sum * Span;
}

FVector FSplineCurve::GetLocationAtKey(float Key) const
{
    const int32 Segments = NumSegments();
    if (Segments == 0)
        return GetPoint(0);
    const float Clamped = FMath::Clamp(Key, 0.f, float(Segments));
    // The end key would otherwise select a segment past the last: with three segments, key 3
    // becomes segment 2 at fraction 1.
    const int32 S = FMath::Min(int32(Clamped), Segments - 1);
    return SegmentPosition(S, Clamped - float(S));
}

FVector FSplineCurve::GetTangentAtKey(float Key) const
{
    const int32 Segments = NumSegments();
    if (Segments == 0)
        return GetTangent(0);
    const float Clamped = FMath::Clamp(Key, 0.f, float(Segments));
    const int32 S = FMath::Min(int32(Clamped), Segments - 1);
    // The result is not normalised; its size is the distance covered per unit of key.
    return SegmentDerivative(S, Clamped - float(S));
}

float FSplineCurve::GetKeyAtDistance(float Distance) const
{
    const int32 Segments = NumSegments();
    // Written as a negated comparison so that a NaN distance also gives the start instead of
    // reaching the search.
    if (Segments == 0 || !(Distance > 0.f))
        return 0.f;
    if (Distance >= TotalLength)
        return float(Segments);
    // The search finds the first segment starting after Distance, and the one before it contains
    // the point. With starts 0, 100 and 250, distance 100 gives segment 1 at local distance 0.
    // Among equal starts the last is taken, which skips zero-length segments.
    const auto It = std::upper_bound(SegmentStart.begin(), SegmentStart.end(), Distance);
    const int32 S = FMath::Max(int32(It - SegmentStart.begin()) - 1, 0);
    const float Local = Distance - SegmentStart[S];
    const float* Samples = &SampleDistances[size_t(S * (SamplesPerSegment + 1))];
    const float* Upper = std::upper_bound(Samples, Samples + SamplesPerSegment + 1, Local);
    // K stops at 15 so that Samples[K + 1] stays within this segment's entries even if rounding
    // puts Local at or beyond the last sample.
    const int32 K = FMath::Clamp(int32(Upper - Samples) - 1, 0, SamplesPerSegment - 1);
    const float Span = Samples[K + 1] - Samples[K];
    float Alpha = (float(K) + (Span > 0.f ? (Local - Samples[K]) / Span : 0.f)) / SamplesPerSegment;
    // One Newton step on the true arc length removes what the linear table leaves.
    const float Speed = SegmentDerivative(S, Alpha).Size();
    // Speed can vanish, for example at a zero tangent, and dividing by it would throw Alpha far
    // off; the table's estimate is kept then.
    if (Speed > KINDA_SMALL_NUMBER)
    {
        // Samples[K] already holds the length up to the sample, so only the short rest is
        // integrated. An Error of 0.5 at speed 100 lowers Alpha by 0.005, and the clamp keeps the
        // correction between the two samples that enclose the distance.
        const float Error = Samples[K] + SegmentArcLength(S, float(K) / SamplesPerSegment, Alpha) - Local;
        Alpha = FMath::Clamp(Alpha - Error / Speed, float(K) / SamplesPerSegment, float(K + 1) / SamplesPerSegment);
    }
    return float(S) + Alpha;
}

USplineComponent::USplineComponent() = default;

void USplineComponent::SetSplinePoints(const TArray<FVector>& InPoints, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline)
{
    // Conversion works on a copy, leaving the caller's array unchanged.
    TArray<FVector> Local = InPoints;
    if (CoordinateSpace == ESplineCoordinateSpace::World)
    {
        const FTransform ToWorld = GetComponentTransform();
        for (FVector& Point : Local)
            Point = ToWorld.InverseTransformPosition(Point);
    }
    Curve.SetPoints(Local, bClosedLoop);
}

void USplineComponent::SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline)
{
    bClosedLoop = bInClosedLoop;
    Curve.SetClosedLoop(bClosedLoop);
}

void USplineComponent::UpdateSpline() { Curve.SetClosedLoop(bClosedLoop); }

const FSplineCurve& USplineComponent::SyncedCurve() const
{
    // Curve is mutable for this call: a flag change triggers a full rebuild here, so a const query
    // may write to shared state.
    Curve.SetClosedLoop(bClosedLoop);
    return Curve;
}

FVector USplineComponent::ToSpace(const FVector& LocalPoint, ESplineCoordinateSpace Space) const
{
    return Space == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(LocalPoint) : LocalPoint;
}

FVector USplineComponent::VectorToSpace(const FVector& LocalVector, ESplineCoordinateSpace Space) const
{
    // A tangent is a direction with a size, not a place, so the component's location must not be
    // added as it is for points.
    return Space == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(LocalVector) : LocalVector;
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
    return ToSpace(SyncedCurve().GetPoint(PointIndex), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const
{
    return VectorToSpace(SyncedCurve().GetTangent(PointIndex), CoordinateSpace);
}

float USplineComponent::GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const { return SyncedCurve().GetDistanceAtPoint(PointIndex); }

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
    // Distance is measured before the component's transform: at a uniform scale of 2, a distance
    // of 100 lies 200 world units along the curve.
    return ToSpace(SyncedCurve().GetLocationAtKey(SyncedCurve().GetKeyAtDistance(Distance)), CoordinateSpace);
}

FVector USplineComponent::GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const
{
    return VectorToSpace(SyncedCurve().GetTangentAtKey(SyncedCurve().GetKeyAtDistance(Distance)), CoordinateSpace);
}

float USplineComponent::TimeToKey(float Time, bool bUseConstantVelocity) const
{
    if (!(Duration > 0.f))
        return 0.f;
    const float Fraction = FMath::Clamp(Time / Duration, 0.f, 1.f);
    if (bUseConstantVelocity)
        return SyncedCurve().GetKeyAtDistance(Fraction * SyncedCurve().GetLength());
    // With Duration 4, time 1 and three segments the key is 0.75, still inside the first segment;
    // the constant-velocity branch instead looks up a quarter of the length.
    return Fraction * float(SyncedCurve().NumSegments());
}

FVector USplineComponent::GetLocationAtTime(float Time, ESplineCoordinateSpace CoordinateSpace, bool bUseConstantVelocity) const
{
    return ToSpace(SyncedCurve().GetLocationAtKey(TimeToKey(Time, bUseConstantVelocity)), CoordinateSpace);
}
