// SolvantaGameInstance: the game's game instance, alive for the whole run of the program. Its
// PlayMusic plays the music once: a gate closes at the first call, for good.
#pragma once

#include "Engine/Framework/GameInstance.h"

class SolvantaGameInstance : public UGameInstance
{
    DECLARE_CLASS(SolvantaGameInstance, UGameInstance)

public:
    virtual void PlayMusic();

    bool bMusicGateInitialised = false; // set by the first PlayMusic
    bool bMusicGateClosed = false;      // set when the gate lets a call through; never reopened
};
