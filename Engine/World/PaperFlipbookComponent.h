// UPaperFlipbookComponent: a sprite showing a flipbook's frames.
//
// The renderer draws the frame of the flipbook at the component's playback time (world seconds
// since the flipbook was set). With no flipbook the sprite shows nothing.
#pragma once

#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/World/PrimitiveComponent.h"

class UPaperFlipbookComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UPaperFlipbookComponent, UPrimitiveComponent)

public:
    UPaperFlipbookComponent();

    TObjectPtr<UPaperFlipbook> SourceFlipbook;     // none shows nothing
    FLinearColor SpriteColor = FLinearColor::White; // tint

    // False (and nothing restarts) when the flipbook is already that one.
    virtual bool SetFlipbook(UPaperFlipbook* NewFlipbook);
    UPaperFlipbook* GetFlipbook() const { return SourceFlipbook.Get(); }
    // Seconds since the flipbook was set.
    float GetPlaybackPosition() const;

private:
    float PlaybackStartTime = 0.f; // world seconds
};
