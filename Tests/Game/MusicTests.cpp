// The music: the game instance plays it once per run of the program, the menu's game mode on
// every load of the menu.
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Launch/EngineLoop.h"
#include "Engine/World/World.h"
#include "Source/Game/SolvantaGameInstance.h"
#include "Tests/Support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace
{
class MusicRun : public testing::Test
{
protected:
    void SetUp() override
    {
        Options.Display = ELaunchDisplay::Headless;
        Options.FixedDeltaSeconds = 1.0 / 60.0;
    }

    // Tells the two sources apart by b2D: the game instance's play is 2D, the menu game mode's has
    // a location. The list belongs to the world, so counts start from 0 after a level change.
    static int32 CountPlayed(UWorld* World, bool b2D)
    {
        int32 Count = 0;
        for (const FPlayedSound& Played : World->PlayedSounds)
            if (Played.b2D == b2D && static_cast<UObject*>(Played.Sound.Get()) == LoadAsset("/Game/sound/BG_01"))
                ++Count;
        return Count;
    }

    // A member, so it is in place before SetUp and lasts until the fixture is destroyed, covering
    // the Loop.Init call in each test.
    const FScopedEnv ShippedContent{"SOLVANTA_CONTENT_DIR", nullptr};
    FLaunchOptions Options;
};

TEST_F(MusicRun, PlayMusicPlaysOnceAndNeverAgainEvenAfterALevelChange)
{
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    auto* Instance = Cast<SolvantaGameInstance>(Loop.GetGameInstance());
    ASSERT_NE(Instance, nullptr) << "the configured game instance class";

    Instance->PlayMusic();
    Instance->PlayMusic();
    EXPECT_EQ(CountPlayed(Loop.GetWorld(), true), 1);

    ASSERT_TRUE(Loop.TravelTo("Level1"));
    Instance->PlayMusic();
    // The new world has its own list, so 0 here means that this third call added nothing; a gate
    // kept per world would give 1.
    EXPECT_EQ(CountPlayed(Loop.GetWorld(), true), 0) << "the gate stays closed for the game instance's life";
    Loop.Shutdown();
}

TEST_F(MusicRun, TheMenuPlaysItsSoundAtTheOriginOnEveryLoad)
{
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    ASSERT_EQ(Loop.GetWorld()->GetMapName(), FName("Menu"));
    EXPECT_EQ(CountPlayed(Loop.GetWorld(), false), 1);

    ASSERT_TRUE(Loop.TravelTo("Level1"));
    // Goes through another level first so that the menu is loaded afresh, with a new world and its
    // own list; a count of 1 is then this load's own sound.
    ASSERT_TRUE(Loop.TravelTo("Menu"));
    UWorld* Again = Loop.GetWorld();
    ASSERT_EQ(CountPlayed(Again, false), 1) << "a new menu game mode plays it again";
    for (const FPlayedSound& Played : Again->PlayedSounds)
        EXPECT_EQ(Played.Location, FVector::ZeroVector);
    Loop.Shutdown();
}
} // namespace
