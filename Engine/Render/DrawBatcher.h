// FDrawBatcher: collects triangles in painting order and hands them to the platform in as few
// DrawTriangles calls as the order allows.
//
// Consecutive draws with the same texture and blend mode share one call; a change of either
// flushes what came before, so the painter's order is kept exactly. Anything drawn around the
// batcher (text) must call Flush first. A batcher kept from frame to frame keeps its arrays'
// capacity, so a steady frame allocates nothing here.
#pragma once

#include "Engine/Platform/Platform.h"

#include <span>
#include <vector>

class FDrawBatcher
{
public:
    explicit FDrawBatcher(IPlatform& InPlatform) : Platform(InPlatform) {}
    ~FDrawBatcher() { Flush(); }
    FDrawBatcher(const FDrawBatcher&) = delete;
    FDrawBatcher& operator=(const FDrawBatcher&) = delete;

    // Starts a run of Texture and Blend; the returned index is where the next vertex lands.
    int32 Begin(FTextureHandle Texture, EPlatformBlend Blend);
    void AddVertex(const FPlatformVertex& Vertex) { Vertices.push_back(Vertex); }
    void AddTriangle(int32 A, int32 B, int32 C);
    // Appends a whole mesh in one run of Texture and Blend; its indices count from its own first vertex.
    void AddMesh(FTextureHandle Texture, EPlatformBlend Blend, std::span<const FPlatformVertex> MeshVertices,
                 std::span<const int32> MeshIndices);

    // Convenience shapes. A fan of Segments triangles around Center; RimColor at the edge.
    void AddDisc(FVector2D Center, float Radius, FColor CenterColor, FColor RimColor, int32 Segments, EPlatformBlend Blend);
    void AddQuad(const FVector2D Corners[4], FColor Color, FTextureHandle Texture, EPlatformBlend Blend);

    void Flush();

    int32 GetNumDrawCalls() const { return DrawCalls; }
    int32 GetNumTriangles() const { return Triangles; }
    // Starts the counts afresh, as a batcher kept across frames does once per frame.
    void ResetCounts()
    {
        DrawCalls = 0;
        Triangles = 0;
    }

private:
    IPlatform& Platform;
    FTextureHandle CurrentTexture;
    EPlatformBlend CurrentBlend = EPlatformBlend::Alpha;
    std::vector<FPlatformVertex> Vertices;
    std::vector<int32> Indices;
    int32 DrawCalls = 0; // since construction or ResetCounts
    int32 Triangles = 0; // since construction or ResetCounts
};
