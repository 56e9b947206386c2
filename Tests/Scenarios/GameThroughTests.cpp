// One whole game through the executable under test, as a player would play it: Space on the
// menu opens Level1, each level is solved with cursor drags and Space, Space after each win opens
// the next level, and Space after the last level's win returns to the menu.
#include "Tests/Content/LevelSolutions.h"
#include "Tests/Content/LevelSolver.h"
#include "Tests/Content/SolutionScript.h"
#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace
{
using GameRun::ReadJson;

bool IsWon(const nlohmann::json& State)
{
    for (const nlohmann::json& Actor : State["actors"])
        if (Actor.value("class", "").ends_with("SolvantaGameMode_C"))
            return Actor["properties"].value("IsInputAllowed", true) == false;
    return false;
}

// The camera eases in after a level opens; cursor points project true only once it has settled.
constexpr int64 CameraSettleFrames = 150;

// Plays the whole game with Mode ("--headless" or "--offscreen") and checks every level's win and
// the return to the menu. Offscreen, the last level's victory screen is saved to VictoryShot.
void PlayTheWholeGame(const FTestDirectory& Dir, const std::string& Mode, const std::string& VictoryShot)
{
    FSolutionScript Script;
    Script.Wait(5);
    Script.Press("SpaceBar"); // the menu opens Level1

    std::vector<std::string> WinDumps;
    for (const FShippedLevel& Level : ShippedLevels())
    {
        FLevelSolver Solver;
        FLevelBoard Board;
        std::string Error;
        ASSERT_TRUE(Solver.ReadBoard(Level.Name, Board, Error)) << Error;
        const FLevelRunResult Reference = Solver.Play(Level.Name, Level.Turns);
        ASSERT_TRUE(Reference.bWon) << Level.Name;

        Script.Wait(CameraSettleFrames);
        Script.Drags(Board, Level.Turns);
        Script.Press("SpaceBar");
        Script.Wait(static_cast<int64>(std::ceil(Reference.WinSeconds * 60.0)) + 60);
        WinDumps.push_back(Dir.Path(Level.Name + ".json"));
        Script.Add(Script.Frame, "dump " + WinDumps.back());
        // The frame before the Space: the frame of the press already draws the next level.
        if (!VictoryShot.empty() && &Level == &ShippedLevels().back())
            Script.Add(Script.Frame - 1, "screenshot " + VictoryShot);
        Script.Press("SpaceBar");
    }
    Script.Wait(5);
    const std::string Final = Dir.Path("final.json");
    Script.Add(Script.Frame, "dump " + Final);
    Script.Add(Script.Frame, "quit");

    GameRun::FProcess Game;
    Game.Arguments = {Mode, "--fixed-dt", GameRun::FixedStepArgument(), "--seed", "5"};
    Game.Script = Script.Text;
    // The whole game drawn in software, under the sanitizers too, takes minutes at most.
    Game.WallLimit = std::chrono::seconds(600);
    const GameRun::FProcessResult Run = GameRun::Run(Dir, Game);
    ASSERT_EQ(Run.ExitCode, 0) << Run.Describe();

    for (size_t I = 0; I < ShippedLevels().size(); ++I)
    {
        const nlohmann::json State = ReadJson(WinDumps[I]);
        ASSERT_FALSE(State.is_discarded()) << WinDumps[I] << " was not written; " << Run.Describe();
        EXPECT_EQ(State["level"], ShippedLevels()[I].Name);
        EXPECT_TRUE(IsWon(State)) << ShippedLevels()[I].Name << " is not won when its dump is taken";
    }
    const nlohmann::json End = ReadJson(Final);
    ASSERT_FALSE(End.is_discarded()) << Final;
    EXPECT_EQ(End["level"], "Menu");
    for (const nlohmann::json& Message : End["messages"])
        EXPECT_NE(Message.value("kind", ""), "error") << Message.dump();
}

TEST(GameThroughTest, EveryLevelIsSolvedWithDragsFromTheMenuBackToTheMenu)
{
    const FTestDirectory Dir;
    PlayTheWholeGame(Dir, "--headless", "");
}

TEST(GameThroughTest, TheSameGameDrawnOffscreenEndsOnADrawnVictoryScreen)
{
    const FTestDirectory Dir;
    const std::string Shot = Dir.Path("victory.png");
    PlayTheWholeGame(Dir, "--offscreen", Shot);
    std::ifstream Png(Shot, std::ios::binary);
    ASSERT_TRUE(Png.good()) << "the last level's victory screen was saved";
    char Signature[8] = {};
    Png.read(Signature, 8);
    EXPECT_EQ(std::string(Signature + 1, 3), "PNG");
}
} // namespace
