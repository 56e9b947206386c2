// Two small user widget classes that build their trees at class initialisation, the way game
// widget classes do: a status overlay (a corner button with a bound icon and bound visibility, a
// band across the middle, a centred caption) and a title screen (two pictures and a caption
// anchored to the bottom centre, painted above them).
#pragma once

#include "Engine/UMG/Border.h"
#include "Engine/UMG/Button.h"
#include "Engine/UMG/CanvasPanel.h"
#include "Engine/UMG/Image.h"
#include "Engine/UMG/TextBlock.h"
#include "Engine/UMG/UserWidget.h"

inline const FLinearColor TestIconTint{1.f, 0.936911f, 0.494792f, 1.f};

class UTestStatusWidget : public UUserWidget
{
    DECLARE_CLASS(UTestStatusWidget, UUserWidget)

public:
    TObjectPtr<UButton> PlayButton;
    TObjectPtr<UImage> PlayIcon;
    TObjectPtr<UBorder> Band;
    TObjectPtr<UTextBlock> Caption;

    ESlateVisibility ButtonVisibility = ESlateVisibility::Visible;  // what the button's binding answers
    ESlateVisibility BandVisibility = ESlateVisibility::Hidden;     // what the band's and caption's binding answers
    int32 ButtonVisibilityCalls = 0;
    int32 Clicks = 0;

    virtual ESlateVisibility GetButtonVisibility()
    {
        ++ButtonVisibilityCalls;
        return ButtonVisibility;
    }
    virtual ESlateVisibility GetBandVisibility() { return BandVisibility; }
    virtual FSlateBrush GetIconBrush()
    {
        FSlateBrush Brush;
        Brush.ImageSize = {256.f, 256.f};
        Brush.TintColor = TestIconTint;
        return Brush;
    }
    virtual FText GetCaptionText() { return FText::FromString("unbound"); }
    virtual void OnPlayClicked() { ++Clicks; }

    void InitializeNativeClassData() override;
};

class UTestTitleWidget : public UUserWidget
{
    DECLARE_CLASS(UTestTitleWidget, UUserWidget)

public:
    TObjectPtr<UImage> Picture;
    TObjectPtr<UImage> Plaque;
};
