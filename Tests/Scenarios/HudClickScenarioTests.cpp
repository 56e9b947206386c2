// A click on the heads-up display's button, driven through the whole frame in this process: the
// viewport takes the press before the player controller could turn it into a ring click.
#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Launch/EngineLoop.h"
#include "Engine/World/World.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TestDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace
{
// At 1280 x 720 the 1920 x 1080 layout is scaled by 0.666: the button spans (33.3, 606.8) to
// (113.2, 686.7).
constexpr const char* OnTheButton = "mouse 73 646";

class HudClickRun : public testing::Test
{
protected:
    void SetUp() override
    {
        Options.Display = ELaunchDisplay::Headless;
        Options.Level = "TestRunClearLine";
        Options.FixedDeltaSeconds = 1.0 / 60.0;
        Options.Width = 1280;
        Options.Height = 720;
    }

    // Runs the loop until the script's last frame; the loop stays alive for the assertions.
    void Run(FEngineLoop& Loop, const std::string& Script, int32 Frames)
    {
        const std::string Path = Dir.Path("hud_click_input.txt");
        std::ofstream(Path) << Script;
        std::string Error;
        ASSERT_TRUE(Loop.Init(Error)) << Error;
        for (int32 I = 0; I < Frames && Loop.Tick(); ++I)
        {
        }
    }

    static SolvantaGameMode* ModeOf(FEngineLoop& Loop)
    {
        return Cast<SolvantaGameMode>(UGameplayStatics::GetGameMode(Loop.GetWorld()));
    }

    const FScopedEnv ShippedContent{"SOLVANTA_CONTENT_DIR", nullptr};
    FTestDirectory Dir;
    FLaunchOptions Options;
};

TEST_F(HudClickRun, AClickOnTheButtonStartsARunAndIsNoRingClick)
{
    Options.InputFile = Dir.Path("hud_click_input.txt");
    FEngineLoop Loop(Options);
    Run(Loop, std::string("1 ") + OnTheButton + "\n2 button left down\n3 button left up\n", 5);
    SolvantaGameMode* Mode = ModeOf(Loop);
    ASSERT_NE(Mode, nullptr);
    EXPECT_TRUE(Mode->IsSimulating);
    EXPECT_EQ(Loop.GetServices().Messages.Count(EScriptMessageKind::Print, "Pressed"), 0)
        << "the controller never heard the press";
    Loop.Shutdown();
}

TEST_F(HudClickRun, ASecondClickOnTheButtonStopsTheRun)
{
    Options.InputFile = Dir.Path("hud_click_input.txt");
    FEngineLoop Loop(Options);
    Run(Loop, std::string("1 ") + OnTheButton + "\n2 button left down\n3 button left up\n5 button left down\n6 button left up\n", 8);
    SolvantaGameMode* Mode = ModeOf(Loop);
    ASSERT_NE(Mode, nullptr);
    EXPECT_FALSE(Mode->IsSimulating);
    EXPECT_TRUE(Mode->IsInputAllowed);
    Loop.Shutdown();
}

TEST_F(HudClickRun, AClickOffTheButtonGoesToThePlayerController)
{
    Options.InputFile = Dir.Path("hud_click_input.txt");
    FEngineLoop Loop(Options);
    Run(Loop, "1 mouse 640 100\n2 button left down\n3 button left up\n", 5);
    SolvantaGameMode* Mode = ModeOf(Loop);
    ASSERT_NE(Mode, nullptr);
    EXPECT_FALSE(Mode->IsSimulating);
    const int32 Printed = Loop.GetServices().Messages.Count(EScriptMessageKind::Print, "Pressed");
    if constexpr (GIsShipping)
        EXPECT_EQ(Printed, 0);
    else
        EXPECT_EQ(Printed, 1) << "the press falls through to the controller's binding";
    Loop.Shutdown();
}
} // namespace
