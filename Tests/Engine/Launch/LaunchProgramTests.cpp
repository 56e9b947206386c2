// The executable itself, run as a player or a script would run it, on the shipped test maps.
#include "Engine/Core/CoreTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Tests/Support/GameRun.h"

namespace
{
using FRunResult = GameRun::FProcessResult;

// Covers the runs that need only arguments and an optional script. The other FProcess fields keep
// their defaults, so a test that needs a script name or a frame count fills in its own FProcess.
FRunResult RunProgram(const FTestDirectory& Dir, std::vector<std::string> Arguments, const std::string& Script = "")
{
    GameRun::FProcess Process;
    Process.Arguments = std::move(Arguments);
    Process.Script = Script;
    return GameRun::Run(Dir, Process);
}

TEST(LaunchProgramTest, HelpPrintsTheUsageAndBadArgumentsExitWithOneLine)
{
    const FTestDirectory Dir;
    const FRunResult Help = RunProgram(Dir, {"--help"});
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_NE(Help.Out.find("--dump-state FILE"), std::string::npos) << Help.Out;

    const FRunResult Bad = RunProgram(Dir, {"--frames", "nope"});
    EXPECT_NE(Bad.ExitCode, 0);
    EXPECT_NE(Bad.Err.find("--frames 'nope'"), std::string::npos) << Bad.Err;
    // One newline in the whole error output means one finished line, with no usage text or second
    // message after it.
    EXPECT_EQ(std::count(Bad.Err.begin(), Bad.Err.end(), '\n'), 1) << Bad.Err;
}

TEST(LaunchProgramTest, AScriptedHeadlessRunOfTheTestMapDumpsItsState)
{
    const FTestDirectory Dir;
    const std::string Dump = Dir.Path("dump.json");
    // Four frames of 0.05 seconds should add up to a dumped time of 0.2, however fast the machine
    // is. The time is compared with a small tolerance because the sum is floating point.
    const FRunResult Run = RunProgram(Dir, {"--headless", "--level", "TestActors", "--fixed-dt", "0.05", "--frames", "4", "--seed", "3",
        "--dump-state", Dump});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const nlohmann::json State = GameRun::ReadJson(Dump);
    // A discarded value stands for text that did not parse. The test has to stop here, because
    // looking up keys in such a value throws.
    ASSERT_FALSE(State.is_discarded());
    EXPECT_EQ(State["frame"], 4);
    EXPECT_NEAR(State["time"].get<double>(), 0.2, 1e-5);
    EXPECT_EQ(State["level"], "TestActors");
    EXPECT_EQ(State["build"], GBuildName);
    EXPECT_TRUE(State["gameMode"].is_string());

    // Both pointers refer to elements inside State, which is const and outlives them. One that is
    // still null after the loop means the dump did not list that actor.
    const nlohmann::json* Marker = nullptr;
    const nlohmann::json* Pawn = nullptr;
    for (const nlohmann::json& Actor : State["actors"])
    {
        if (Actor["name"] == "Marker")
            Marker = &Actor;
        if (Actor["name"] == "PlayerPawn")
            Pawn = &Actor;
    }
    ASSERT_TRUE(Marker && Pawn) << State["actors"].dump();
    EXPECT_EQ((*Marker)["class"], "Actor");
    // JSON numbers compare by value, so these whole-number arrays also match coordinates the dump
    // wrote as floating point.
    EXPECT_EQ((*Marker)["location"], nlohmann::json({100, 200, 0}));
    EXPECT_EQ((*Marker)["rotation"], nlohmann::json({0, 90, 0}));
    EXPECT_EQ((*Marker)["scale"], nlohmann::json({2, 2, 2}));
    EXPECT_EQ((*Marker)["hidden"], true);
    EXPECT_EQ((*Marker)["properties"]["NetPriority"], 2.5);
    EXPECT_EQ((*Marker)["components"][0]["name"], "DefaultSceneRoot");
    EXPECT_EQ((*Pawn)["location"], nlohmann::json({0, 0, 500}));
    EXPECT_TRUE((*Pawn)["properties"]["Controller"].is_string()) << "player 0 possesses the placed pawn";

    ASSERT_EQ(State["viewport"].size(), 1u) << "the level script's widget: " << State["viewport"].dump();
    EXPECT_EQ(State["viewport"][0]["class"], "UserWidget");
    EXPECT_TRUE(State["viewport"][0]["visibility"].is_string());
    EXPECT_EQ(State["viewport"][0]["rect"].size(), 4u);
    EXPECT_TRUE(State["messages"].empty()) << State["messages"].dump();
}

TEST(LaunchProgramTest, SpaceInTheTestMapTravelsAndFramesCountOnAcrossTheTravel)
{
    const FTestDirectory Dir;
    const std::string Dump = Dir.Path("travel.json");
    // No frame limit is passed; the script's quit on frame 6 is there to end the run. Space goes
    // down on frame 2, so by the dump on frame 5 the new level must be active, and a counter
    // restarted by the travel would report less than 5.
    const FRunResult Run = RunProgram(Dir, {"--headless", "--level", "TestActors", "--fixed-dt", "0.1"},
        "# press Space on frame 2\n2 key SpaceBar down\n3 key SpaceBar up\n5 dump " + Dump + "\n6 quit\n");
    ASSERT_EQ(Run.ExitCode, 0) << Run.Describe();
    const nlohmann::json State = GameRun::ReadJson(Dump);
    ASSERT_FALSE(State.is_discarded());
    EXPECT_EQ(State["level"], "TestTravel");
    EXPECT_EQ(State["frame"], 5);
    // Finding this actor shows that the new map's contents were loaded, which the level name alone
    // would not prove.
    bool bArrived = false;
    for (const nlohmann::json& Actor : State["actors"])
        bArrived = bArrived || Actor["name"] == "Arrived";
    EXPECT_TRUE(bArrived);
}

TEST(LaunchProgramTest, RefusedStartsExitNonZeroWithTheReason)
{
    const FTestDirectory Dir;
    const FRunResult Missing = RunProgram(Dir, {"--headless", "--level", "NoSuchLevel", "--frames", "1"});
    EXPECT_NE(Missing.ExitCode, 0);
    EXPECT_NE(Missing.Err.find("NoSuchLevel"), std::string::npos) << Missing.Err;

    const FRunResult BadScript = RunProgram(Dir, {"--headless", "--level", "TestActors"}, "0 key SpaceBar down\n1 wheel lots\n");
    EXPECT_NE(BadScript.ExitCode, 0);
    EXPECT_NE(BadScript.Err.find(":2:"), std::string::npos) << BadScript.Err;
    EXPECT_NE(BadScript.Err.find("1 wheel lots"), std::string::npos) << BadScript.Err;

    // Built by hand because RunProgram passes on neither ScriptName nor Frames. The run is
    // headless, and a screenshot it cannot take must turn into a failing exit code instead of
    // being skipped.
    GameRun::FProcess ShotRun;
    ShotRun.Arguments = {"--headless", "--level", "TestActors"};
    ShotRun.Script = "0 screenshot " + Dir.Path("never.png") + "\n";
    ShotRun.ScriptName = "shot.txt";
    ShotRun.Frames = 2;
    const FRunResult Shot = GameRun::Run(Dir, ShotRun);
    EXPECT_NE(Shot.ExitCode, 0) << "a screenshot the run asked for and could not take";
    EXPECT_NE(Shot.Err.find("screenshot"), std::string::npos) << Shot.Err;
}
} // namespace
