/*
 * Builds a list of frame textures from a recipe and maps a playback time to one of them.
 * LoadRecipe takes each frame either from a texture asset or from an inline drawing; MakeContent
 * then goes over the loaded frames, so it has to follow the load. The time queries depend only on
 * their argument and the loaded fields: the playback clock is kept by the caller.
 */
#include "Engine/Assets/PaperFlipbook.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Object/Reflection.h"

#include <cmath>

BEGIN_ENGINE_CLASS(UPaperFlipbook, "PaperFlipbook", "/Script/Paper2D", CLASS_None)
    UPROP(FramesPerSecond, CPF_GroupClassDefault)
    UPROP(PixelsPerUnit, CPF_GroupClassDefault)
    UPROP(bLooping, CPF_GroupClassDefault)
END_CLASS()

float UPaperFlipbook::GetTotalDuration() const
{
    // The recipe allows a rate of 0, which gives a duration of 0 here instead of a division by
    // zero.
    return FramesPerSecond > 0.f ? Frames.Num() / FramesPerSecond : 0.f;
}

int32 UPaperFlipbook::GetKeyFrameIndexAtTime(float PlaybackTime) const
{
    // A NaN or infinite time has no valid int64 value, and a negative one would give a negative
    // index. An empty list also gives 0, so callers must check for frames before indexing, as
    // GetFrameAtTime does.
    if (Frames.Num() <= 1 || FramesPerSecond <= 0.f || !std::isfinite(PlaybackTime) || PlaybackTime <= 0.f)
        return 0;
    const int64 Step = static_cast<int64>(std::floor(PlaybackTime * FramesPerSecond));
    // With 4 frames at 10 per second, 0.55 s is step 5: looping shows frame 5 % 4 = 1, holding
    // shows the last, 3.
    return bLooping ? static_cast<int32>(Step % Frames.Num()) : static_cast<int32>(std::min<int64>(Step, Frames.Num() - 1));
}

UTexture2D* UPaperFlipbook::GetFrameAtTime(float PlaybackTime) const
{
    return Frames.IsEmpty() ? nullptr : Frames[GetKeyFrameIndexAtTime(PlaybackTime)];
}

FVector2D UPaperFlipbook::GetSpriteSize() const
{
    if (Frames.IsEmpty() || !Frames[0] || PixelsPerUnit <= 0.f)
        return FVector2D(0.f, 0.f);
    // A first frame 64 pixels wide at 2 pixels per unit is 32 units wide; later frames of another
    // size do not change the result.
    return FVector2D(Frames[0]->Width / PixelsPerUnit, Frames[0]->Height / PixelsPerUnit);
}

bool UPaperFlipbook::LoadRecipe(FAssetRecipe& Recipe)
{
    FramesPerSecond = Recipe.Float("framesPerSecond", FramesPerSecond, 0.f, 240.f);
    PixelsPerUnit = Recipe.Float("pixelsPerUnit", PixelsPerUnit, 0.001f, 1e4f);
    bLooping = Recipe.Bool("loop", bLooping);
    const int32 Count = Recipe.ArraySize("frames");
    if (Count == 0 && Recipe.Ok())
        Recipe.Fail("frames", "is missing or empty", "a list of frames, each {\"texture\": path} or an inline drawing");
    for (int32 I = 0; I < Count && Recipe.Ok(); ++I)
    {
        FAssetRecipe Frame = Recipe.Element("frames", I);
        if (Frame.Has("texture"))
        {
            const std::string Path = Frame.AssetPath("texture");
            UTexture2D* Texture = Path.empty() ? nullptr : LoadAsset<UTexture2D>(Path);
            if (!Texture && Frame.Ok())
                Frame.Fail("texture", "value \"" + Path + "\" did not load as a texture", "the path of a Texture2D recipe");
            // A failed load adds a null entry, which the null checks in GetSpriteSize and
            // MakeContent cover.
            Frames.Add(Texture);
        }
        else
        {
            // An inline drawing becomes a texture of its own, named after the flipbook and frame.
            const FName FrameName(GetName() + "_Frame" + std::to_string(I));
            UTexture2D* Texture = NewObject<UTexture2D>(nullptr, UTexture2D::StaticClass(), FrameName, RF_Public);
            if (!Texture->LoadRecipe(Frame))
            {
                // The texture is not in Frames yet, so nothing else here would hold it after the
                // return.
                DestroyObject(Texture);
                return false;
            }
            Frames.Add(Texture);
        }
        // Comes after both branches because an inline drawing's fields are read from this same
        // Frame by the texture's LoadRecipe.
        Frame.CheckNoUnknownFields();
    }
    return Recipe.Ok();
}

void UPaperFlipbook::MakeContent()
{
    for (UTexture2D* Frame : Frames)
        if (Frame)
            Frame->MakeContent();
}
