// libFuzzer target: an asset recipe, read the way the asset registry reads one (the JSON layer,
// then the class the recipe names), made and freed again.
#include "Fuzz/FuzzSupport.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/Font.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Object/Reflection.h"

namespace
{
// Makes an asset of class T without an outer, loads the recipe into it and frees it whether or not
// the load succeeded, so assets do not pile up from one input to the next.
template <class T>
void Make(FAssetRecipe& Recipe)
{
    T* Asset = NewObject<T>(nullptr, T::StaticClass(), "FuzzAsset", RF_Public);
    if (Asset->LoadRecipe(Recipe) && Recipe.Ok())
        Recipe.CheckNoUnknownFields();
    // Runs before the flipbook is freed, because the loop reads its Frames. Frames without the
    // name prefix are left alone. The constexpr test spares the other asset classes from needing a
    // Frames member.
    if constexpr (std::is_same_v<T, UPaperFlipbook>)
        for (UTexture2D* Frame : Asset->Frames)
            if (Frame && Frame->GetName().starts_with("FuzzAsset_Frame"))
                DestroyObject(Frame); // inline frames are the flipbook's own
    DestroyObject(Asset);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzInitEngineOnce();
    // Declared ahead of the JSON and the recipe, so it is destroyed after them.
    FScopedEngineServices Services;
    nlohmann::json Json;
    std::string Error;
    // Valid JSON that is not an object, such as an array or a number, stops here.
    if (!ParseJsonText(FuzzText(Data, Size), Json, Error) || !Json.is_object())
        return 0;
    FAssetRecipe Recipe("fuzz.json", Json, "/Game/Fuzz/FuzzAsset");
    // The name must match exactly; one that matches no branch makes nothing.
    const std::string Class = Recipe.String("class");
    if (Class == "StaticMesh") Make<UStaticMesh>(Recipe);
    else if (Class == "Material") Make<UMaterial>(Recipe);
    else if (Class == "MaterialInstanceConstant") Make<UMaterialInstanceConstant>(Recipe);
    else if (Class == "Texture2D") Make<UTexture2D>(Recipe);
    else if (Class == "PaperFlipbook") Make<UPaperFlipbook>(Recipe);
    else if (Class == "ParticleSystem") Make<UParticleSystem>(Recipe);
    else if (Class == "SoundWave") Make<USoundWave>(Recipe);
    else if (Class == "SoundCue") Make<USoundCue>(Recipe);
    else if (Class == "Font") Make<UFont>(Recipe);
    return 0;
}
