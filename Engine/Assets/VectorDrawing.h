// Vector drawings: the small pictures texture recipes are made of, and their rasteriser.
//
// A drawing is a list of shapes painted in order over a background, in pixel coordinates
// (origin top left, Y down). Every shape is reduced to a signed distance (negative inside), so
// edges come out antialiased at any size without supersampling. Text is drawn with a built-in
// stroke font (StrokeFont.h), so pictures that carry words need no font file.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2D.h"

class FAssetRecipe;

enum class EDrawingPrimitive : uint8
{
    Ellipse,  // filled: Center, Radii
    Outline,  // ellipse outline: Center, Radii, Width
    Rect,     // filled: Min, Max, CornerRadius
    Polygon,  // filled (even-odd): Points
    Strokes,  // round-capped lines of Width through each of Polylines
};

struct FDrawingShape
{
    EDrawingPrimitive Primitive = EDrawingPrimitive::Ellipse;
    FLinearColor Color = FLinearColor::White; // pixel values 0..1 and coverage alpha
    bool bErase = false;                      // removes what is below instead of painting over it
    FVector2D Center;                         // pixels
    FVector2D Radii;                          // pixels
    FVector2D Min, Max;                       // pixels
    float CornerRadius = 0.f;                 // pixels
    float Width = 1.f;                        // line or outline width, pixels
    TArray<FVector2D> Points;                 // polygon corners, pixels
    TArray<TArray<FVector2D>> Polylines;      // stroke paths, pixels
};

// Reads a recipe's "shapes" list ("circle", "ellipse", "ring", "rect", "polygon", "line", "arc",
// "text"); false with the recipe's error set when a shape is malformed.
bool ReadDrawing(FAssetRecipe& Recipe, TArray<FDrawingShape>& OutShapes);

// What rasterising Shapes costs: the pixels each shape's bounds cover, times its points or
// segments, for FAssetRecipe's drawing-work budget.
int64 DrawingWork(const TArray<FDrawingShape>& Shapes, int32 Width, int32 Height);

// Paints Shapes over Background into Width * Height straight-alpha pixels, row 0 at the top.
void RasteriseDrawing(const TArray<FDrawingShape>& Shapes, int32 Width, int32 Height, const FLinearColor& Background,
    TArray<FColor>& OutPixels);
