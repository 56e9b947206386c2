// libFuzzer target: the configuration readers, Config/Game.json and Config/Collision.json.
#include "Fuzz/FuzzSupport.h"

#include "Engine/Launch/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Text = FuzzText(Data, Size);
    std::string Error;
    FGameConfig Game;
    // The lookup needs a parsed configuration, and uses that configuration's own start map.
    if (FGameConfig::Parse(Text, "Game.json", Game, Error))
        (void)Game.GameModeFor(Game.StartMap);
    // Reads the same text whether or not the game configuration accepted it.
    FCollisionConfig Collision;
    FCollisionConfig::Parse(Text, "Collision.json", Collision, Error);
    return 0;
}
