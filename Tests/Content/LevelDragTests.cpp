// Each play level is won by its recorded solution played as a player plays it: cursor drags
// around the rings, Space to start the run, and Space again after the win for the next level.
#include "LevelSolutions.h"
#include "LevelSolver.h"
#include "SolutionScript.h"

#include "Engine/Launch/EngineLoop.h"
#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using GameRun::ReadJson;

// Matches the end of the class name, so a path in front of it does not matter. The result points
// into State and is valid only while State lives; it is null when no actor matches.
const nlohmann::json* FindActorOfClass(const nlohmann::json& State, const std::string& ClassEnd)
{
    for (const nlohmann::json& Actor : State["actors"])
    {
        const std::string Class = Actor.value("class", "");
        // The length is compared first, since the unsigned subtraction would wrap for a name
        // shorter than ClassEnd.
        if (Class.size() >= ClassEnd.size() && Class.compare(Class.size() - ClassEnd.size(), ClassEnd.size(), ClassEnd) == 0)
            return &Actor;
    }
    return nullptr;
}

// The last level leads to the menu.
std::string NextLevel(size_t Index)
{
    return Index + 1 < ShippedLevels().size() ? ShippedLevels()[Index + 1].Name : "Menu";
}

// The camera eases in after a level opens; cursor points project true only once it has settled.
constexpr int64 CameraSettleFrames = 150;

// The parameter is an index, not the level itself, because the test also needs the level that
// follows.
class ContentDragTest : public ::testing::TestWithParam<size_t>
{
};

TEST_P(ContentDragTest, TheRecordedTurnsDraggedWithTheCursorWinAndSpaceOpensTheNextLevel)
{
    const FShippedLevel& Level = ShippedLevels()[GetParam()];
    FLevelSolver Solver;
    FLevelBoard Board;
    std::string Error;
    ASSERT_TRUE(Solver.ReadBoard(Level.Name, Board, Error)) << Error;
    // Playing the turns directly first separates a wrong solution from a wrong drag, and gives the
    // time to the win that the script has to wait for.
    const FLevelRunResult Reference = Solver.Play(Level.Name, Level.Turns);
    ASSERT_TRUE(Reference.bWon) << Level.Name << ": the recorded turns do not win when applied directly";

    const FTestDirectory Dir;
    const std::string Won = Dir.Path("won.json"), After = Dir.Path("next.json");
    FSolutionScript Script;
    Script.Wait(CameraSettleFrames);
    Script.Drags(Board, Level.Turns);
    Script.Press("SpaceBar");
    // Turns the win time into frames at 60 a second, rounded up, plus one second to spare: a win
    // after 4.21 s gives 253 + 60 = 313 frames.
    Script.Wait(static_cast<int64>(std::ceil(Reference.WinSeconds * 60.0)) + 60);
    // The state is dumped before the second Space, which leaves the won level.
    Script.Add(Script.Frame, "dump " + Won);
    Script.Press("SpaceBar");
    // Leaves a few frames for the next level to open before its state is dumped.
    Script.Wait(3);
    Script.Add(Script.Frame, "dump " + After);
    Script.Add(Script.Frame, "quit");

    FLaunchOptions Options;
    Options.Level = Level.Name;
    Options.Display = ELaunchDisplay::Headless;
    // The script counts in frames, so its waits hold only with a fixed step.
    Options.FixedDeltaSeconds = GameRun::FixedStep;
    Options.Seed = 1;
    ASSERT_EQ(GameRun::RunLoop(Options, Dir, Script.Text, "drag.txt"), 0);

    const nlohmann::json WonState = ReadJson(Won);
    // A missing dump would otherwise show up as confusing failures in the checks below.
    ASSERT_FALSE(WonState.is_discarded()) << Won << " was not written by the script " << Dir.Path("drag.txt");
    EXPECT_EQ(WonState["level"], Level.Name);
    const nlohmann::json* Mode = FindActorOfClass(WonState, "SolvantaGameMode_C");
    ASSERT_NE(Mode, nullptr);
    // The win is read from the game mode: input is no longer allowed once the level is won.
    EXPECT_EQ((*Mode)["properties"]["IsInputAllowed"], false) << Level.Name << " is not won after the drags\n" << Script.Text;
    // Only errors fail the test; messages of other kinds are let through.
    for (const nlohmann::json& Message : WonState["messages"])
        EXPECT_NE(Message.value("kind", ""), "error") << Message.dump();

    const nlohmann::json AfterState = ReadJson(After);
    ASSERT_FALSE(AfterState.is_discarded()) << After;
    EXPECT_EQ(AfterState["level"], NextLevel(GetParam()));
}

// Range leaves out its end, so the indices run from 0 to the last level.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ContentDragTest, ::testing::Range<size_t>(0, ShippedLevels().size()),
    [](const ::testing::TestParamInfo<size_t>& Info) { return ShippedLevels()[Info.param].Name; });
} // namespace
