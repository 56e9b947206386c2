// UTexture2D: an RGBA8 picture rasterised at load from a small vector drawing in its recipe.
//
// Widgets brush it, flipbook sprites show it and the renderer uploads Pixels as they are (row
// by row from the top, straight alpha). The drawing (circles, rings, rectangles, polygons, lines
// and stroke-font text) is described in VectorDrawing.h; a flipbook frame may carry the same
// drawing inline instead of naming a texture.
//
// Loading reads the drawing and its size; the pixels are made by MakeContent, at load or when
// first drawn (see FAssetRegistry::FContentOnDemandScope), and come from the content cache when
// it holds them.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Object/Object.h"

#include <memory>

class FAssetRecipe;
struct FPendingDrawing;

class UTexture2D : public UObject
{
    DECLARE_CLASS(UTexture2D, UObject)

    int32 Width = 0;      // pixels
    int32 Height = 0;     // pixels
    TArray<FColor> Pixels; // Width * Height, row 0 at the top, straight (not premultiplied) alpha

    int32 GetSizeX() const { return Width; }
    int32 GetSizeY() const { return Height; }
    FColor GetPixel(int32 X, int32 Y) const { return Pixels[static_cast<size_t>(Y) * Width + X]; }

    // Reads "width", "height", "background" and "shapes" from the recipe object it is given
    // (the whole recipe, or one inline flipbook frame); MakeContent rasterises them.
    bool LoadRecipe(FAssetRecipe& Recipe);
    // Makes Pixels from the drawing read at load; nothing once made, or when Pixels were set directly.
    void MakeContent();

private:
    std::shared_ptr<const FPendingDrawing> Pending; // the drawing until its pixels are made
};
