#include "Engine/Assets/Texture2D.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/VectorDrawing.h"
#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UTexture2D, "Texture2D", "/Script/Engine", CLASS_None)
    UPROP(Width, CPF_GroupClassDefault)
    UPROP(Height, CPF_GroupClassDefault)
END_CLASS()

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
    Recipe.Spend("shapes", FAssetRecipe::EBudget::DrawingWork, DrawingWork(Shapes, Width, Height));
    if (!Recipe.Ok())
        return false;
    RasteriseDrawing(Shapes, Width, Height, Background, Pixels);
    return true;
}
