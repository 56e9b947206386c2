// libFuzzer target: a level file, loaded, begun and ticked for two frames, then destroyed.
#include "Fuzz/FuzzSupport.h"

#include "Engine/Core/Messages.h"
#include "Engine/Launch/GameConfig.h"
#include "Engine/Launch/MapLoader.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/World/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzInitEngineOnce();
    // Static, so the project file is read for the first input only and the configuration is shared
    // by later ones.
    static const FGameConfig Config = [] {
        FGameConfig C;
        std::string Error;
        FGameConfig::LoadFile(FGameConfig::ProjectFilePath(), C, Error);
        return C;
    }();
    FScopedEngineServices Services;
    // Reseeded for each input, so a repeated input starts from the same random state.
    Services.Get().Random.Seed(1);
    std::string Error;
    UWorld* World = FMapLoader::LoadMapFromText(FuzzText(Data, Size), "fuzz.json", "Level1", Config, Error);
    if (World)
    {
        StartWorld(World);
        World->Tick(1.f / 60.f);
        World->Tick(1.f / 60.f);
        // Ends play and frees the world while Services is still in scope.
        UWorld::DestroyWorld(World);
    }
    return 0;
}
