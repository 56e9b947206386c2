// USplineComponent: a curve through points, for paths that actors stand on and travel along.
//
// The points are kept relative to the component, so the world curve follows the owner as it moves
// and turns. The curve is a cubic Hermite per segment with automatic tangents (Catmull-Rom: half
// the difference of the neighbours; an open spline's ends take the one-sided difference). Lengths
// and distances are measured along the curve itself: each segment is integrated numerically once
// when the points change and reparameterised by arc length with a small lookup table, so a
// distance or a constant-velocity time finds its point without walking the curve. FSplineCurve is
// that curve on its own, in the component's space.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/World/SceneComponent.h"

enum class ESplineCoordinateSpace : uint8
{
    Local, // relative to the spline component
    World,
};
DECLARE_ENUM(ESplineCoordinateSpace)

class FSplineCurve
{
public:
    // Arc-length samples per segment; more make distance lookups straighter at a small memory cost.
    static constexpr int32 SamplesPerSegment = 16;

    // Replaces every point; tangents become the automatic ones and lengths are measured.
    void SetPoints(const TArray<FVector>& InPoints, bool bInClosedLoop);
    void SetClosedLoop(bool bInClosedLoop);

    int32 NumPoints() const { return Points.Num(); }
    int32 NumSegments() const;
    bool IsClosedLoop() const { return bClosedLoop; }

    // Index clamped into the points; an empty curve answers zero.
    FVector GetPoint(int32 Index) const;
    FVector GetTangent(int32 Index) const;

    float GetLength() const { return TotalLength; }
    // Distance along the curve at a point (0 at the first point).
    float GetDistanceAtPoint(int32 Index) const;

    // Input key: segment index plus the fraction within it (0 .. NumSegments), clamped.
    FVector GetLocationAtKey(float Key) const;
    FVector GetTangentAtKey(float Key) const;
    // The key at a distance along the curve, clamped to [0, length].
    float GetKeyAtDistance(float Distance) const;

private:
    FVector SegmentPosition(int32 Segment, float Alpha) const;
    FVector SegmentDerivative(int32 Segment, float Alpha) const;
    float SegmentArcLength(int32 Segment, float From, float To) const;
    void UpdateTangentsAndLengths();
    int32 NextIndex(int32 Index) const;

    TArray<FVector> Points;         // component space
    TArray<FVector> Tangents;       // one per point; arrive and leave are the same
    TArray<float> SegmentStart;     // distance along the curve where each segment begins
    TArray<float> SampleDistances;  // per segment, SamplesPerSegment + 1 distances from the segment start
    float TotalLength = 0.f;        // world units in component space
    bool bClosedLoop = false;
};

class USplineComponent : public USceneComponent
{
    DECLARE_CLASS(USplineComponent, USceneComponent)
public:
    USplineComponent();

    float Duration = 1.f;     // seconds of GetLocationAtTime from the first point to the last
    bool bClosedLoop = false; // an open spline by default; a closed one adds a segment back to point 0

    // Replaces every point. World-space points are converted into the component's space now, so
    // the curve moves with the component afterwards. bUpdateSpline is accepted; the curve is always
    // brought up to date at once.
    void SetSplinePoints(const TArray<FVector>& InPoints, ESplineCoordinateSpace CoordinateSpace, bool bUpdateSpline = true);
    void SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline = true);
    bool IsClosedLoop() const { return bClosedLoop; }
    void UpdateSpline();

    int32 GetNumberOfSplinePoints() const { return SyncedCurve().NumPoints(); }
    // An index past the last point reads the last one, a negative index the first.
    FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
    FVector GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace CoordinateSpace) const;
    float GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const;

    // Length of the curve in the component's space (the owner's scale does not stretch it).
    float GetSplineLength() const { return SyncedCurve().GetLength(); }
    // Beyond the length: the end point; below 0: the start.
    FVector GetLocationAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
    FVector GetTangentAtDistanceAlongSpline(float Distance, ESplineCoordinateSpace CoordinateSpace) const;
    // Time runs from 0 to Duration. With constant velocity the point lies at Time / Duration of the
    // length; without, at the same fraction of the points (each segment takes the same time).
    // Outside [0, Duration]: the nearest end. A zero duration reads the start.
    FVector GetLocationAtTime(float Time, ESplineCoordinateSpace CoordinateSpace, bool bUseConstantVelocity = false) const;

    const FSplineCurve& GetCurve() const { return SyncedCurve(); }

private:
    FVector ToSpace(const FVector& LocalPoint, ESplineCoordinateSpace Space) const;
    FVector VectorToSpace(const FVector& LocalVector, ESplineCoordinateSpace Space) const;
    float TimeToKey(float Time, bool bUseConstantVelocity) const;
    // The curve with bClosedLoop applied: the flag may have been set by name since the last update.
    const FSplineCurve& SyncedCurve() const;

    mutable FSplineCurve Curve;
};
