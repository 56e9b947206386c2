// UPaperFlipbook: a sprite animation, frames of textures shown at a fixed rate.
//
// A flipbook component shows the frame for its playback time. Sprites lie in the component's
// XZ plane (X to the right, Z up, seen from +Y), centred on the component, with the texture's
// top row up; their size in world units is the texture size divided by PixelsPerUnit.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Object/Object.h"

class UTexture2D;
class FAssetRecipe;

class UPaperFlipbook : public UObject
{
    DECLARE_CLASS(UPaperFlipbook, UObject)

    TArray<UTexture2D*> Frames;    // at least one once loaded; assets live for the whole run
    float FramesPerSecond = 15.f;  // playback rate; a single-frame flipbook ignores it
    float PixelsPerUnit = 1.f;     // texture pixels per world unit
    bool bLooping = true;          // false: holds the last frame

    int32 GetNumFrames() const { return Frames.Num(); }
    // Seconds for one pass through the frames.
    float GetTotalDuration() const;
    // The frame shown at PlaybackTime seconds (wrapped or held as bLooping says); 0 for one frame.
    int32 GetKeyFrameIndexAtTime(float PlaybackTime) const;
    UTexture2D* GetFrameAtTime(float PlaybackTime) const;
    // Sprite width (X) and height (Z) in world units, from the first frame.
    FVector2D GetSpriteSize() const;

    bool LoadRecipe(FAssetRecipe& Recipe);
    // Makes the pixels of every frame (see UTexture2D::MakeContent).
    void MakeContent();
};
