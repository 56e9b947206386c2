// HUD: the heads-up display of a play level.
//
// A start/stop button in the bottom-left corner whose icon (play or stop) tells whether a run is
// going and, once the level is won, a translucent band across the middle with the victory text,
// when the button disappears. The widget keeps no game state: every shown value is a binding that
// reads the game mode each time the engine evaluates it, and the button toggles the run.
#pragma once

#include "Engine/UMG/SlateBrush.h"
#include "Engine/UMG/SlateTypes.h"
#include "Engine/UMG/UserWidget.h"

class UBorder;
class UButton;
class UImage;
class UTextBlock;

class HUD : public UUserWidget
{
    DECLARE_CLASS(HUD, UUserWidget)

public:
    TObjectPtr<UBorder> Border_41;         // the victory band
    TObjectPtr<UButton> Button_47;         // start/stop
    TObjectPtr<UImage> Image_98;           // the button's icon
    TObjectPtr<UTextBlock> TextBlock_59;   // "Victory! Press Space to Continue"

    virtual void BndEvt__Button_47_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature();
    virtual FText GetText_0();
    virtual FSlateBrush GetBrush_0();
    virtual ESlateVisibility GetVisibility_0();
    virtual ESlateVisibility GetVisibility_1();

    void InitializeNativeClassData() override;

private:
    static void InitClass(UClass* Class);
};
