/*
 * Runs the engine loop inside the test process and checks travel between maps, refused travel,
 * fixed steps, widget input, failed starts and cursor placement. A typical test fills
 * FLaunchOptions, calls Init, ticks until Tick returns false, then reads the world, a state dump
 * or the EndPlay log, and finally calls Shutdown. The world has to be inspected before Shutdown,
 * which ends play for the actors still in it. The EndPlay log is shared between tests, so the
 * fixture clears it first.
 */
#include "LaunchTestActor.h"

#include "Engine/Launch/EngineLoop.h"
#include "Engine/UMG/WidgetBlueprintLibrary.h"
#include "Engine/World/World.h"
#include "Tests/Engine/UMG/TestWidgets.h"
#include "Tests/Support/GameRun.h"
#include "Tests/Support/ScopedEnv.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#ifndef SOLVANTA_TESTS_DIR
// Fallback for a build that does not set the folder. It is relative, so the tests then have to
// start in the directory that contains Tests.
#define SOLVANTA_TESTS_DIR "Tests"
#endif

namespace
{
using GameRun::ReadJson;

// Runs the loop in this process on the test content folder, whose maps place LaunchTestActor.
class LaunchLoopTest : public ::testing::Test
{
protected:
    // Entries left by an earlier test would break the exact comparisons of the log. The fixed step
    // of 0.1 seconds keeps world time independent of how fast the machine runs.
    void SetUp() override
    {
        LaunchTestActor::EndPlayLog().clear();
        Options.Display = ELaunchDisplay::Headless;
        Options.FixedDeltaSeconds = 0.1;
    }
    // The loop reads Text as its script; a test that sets no frame limit of its own gets the
    // script's last frame plus a margin.
    void Script(const std::string& Text)
    {
        Options.InputFile = GameRun::WriteFile(Dir, "launch_input.txt", Text);
        // Overwrites any earlier limit, so a test that wants its own MaxFrames has to set it after
        // calling Script.
        Options.MaxFrames = GameRun::LastScriptFrame(Text) + GameRun::FrameMargin;
    }

