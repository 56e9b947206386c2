#include "Engine/Render/SphereGrid.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32 MaxCellsPerSide = 256;

bool IsFinite(const FSphereGrid::FSphere& Sphere)
{
    return std::isfinite(Sphere.Center.X) && std::isfinite(Sphere.Center.Y) && std::isfinite(Sphere.Center.Z)
        && std::isfinite(Sphere.Radius);
}
} // namespace

void FSphereGrid::Build(const std::vector<FSphere>& Spheres)
{
    Source = &Spheres;
    Loose.clear();
    CellItems.clear();
    Columns = Rows = 0;
    float MaxX = 0.f, MaxY = 0.f;
    double DiameterSum = 0.0;
    int32 Placed = 0;
    for (int32 Index = 0; Index < static_cast<int32>(Spheres.size()); ++Index)
    {
        const FSphere& S = Spheres[Index];
        if (S.Radius <= 0.f && IsFinite(S))
            continue; // has room for nothing
        if (!IsFinite(S))
        {
            Loose.push_back(Index);
            continue;
        }
        const float R = S.Radius;
        MinX = Placed ? std::min(MinX, S.Center.X - R) : S.Center.X - R;
        MinY = Placed ? std::min(MinY, S.Center.Y - R) : S.Center.Y - R;
        MaxX = Placed ? std::max(MaxX, S.Center.X + R) : S.Center.X + R;
        MaxY = Placed ? std::max(MaxY, S.Center.Y + R) : S.Center.Y + R;
        DiameterSum += 2.0 * R;
        ++Placed;
    }
    if (Placed == 0)
        return;
    // Cells about as wide as a typical sphere, but never more than a bounded number of them.
    const float Extent = std::max(MaxX - MinX, MaxY - MinY);
    if (!std::isfinite(Extent) || !std::isfinite(static_cast<float>(DiameterSum)))
    {
        // Spread too far for a grid of floats: every sphere is tested, as without a grid.
        for (int32 Index = 0; Index < static_cast<int32>(Spheres.size()); ++Index)
            if (Spheres[Index].Radius > 0.f && IsFinite(Spheres[Index]))
                Loose.push_back(Index);
        return;
    }
    CellSize = std::max({static_cast<float>(DiameterSum / Placed), Extent / MaxCellsPerSide, 1e-3f});
    Columns = std::clamp(static_cast<int32>((MaxX - MinX) / CellSize) + 1, 1, MaxCellsPerSide + 1);
    Rows = std::clamp(static_cast<int32>((MaxY - MinY) / CellSize) + 1, 1, MaxCellsPerSide + 1);
    CellStart.assign(static_cast<size_t>(Columns) * Rows + 1, 0);

    auto CellRange = [&](const FSphere& S, int32& X0, int32& X1, int32& Y0, int32& Y1) {
        // A little wider than the sphere, so rounding in the cell arithmetic never loses a point
        // that the exact test would accept.
        const float R = S.Radius * 1.001f + 1e-3f;
        X0 = CellOf(S.Center.X - R, MinX, Columns);
        X1 = CellOf(S.Center.X + R, MinX, Columns);
        Y0 = CellOf(S.Center.Y - R, MinY, Rows);
        Y1 = CellOf(S.Center.Y + R, MinY, Rows);
    };
    // Two passes: count per cell, then fill, so the cells share one array.
    for (int32 Pass = 0; Pass < 2; ++Pass)
    {
        std::vector<int32> Fill;
        if (Pass == 1)
        {
            for (size_t Cell = 1; Cell < CellStart.size(); ++Cell)
                CellStart[Cell] += CellStart[Cell - 1];
            CellItems.resize(static_cast<size_t>(CellStart.back()));
            Fill.assign(CellStart.begin(), CellStart.end() - 1);
        }
        for (int32 Index = 0; Index < static_cast<int32>(Spheres.size()); ++Index)
        {
            const FSphere& S = Spheres[Index];
            if (S.Radius <= 0.f || !IsFinite(S))
                continue;
            int32 X0, X1, Y0, Y1;
            CellRange(S, X0, X1, Y0, Y1);
            for (int32 Y = Y0; Y <= Y1; ++Y)
                for (int32 X = X0; X <= X1; ++X)
                {
                    const size_t Cell = static_cast<size_t>(Y) * Columns + X;
                    if (Pass == 0)
                        ++CellStart[Cell + 1];
                    else
                        CellItems[static_cast<size_t>(Fill[Cell]++)] = Index;
                }
        }
    }
}

int32 FSphereGrid::CellOf(float Coordinate, float Origin, int32 Cells) const
{
    const float Cell = (Coordinate - Origin) / CellSize;
    return static_cast<int32>(std::clamp(Cell, 0.f, static_cast<float>(Cells - 1)));
}

bool FSphereGrid::HasRoomFor(const FVector& Point, float Radius) const
{
    if (!Source)
        return false;
    const std::vector<FSphere>& Spheres = *Source;
    if (Radius < 0.f)
    {
        // More room than the sphere itself: the point may lie outside its bounds.
        for (const FSphere& Sphere : Spheres)
            if (Fits(Sphere, Point, Radius))
                return true;
        return false;
    }
    for (int32 Index : Loose)
        if (Fits(Spheres[Index], Point, Radius))
            return true;
    // Not a number, or infinitely far: no finite sphere holds it.
    if (Columns == 0 || !std::isfinite(Point.X) || !std::isfinite(Point.Y))
        return false;
    // A point that fits in a sphere lies inside the sphere's bounds, so in one of its cells.
    const size_t Cell = static_cast<size_t>(CellOf(Point.Y, MinY, Rows)) * Columns + CellOf(Point.X, MinX, Columns);
    for (int32 Item = CellStart[Cell]; Item < CellStart[Cell + 1]; ++Item)
        if (Fits(Spheres[CellItems[static_cast<size_t>(Item)]], Point, Radius))
            return true;
    return false;
}
