// Scenario runs: a small test map played by the executable under test (the build this test
// binary belongs to) with a scripted input and a fixed time step; assertions read its dumps.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

#ifndef SOLVANTA_TEST_EXECUTABLE
#define SOLVANTA_TEST_EXECUTABLE "Solvanta"
#endif

namespace Scenario
{
constexpr const char* FixedStep = "0.016666667"; // 60 frames a second of world time

inline std::string ReadText(const std::string& Path)
{
    std::ifstream File(Path);
    std::stringstream Buffer;
    Buffer << File.rdbuf();
    return Buffer.str();
}

struct FRun
{
    int ExitCode = -1;
    std::string Err;
    std::map<int, nlohmann::json> Dumps; // by the frame whose dump the script asked for
};

// Plays Level with Script (lines of "FRAME EVENT"), dumping at each frame of DumpFrames, and quits
// one frame after the last dump.
inline FRun Play(const std::string& Level, const std::string& Script, std::initializer_list<int> DumpFrames)
{
    const std::string Dir = ::testing::TempDir() + "/scenario_" + Level;
    std::system(("mkdir -p '" + Dir + "'").c_str());
    std::string Input = Script;
    int Last = 0;
    for (int Frame : DumpFrames)
    {
        Input += std::to_string(Frame) + " dump " + Dir + "/dump" + std::to_string(Frame) + ".json\n";
        Last = std::max(Last, Frame);
    }
    Input += std::to_string(Last + 1) + " quit\n";
    std::ofstream(Dir + "/input.txt") << Input;

    const std::string Command = "env -u SOLVANTA_CONTENT_DIR SDL_AUDIODRIVER=dummy '" SOLVANTA_TEST_EXECUTABLE "' --headless --level "
        + Level + " --fixed-dt " + FixedStep + " --seed 5 --input '" + Dir + "/input.txt' 2>'" + Dir + "/err.txt'";
    const int Status = std::system(Command.c_str());
    FRun Run;
    Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Err = ReadText(Dir + "/err.txt");
    for (int Frame : DumpFrames)
        Run.Dumps[Frame] = nlohmann::json::parse(ReadText(Dir + "/dump" + std::to_string(Frame) + ".json"), nullptr, false);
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