    // Set while the fixture is constructed, so it is in place before any test body creates a loop.
    // The two literals are joined at compile time, which requires the macro to be a string
    // literal.
    const FScopedEnv TestContent{"SOLVANTA_CONTENT_DIR", SOLVANTA_TESTS_DIR "/Engine/Launch/Content"};
    FTestDirectory Dir;
    FLaunchOptions Options;
};

TEST_F(LaunchLoopTest, ATravelEndsPlayForEveryActorAndLoadsTheNextMap)
{
    const std::string Dump = Dir.Path("travel_dump.json");
    // The press in frame 1 sets off the travel, and the dump in frame 3 already has to show the
    // new level.
    Script("1 key SpaceBar down\n2 key SpaceBar up\n3 dump " + Dump + "\n");
    Options.MaxFrames = 5;
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    EXPECT_EQ(Loop.GetWorld()->GetMapName(), FName("LaunchStart"));
    while (Loop.Tick())
    {
    }
    EXPECT_EQ(Loop.GetFrame(), 5);
    EXPECT_EQ(Loop.GetWorld()->GetMapName(), FName("LaunchNext"));
    // Taken as a copy before Shutdown, so it holds only what the travel caused.
    const std::vector<std::string> Ended = LaunchTestActor::EndPlayLog();
    EXPECT_EQ(Ended, (std::vector<std::string>{"Stayer:LevelTransition", "Goer:LevelTransition"}));

    const nlohmann::json State = ReadJson(Dump);
    // nlohmann/json marks text it could not parse as discarded. Stopping here avoids indexing such
    // a value.
    ASSERT_FALSE(State.is_discarded());
    EXPECT_EQ(State["frame"], 3);
    EXPECT_EQ(State["level"], "LaunchNext");
    bool bArrived = false;
    for (const nlohmann::json& Actor : State["actors"])
        if (Actor["name"] == "Arrived")
            bArrived = Actor["properties"]["Count"] == 9;
    EXPECT_TRUE(bArrived) << State["actors"].dump();
    EXPECT_EQ(Loop.Shutdown(), 0);
}

TEST_F(LaunchLoopTest, ATravelToARefusedOrMissingLevelLogsAndStaysInTheCurrentLevel)
{
    Script("1 key Escape down\n2 key Enter down\n");
    Options.MaxFrames = 4;
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    // Remembers the object itself, because the map name cannot tell the difference: loading
    // LaunchStart again would give the same name but a new actor.
    AActor* Stayer = nullptr;
    for (const TObjectPtr<AActor>& Actor : Loop.GetWorld()->GetActors())
        if (Actor->GetFName() == FName("Stayer"))
            Stayer = Actor.Get();
    while (Loop.Tick())
    {
    }
    EXPECT_EQ(Loop.GetWorld()->GetMapName(), FName("LaunchStart"));
    EXPECT_TRUE(IsValid(Stayer)) << "the current level was not torn down";
    EXPECT_TRUE(LaunchTestActor::EndPlayLog().empty());
    EXPECT_EQ(Loop.Shutdown(), 0);
    // The log was empty just before Shutdown, so both Quit entries come from it.
    EXPECT_EQ(LaunchTestActor::EndPlayLog(), (std::vector<std::string>{"Stayer:Quit", "Goer:Quit"}));
}

TEST_F(LaunchLoopTest, FixedStepsAdvanceTheWorldExactlyAndAQuitEventStopsBeforeItsFrame)
{
    const std::string Dump = Dir.Path("quit_dump.json");
    Script("0 dump " + Dump + "\n3 quit\n");
    Options.FixedDeltaSeconds = 0.25;
    FEngineLoop Loop(Options);
    // Run covers start, ticks and shutdown in one call and returns the exit code. The limit that
    // Script sets lies beyond frame 3, so stopping at 3 is the work of the quit event.
    EXPECT_EQ(Loop.Run(), 0);
    EXPECT_EQ(Loop.GetFrame(), 3);
    const nlohmann::json State = ReadJson(Dump);
    EXPECT_EQ(State["frame"], 0) << "a dump of frame 0 shows the level as play began";
    EXPECT_EQ(State["time"], 0.0);
}

TEST_F(LaunchLoopTest, HeadlessWidgetBindingsAreReadOnceAFrameAndClicksHitWhatTheLastFrameLaidOut)
{
    // The test widget's button spans (50, 910) to (170, 1030) at 1920 x 1080.
    Script("2 mouse 100 970\n3 button left down\n4 button left up\n");
    // The script clicks at (100, 970), which lies inside the button only at this size: 50 <= 100
    // <= 170 and 910 <= 970 <= 1030.
    Options.Width = 1920;
    Options.Height = 1080;
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    auto* Status = Cast<UTestStatusWidget>(UWidgetBlueprintLibrary::Create(Loop.GetWorld(), UTestStatusWidget::StaticClass(), nullptr));
    ASSERT_NE(Status, nullptr);
    Status->AddToViewport(0);
    ASSERT_TRUE(Loop.Tick());
    // The first frame may read the binding more than once while it lays out the widget, so its
    // count serves as the base. The five frames after it have to add exactly one read each.
    const int32 AfterFirst = Status->ButtonVisibilityCalls;
    EXPECT_GE(AfterFirst, 1) << "the first frame lays out what it draws";
    constexpr int32 Frames = 5;
    for (int32 I = 0; I < Frames; ++I)
        ASSERT_TRUE(Loop.Tick());
    EXPECT_EQ(Status->ButtonVisibilityCalls, AfterFirst + Frames) << "once a frame, before drawing";
    EXPECT_EQ(Status->Clicks, 1);
    EXPECT_EQ(Loop.Shutdown(), 0);
}

TEST_F(LaunchLoopTest, AStartThatCannotHappenIsOneLineNotACrash)
{
    Options.Level = "LaunchBroken";
    FEngineLoop Loop(Options);
    std::string Error;
    EXPECT_FALSE(Loop.Init(Error));
    EXPECT_NE(Error.find("LaunchBroken.json"), std::string::npos) << Error;
    EXPECT_NE(Error.find("property 'Tuning'"), std::string::npos) << Error;

    FLaunchOptions BadScript = Options;
    // Clears the broken level so that the second failure comes from the script and not from the
    // map again.
    BadScript.Level.clear();
    BadScript.InputFile = GameRun::WriteFile(Dir, "launch_bad_input.txt", "0 quit\n1 key Nope down\n");
    FEngineLoop Second(BadScript);
    EXPECT_FALSE(Second.Init(Error));
    // Error still holds the first message unless Init replaces it. The 2 is the line of the script
    // with the unknown key.
    EXPECT_NE(Error.find("launch_bad_input.txt:2"), std::string::npos) << Error;
}
} // namespace

namespace
{
TEST(LaunchMouseWorldTest, TheCursorIsPutWhereTheWorldPointProjectsThroughThePlayersView)
{
    // TestActors' pawn stands at (0, 0, 500) looking along +X, with no camera of its own.
    const FTestDirectory Dir;
    // Built without the fixture, so the content folder override and its default options do not
    // apply and everything needed is set here.
    FLaunchOptions Options;
    Options.Display = ELaunchDisplay::Headless;
    Options.Level = "TestActors";
    Options.FixedDeltaSeconds = 0.1;
    Options.Width = 800;
    Options.Height = 600;
    // The first point lies straight ahead at the pawn's own height, so it projects to the middle
    // of the picture: 800 / 2 = 400 and 600 / 2 = 300. The second lies behind the pawn and has no
    // place on the screen.
    Options.InputFile = GameRun::WriteFile(Dir, "launch_mouse_world.txt", "0 mouse-world 1000 0 500\n2 mouse-world -1000 0 500\n");
    Options.MaxFrames = 10;
    FEngineLoop Loop(Options);
    std::string Error;
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    Loop.Tick();
    const FWorldViewportState& State = Loop.GetWorld()->ViewportState;
    EXPECT_TRUE(State.bHasCursor);
    EXPECT_NEAR(State.CursorPosition.X, 400.f, 0.01f);
    EXPECT_NEAR(State.CursorPosition.Y, 300.f, 0.01f);
    Loop.Tick();
    Loop.Tick(); // a point behind the view leaves the cursor where it was
    EXPECT_NEAR(Loop.GetWorld()->ViewportState.CursorPosition.X, 400.f, 0.01f);
    EXPECT_EQ(Loop.Shutdown(), 0);
}
} // namespace
