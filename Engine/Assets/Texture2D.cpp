/*
 * Loads a texture in two stages. LoadRecipe checks the recipe and stores the parsed drawing with a
 * cache key in Pending; MakeContent later consumes it, filling Pixels from the content cache or by
 * rasterising. LoadRecipe must succeed first, or MakeContent has nothing to do.
 */
#include "Engine/Assets/Texture2D.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/ContentCache.h"
#include "Engine/Assets/VectorDrawing.h"
#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UTexture2D, "Texture2D", "/Script/Engine", CLASS_None)
    UPROP(Width, CPF_GroupClassDefault)
    UPROP(Height, CPF_GroupClassDefault)
END_CLASS()

struct FPendingDrawing
{
    TArray<FDrawingShape> Shapes;
    FLinearColor Background;
    std::string CacheKey; // every field the pixels depend on
};

bool UTexture2D::LoadRecipe(FAssetRecipe& Recipe)
{
    // 4096 keeps a bad recipe from asking for gigabytes.
    Width = Recipe.Int("width", 0, 1, 4096);
    Height = Recipe.Int("height", 0, 1, 4096);
    if (!Recipe.Has("width"))
        Recipe.Fail("width", "is missing", "the width in pixels, 1 to 4096");
    if (!Recipe.Has("height"))
        Recipe.Fail("height", "is missing", "the height in pixels, 1 to 4096");
    const FLinearColor Background = Recipe.Color("background", FLinearColor::Transparent);
    TArray<FDrawingShape> Shapes;
    ReadDrawing(Recipe, Shapes);
    Recipe.Spend("width", FAssetRecipe::EBudget::Pixels, int64(Width) * Height);
    // Measured before the shapes are moved into the pending drawing, and spent before any pixel is
    // painted.
    Recipe.Spend("shapes", FAssetRecipe::EBudget::DrawingWork, DrawingWork(Shapes, Width, Height));
    if (!Recipe.Ok())
        return false;
    auto Drawing = std::make_shared<FPendingDrawing>();
    Drawing->Shapes = std::move(Shapes);
    Drawing->Background = Background;
    Drawing->CacheKey = "Texture2D " + std::to_string(Width) + "x" + std::to_string(Height);
    // Uses the raw JSON, so a change to any shape field changes the key; an absent field adds no
    // line.
    for (const char* Field : {"background", "shapes"})
        if (const nlohmann::json* Value = Recipe.Raw(Field))
            Drawing->CacheKey += std::string("\n") + Field + "=" + Value->dump();
    Pending = std::move(Drawing);
    Pixels.clear();
    return true;
}

void UTexture2D::MakeContent()
{
    if (!Pending)
        return;
    // The move empties Pending, so a second call returns above; the drawing is freed when this
    // function ends.
    const std::shared_ptr<const FPendingDrawing> Drawing = std::move(Pending);
    const size_t Expected = static_cast<size_t>(Width) * static_cast<size_t>(Height);
    // A cached array of the wrong length is not accepted; rasterising then resizes Pixels and
    // overwrites every entry.
    if (FContentCache::LoadArray(Drawing->CacheKey, Pixels) && Pixels.size() == Expected)
        return;
    RasteriseDrawing(Drawing->Shapes, Width, Height, Drawing->Background, Pixels);
    FContentCache::StoreArray(Drawing->CacheKey, Pixels);
}
