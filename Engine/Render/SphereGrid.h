// FSphereGrid: which spheres could hold a point, found without looking at every sphere.
//
// The renderer hides particles that lie inside an opaque round body; with hundreds of bodies and
// thousands of particles a test against every body is most of a large board's frame. The grid
// buckets each sphere into the cells of a flat XY grid its bounds cover, so a point needs only the
// spheres of its own cell. The answer is exactly the all-pairs one: the same comparison runs on
// the candidates, and spheres the grid cannot place (not finite) are always candidates.
#pragma once

#include "Engine/Core/Math/Vector.h"

#include <vector>

class FSphereGrid
{
public:
    struct FSphere
    {
        FVector Center;
        float Radius = 0.f; // world units
    };

    // Rebuilds the grid for these spheres; storage is kept from frame to frame.
    void Build(const std::vector<FSphere>& Spheres);

    // True when some sphere has more than Radius of room around Point: the centre lies closer
    // than (sphere radius - Radius) to the sphere's centre.
    bool HasRoomFor(const FVector& Point, float Radius) const;

private:
    bool Fits(const FSphere& Sphere, const FVector& Point, float Radius) const
    {
        const float Room = Sphere.Radius - Radius;
        return Room > 0.f && FVector::DistSquared(Point, Sphere.Center) < Room * Room;
    }

    int32 CellOf(float Coordinate, float Origin, int32 Cells) const;

    const std::vector<FSphere>* Source = nullptr;
    std::vector<int32> Loose;      // spheres without finite bounds: tested for every point
    std::vector<int32> CellStart;  // Cells + 1 offsets into CellItems
    std::vector<int32> CellItems;  // sphere indices, cell by cell
    float MinX = 0.f, MinY = 0.f;  // grid origin, world units
    float CellSize = 1.f;          // world units
    int32 Columns = 0, Rows = 0;
};
