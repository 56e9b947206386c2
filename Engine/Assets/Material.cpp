/*
 * Fills materials from recipes and resolves an instance's look through its chain of parents. Both
 * LoadRecipe methods read their fields through ReadParameters; a material keeps the values as its
 * own, while an instance also keeps the flags saying which fields its recipe named. Nothing
 * resolved is cached: each GetParameters call on an instance walks the chain again, so it reflects
 * the parents as they are at that moment.
 */
#include "Engine/Assets/Material.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UMaterialInterface, "MaterialInterface", "/Script/Engine", CLASS_Abstract)
END_CLASS()

BEGIN_ENGINE_CLASS(UMaterial, "Material", "/Script/Engine", CLASS_None)
END_CLASS()

BEGIN_ENGINE_CLASS(UMaterialInstanceConstant, "MaterialInstanceConstant", "/Script/Engine", CLASS_None)
END_CLASS()

namespace
{
// Reads the fields present into Values and notes which ones were there.
void ReadParameters(FAssetRecipe& Recipe, FMaterialParameters& Values, UMaterialInstanceConstant::FOverrides& Present)
{
    // Presence is noted apart from the value because a value equal to the default still overrides:
    // "opacity" 1 in an instance must win over a parent's 0.5.
    Present.bBaseColor = Recipe.Has("baseColor");
    Present.bSecondaryColor = Recipe.Has("secondaryColor");
    Present.bEmissive = Recipe.Has("emissive");
    Present.bOpacity = Recipe.Has("opacity");
    Present.bTranslucent = Recipe.Has("translucent");
    Present.bUnlit = Recipe.Has("unlit");
    Present.bPattern = Recipe.Has("pattern");
    Present.bBandCount = Recipe.Has("bands");
    Values.BaseColor = Recipe.Color("baseColor", Values.BaseColor);
    Values.SecondaryColor = Recipe.Color("secondaryColor", Values.SecondaryColor);
    Values.Emissive = Recipe.Color("emissive", Values.Emissive, true);
    Values.Opacity = Recipe.Float("opacity", Values.Opacity, 0.f, 1.f);
    Values.bTranslucent = Recipe.Bool("translucent", Values.bTranslucent);
    Values.bUnlit = Recipe.Bool("unlit", Values.bUnlit);
    // The choice index is cast straight to the enum, so this list must keep the order of
    // EMaterialPattern: "bands" is index 1, as is Bands.
    Values.Pattern = static_cast<EMaterialPattern>(Recipe.Choice("pattern", {"solid", "bands"}, static_cast<int32>(Values.Pattern)));
    Values.BandCount = Recipe.Int("bands", Values.BandCount, 0, 64);
}
} // namespace

bool UMaterial::LoadRecipe(FAssetRecipe& Recipe)
{
    // A material has no parent to fall back on, so the flags are dropped; fields not in the recipe
    // keep their defaults.
    UMaterialInstanceConstant::FOverrides Present;
    ReadParameters(Recipe, Parameters, Present);
    // Also catches a banded recipe without "bands", since BandCount then stays 0. Solid materials
    // may have any count, as they do not use it.
    if (Parameters.Pattern == EMaterialPattern::Bands && Parameters.BandCount < 2 && Recipe.Ok())
        Recipe.Fail("bands", "value " + std::to_string(Parameters.BandCount) + " is too few for a banded material", "2 or more");
    return Recipe.Ok();
}

bool UMaterialInstanceConstant::LoadRecipe(FAssetRecipe& Recipe)
{
    const std::string ParentPath = Recipe.AssetPath("parent");
    if (ParentPath.empty())
    {
        Recipe.Fail("parent", "is missing", "the path of the parent material");
        return false;
    }
    // The fields are read before the parent is loaded, so a recipe with a bad field stops here
    // without loading another asset.
    ReadParameters(Recipe, Values, Overridden);
    if (!Recipe.Ok())
        return false;
    // Loading as UMaterialInterface lets the parent be an instance itself, which is how longer
    // chains arise.
    Parent = LoadAsset<UMaterialInterface>(ParentPath);
    if (!Parent)
        Recipe.Fail("parent", "value \"" + ParentPath + "\" did not load as a material", "the path of a material or material instance recipe");
    return Recipe.Ok();
}

FMaterialParameters UMaterialInstanceConstant::GetParameters() const
{
    // Recursion reaches the root first, and each level then lays its overrides on top. With root
    // opacity 1, an instance setting 0.5 and a child of it setting only "unlit", the child gets
    // 0.5 and its own unlit. Without a parent the struct's defaults are the base.
    FMaterialParameters Result = Parent ? Parent->GetParameters() : FMaterialParameters();
    if (Overridden.bBaseColor) Result.BaseColor = Values.BaseColor;
    if (Overridden.bSecondaryColor) Result.SecondaryColor = Values.SecondaryColor;
    if (Overridden.bEmissive) Result.Emissive = Values.Emissive;
    if (Overridden.bOpacity) Result.Opacity = Values.Opacity;
    if (Overridden.bTranslucent) Result.bTranslucent = Values.bTranslucent;
    if (Overridden.bUnlit) Result.bUnlit = Values.bUnlit;
    if (Overridden.bPattern) Result.Pattern = Values.Pattern;
    if (Overridden.bBandCount) Result.BandCount = Values.BandCount;
    return Result;
}

const UMaterial* UMaterialInstanceConstant::GetBaseMaterial() const
{
    return Parent ? Parent->GetBaseMaterial() : nullptr;
}
