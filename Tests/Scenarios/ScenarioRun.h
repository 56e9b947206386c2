// Scenario runs: a small test map played by the executable under test (the build this test
// binary belongs to) with a scripted input and a fixed time step; assertions read its dumps.
#pragma once

#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Scenario
{
struct FRun
{
    int ExitCode = -1;
    std::string Err;                     // stderr, and how the run ended when it did not exit by itself
    std::map<int, nlohmann::json> Dumps; // by the frame whose dump the script asked for
    std::string Script;                  // the script's path, for failure messages
    std::shared_ptr<FTestDirectory> Dir; // the run's script and dumps, kept while the test looks at them
};

// Plays Level with Script (lines of "FRAME EVENT"), dumping at each frame of DumpFrames, and quits
// one frame after the last dump. The run's files stay in the test's directory when it fails.
inline FRun Play(const std::string& Level, const std::string& Script, std::initializer_list<int> DumpFrames)
{
    FRun Run;
    Run.Dir = std::make_shared<FTestDirectory>();
    const FTestDirectory& Dir = *Run.Dir;
    std::string Input = Script;
    int Last = 0;
    for (int Frame : DumpFrames)
    {
        Input += std::to_string(Frame) + " dump " + Dir.Path("dump" + std::to_string(Frame) + ".json") + "\n";
        Last = std::max(Last, Frame);
    }
    Input += std::to_string(Last + 1) + " quit\n";

    GameRun::FProcess Process;
    Process.Arguments = {"--headless", "--level", Level, "--fixed-dt", GameRun::FixedStepArgument(), "--seed", "5"};
    Process.Script = Input;
    const GameRun::FProcessResult Result = GameRun::Run(Dir, Process);
    Run.ExitCode = Result.ExitCode;
    Run.Script = Result.Script;
    Run.Err = Result.ExitCode == 0 ? Result.Err : Result.Describe();
    for (int Frame : DumpFrames)
        Run.Dumps[Frame] = GameRun::ReadJson(Dir.Path("dump" + std::to_string(Frame) + ".json"));
    return Run;
}

inline const nlohmann::json* FindActor(const nlohmann::json& State, const std::string& Name)
{
    for (const nlohmann::json& Actor : State["actors"])
        if (Actor["name"] == Name)
            return &Actor;
    return nullptr;
}

inline std::vector<const nlohmann::json*> ActorsOfClass(const nlohmann::json& State, const std::string& Class)
{
    std::vector<const nlohmann::json*> Found;
    for (const nlohmann::json& Actor : State["actors"])
        if (Actor["class"] == Class)
            Found.push_back(&Actor);
    return Found;
}

// The game mode's reflected properties.
inline nlohmann::json Mode(const nlohmann::json& State)
{
    const std::vector<const nlohmann::json*> Modes = ActorsOfClass(State, "SolvantaGameMode_C");
    return Modes.size() == 1 ? (*Modes[0])["properties"] : nlohmann::json();
}

inline bool ComponentVisible(const nlohmann::json& Actor, const std::string& Component)
{
    for (const nlohmann::json& Each : Actor["components"])
        if (Each["name"] == Component)
            return Each["visible"].get<bool>();
    ADD_FAILURE() << "no component " << Component;
    return false;
}

inline std::string WidgetVisibility(const nlohmann::json& State, const std::string& Widget)
{
    for (const nlohmann::json& Each : State["viewport"])
        if (Each["name"] == Widget)
            return Each["visibility"];
    return "absent";
}

inline double Distance2D(const nlohmann::json& Location, double X, double Y)
{
    return std::hypot(Location[0].get<double>() - X, Location[1].get<double>() - Y);
}

inline const char* SpaceAt(int Frame) { return Frame == 1 ? "1 key SpaceBar down\n2 key SpaceBar up\n" : ""; }
} // namespace Scenario
