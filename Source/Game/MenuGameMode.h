// MenuGameMode: the game mode of the menu level. It only plays the music when the menu begins;
// the title widget and the Space key are the menu level's own content.
#pragma once

#include "Engine/World/GameModeBase.h"

class USceneComponent;

class MenuGameMode : public AGameModeBase
{
    DECLARE_CLASS(MenuGameMode, AGameModeBase)

public:
    MenuGameMode();

    TObjectPtr<USceneComponent> DefaultSceneRoot; // root

    void ReceiveBeginPlay() override;
};
