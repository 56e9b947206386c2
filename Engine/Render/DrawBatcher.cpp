/*
 * Gathers vertices and indices in two arrays and passes them to the platform as one draw when the
 * texture or blend changes or Flush is called. Each shape calls Begin first and offsets its
 * indices by the returned base, which is 0 again after a flush.
 */
#include "Engine/Render/DrawBatcher.h"

#include <cmath>
#include <numbers>

int32 FDrawBatcher::Begin(FTextureHandle Texture, EPlatformBlend Blend)
{
    // With no triangles waiting there is nothing to draw, so texture and blend are simply
    // replaced.
    if (!Indices.empty() && (Texture != CurrentTexture || Blend != CurrentBlend))
    {
        Flush();
    }
    CurrentTexture = Texture;
    CurrentBlend = Blend;
    return static_cast<int32>(Vertices.size());
}

void FDrawBatcher::AddTriangle(int32 A, int32 B, int32 C)
{
    Indices.push_back(A);
    Indices.push_back(B);
    Indices.push_back(C);
}

void FDrawBatcher::AddMesh(FTextureHandle Texture, EPlatformBlend Blend, std::span<const FPlatformVertex> MeshVertices,
                           std::span<const int32> MeshIndices)
{
    const int32 Base = Begin(Texture, Blend);
    Vertices.insert(Vertices.end(), MeshVertices.begin(), MeshVertices.end());
    const size_t First = Indices.size();
    Indices.resize(First + MeshIndices.size());
    int32* Out = Indices.data() + First;
    // With 10 vertices already waiting, a mesh index of 2 becomes 12.
    for (const int32 Index : MeshIndices)
        *Out++ = Base + Index;
}

void FDrawBatcher::AddDisc(FVector2D Center, float Radius, FColor CenterColor, FColor RimColor, int32 Segments, EPlatformBlend Blend)
{
    if (Radius <= 0.f || Segments < 3)
    {
        return;
    }
    const int32 Base = Begin({}, Blend);
    AddVertex({Center, CenterColor, {0.5f, 0.5f}});
    const float Step = 2.f * std::numbers::pi_v<float> / static_cast<float>(Segments);
    for (int32 Index = 0; Index < Segments; ++Index)
    {
        const float Angle = Step * static_cast<float>(Index);
        AddVertex({{Center.X + Radius * std::cos(Angle), Center.Y + Radius * std::sin(Angle)}, RimColor, {0.5f, 0.5f}});
    }
    for (int32 Index = 0; Index < Segments; ++Index)
    {
        // The modulo closes the fan: with 8 segments the last triangle is Base, Base + 8, Base +
        // 1.
        AddTriangle(Base, Base + 1 + Index, Base + 1 + (Index + 1) % Segments);
    }
}

void FDrawBatcher::AddQuad(const FVector2D Corners[4], FColor Color, FTextureHandle Texture, EPlatformBlend Blend)
{
    static constexpr FVector2D UVs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    const int32 Base = Begin(Texture, Blend);
    for (int32 Corner = 0; Corner < 4; ++Corner)
    {
        AddVertex({Corners[Corner], Color, UVs[Corner]});
    }
    // The corners run round the outline, so both triangles share the diagonal from corner 0 to
    // corner 2.
    AddTriangle(Base, Base + 1, Base + 2);
    AddTriangle(Base, Base + 2, Base + 3);
}

void FDrawBatcher::Flush()
{
    if (!Indices.empty())
    {
        Platform.DrawTriangles(Vertices, Indices, CurrentTexture, CurrentBlend);
        ++DrawCalls;
        Triangles += static_cast<int32>(Indices.size() / 3);
    }
    // Cleared even when no triangle was waiting, so the next Begin returns 0.
    Vertices.clear();
    Indices.clear();
}
