#include "Engine/Core/CoreTypes.h"
// The executable itself, run as a player or a script would run it, on the shipped test maps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#ifndef SOLVANTA_TEST_EXECUTABLE
#define SOLVANTA_TEST_EXECUTABLE "Solvanta"
#endif

namespace
{
struct FRunResult
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const std::string& Path)
{
    std::ifstream File(Path);
    std::stringstream Buffer;
    Buffer << File.rdbuf();
    return Buffer.str();
}

FRunResult RunProgram(const std::string& Arguments)
{
    const std::string Dir = ::testing::TempDir();
    const std::string Out = Dir + "/launch_program_out.txt", Err = Dir + "/launch_program_err.txt";
    const std::string Command = "env -u SOLVANTA_CONTENT_DIR SDL_AUDIODRIVER=dummy '" SOLVANTA_TEST_EXECUTABLE "' " + Arguments
        + " >'" + Out + "' 2>'" + Err + "'";
    const int Status = std::system(Command.c_str());
    FRunResult Result;
    Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Result.Out = ReadFile(Out);
    Result.Err = ReadFile(Err);
    return Result;
}

std::string Temp(const std::string& Name) { return ::testing::TempDir() + "/" + Name; }

TEST(LaunchProgramTest, HelpPrintsTheUsageAndBadArgumentsExitWithOneLine)
{
    const FRunResult Help = RunProgram("--help");
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_NE(Help.Out.find("--dump-state FILE"), std::string::npos) << Help.Out;

    const FRunResult Bad = RunProgram("--frames nope");
    EXPECT_NE(Bad.ExitCode, 0);
    EXPECT_NE(Bad.Err.find("--frames 'nope'"), std::string::npos) << Bad.Err;
    EXPECT_EQ(std::count(Bad.Err.begin(), Bad.Err.end(), '\n'), 1) << Bad.Err;
}

TEST(LaunchProgramTest, AScriptedHeadlessRunOfTheTestMapDumpsItsState)
{
    const std::string Dump = Temp("launch_program_dump.json");
    const FRunResult Run = RunProgram("--headless --level TestActors --fixed-dt 0.05 --frames 4 --seed 3 --dump-state '" + Dump + "'");
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const nlohmann::json State = nlohmann::json::parse(ReadFile(Dump), nullptr, false);
    ASSERT_FALSE(State.is_discarded());
    EXPECT_EQ(State["frame"], 4);
    EXPECT_NEAR(State["time"].get<double>(), 0.2, 1e-5);
    EXPECT_EQ(State["level"], "TestActors");
    EXPECT_EQ(State["build"], GBuildName);
    EXPECT_TRUE(State["gameMode"].is_string());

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
    const std::string Dump = Temp("launch_program_travel.json");
    const std::string Input = Temp("launch_program_input.txt");
    std::ofstream(Input) << "# press Space on frame 2\n2 key SpaceBar down\n3 key SpaceBar up\n5 dump " << Dump << "\n6 quit\n";
    const FRunResult Run = RunProgram("--headless --level TestActors --fixed-dt 0.1 --input '" + Input + "'");
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const nlohmann::json State = nlohmann::json::parse(ReadFile(Dump), nullptr, false);
    ASSERT_FALSE(State.is_discarded());
    EXPECT_EQ(State["level"], "TestTravel");
    EXPECT_EQ(State["frame"], 5);
    bool bArrived = false;
    for (const nlohmann::json& Actor : State["actors"])
        bArrived = bArrived || Actor["name"] == "Arrived";
    EXPECT_TRUE(bArrived);
}

TEST(LaunchProgramTest, RefusedStartsExitNonZeroWithTheReason)
{
    const FRunResult Missing = RunProgram("--headless --level NoSuchLevel --frames 1");
    EXPECT_NE(Missing.ExitCode, 0);
    EXPECT_NE(Missing.Err.find("NoSuchLevel"), std::string::npos) << Missing.Err;

    const std::string Input = Temp("launch_program_bad_input.txt");
    std::ofstream(Input) << "0 key SpaceBar down\n1 wheel lots\n";
    const FRunResult BadScript = RunProgram("--headless --level TestActors --input '" + Input + "'");
    EXPECT_NE(BadScript.ExitCode, 0);
    EXPECT_NE(BadScript.Err.find(":2:"), std::string::npos) << BadScript.Err;
    EXPECT_NE(BadScript.Err.find("1 wheel lots"), std::string::npos) << BadScript.Err;

    const std::string ShotInput = Temp("launch_program_shot_input.txt");
    std::ofstream(ShotInput) << "0 screenshot " << Temp("never.png") << "\n";
    const FRunResult Shot = RunProgram("--headless --level TestActors --frames 2 --input '" + ShotInput + "'");
    EXPECT_NE(Shot.ExitCode, 0) << "a screenshot the run asked for and could not take";
    EXPECT_NE(Shot.Err.find("screenshot"), std::string::npos) << Shot.Err;
}
} // namespace
