// Running the game from a test, the one way every test does it: the executable under test as a
// child process, or the engine loop in this process. Either way the run is bounded: a frame limit
// (the script's last frame plus a margin, unless the test gives one) and, for a child, a wall-clock
// limit after which it is killed. Its script, output and error text live in the test's own
// directory, so a run that ends early fails the test with a message that names the script instead
// of hanging the suite.
#pragma once

#include "Engine/Launch/CommandLine.h"
#include "Tests/Support/TestDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace GameRun
{
// The world step of every scripted run: 60 frames a second of world time.
inline constexpr double FixedStep = 1.0 / 60.0;
// FixedStep as a command-line value that reads back as exactly the same double.
std::string FixedStepArgument();

// Frames a run may go on after its script's last event before the limit stops it: enough for a
// quit or a dump at that frame, never long enough to look like a hang.
inline constexpr int64 FrameMargin = 120;

// The frame of the last event in Script, or 0 when it has none.
int64 LastScriptFrame(const std::string& Script);

// The executable under test, started with Arguments after the program name.
struct FProcess
{
    std::vector<std::string> Arguments;
    std::string Script;                          // written to the test's directory and passed as --input when not empty
    std::string ScriptName = "input.txt";        // the script's file name in that directory
    std::optional<int64> Frames;                 // --frames, unless Arguments has it; none: the script's last frame plus FrameMargin
    std::chrono::seconds WallLimit{120};         // killed after this long, whatever the build
    std::string ContentDir;                      // the content folder it reads; empty: the one it was built with
};

struct FProcessResult
{
    int ExitCode = -1;      // -1 when it did not exit by itself
    bool bTimedOut = false; // killed at the wall-clock limit
    std::string Out;        // what it wrote to stdout
    std::string Err;        // what it wrote to stderr
    std::string Script;     // the script's path, or empty
    // One line for a failed assertion: how the run ended, its script and what it said.
    std::string Describe() const;
};

// Runs the executable with SDL's dummy audio and the content folder it was built with (or the
// process's own). Every argument is passed as it is, with no shell in between.
FProcessResult Run(const FTestDirectory& Dir, const FProcess& Process);

// Runs the engine loop in this process on Options with Script as its input (written to the test's
// directory), bounded like a child's run unless Options already has a frame limit. The loop's exit
// code.
int RunLoop(FLaunchOptions Options, const FTestDirectory& Dir, const std::string& Script,
    const std::string& ScriptName = "input.txt");

// Writes Text to Name in the test's directory; its path.
std::string WriteFile(const FTestDirectory& Dir, const std::string& Name, const std::string& Text);
std::string ReadFile(const std::string& Path);
// The JSON in Path; a discarded value when it is missing or does not parse.
nlohmann::json ReadJson(const std::string& Path);
} // namespace GameRun
