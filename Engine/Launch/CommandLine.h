// The engine's command line: parsing into FLaunchOptions, and the usage text.
//
//   Solvanta [--level NAME] [--headless | --offscreen] [--resolution WxH] [--fixed-dt SECONDS]
//            [--frames N] [--input FILE] [--dump-state FILE] [--screenshot FILE] [--seed N] [--log FILE]
//
// Every option takes its value as the next argument or after '=' (--frames=10). A bad argument
// yields one line that names the option, the value and what would be accepted; the caller
// prints it on stderr and exits non-zero. Files are not opened here: the loop does that.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <optional>
#include <string>
#include <vector>

enum class ELaunchDisplay : uint8
{
    Window,    // the default: needs a display
    Offscreen, // full drawing without a display
    Headless,  // no window, no drawing
};

struct FLaunchOptions
{
    std::string Level;                      // empty: the configured start map
    ELaunchDisplay Display = ELaunchDisplay::Window;
    int32 Width = 1280;                     // pixels
    int32 Height = 720;                     // pixels
    std::optional<double> FixedDeltaSeconds;// every frame advances exactly this; none: real time
    std::optional<int64> MaxFrames;         // quit after this many frames; none: until asked
    std::string InputFile;                  // the input script; empty: none
    std::string DumpStateFile;              // state written at quit; empty: none
    std::string ScreenshotFile;             // screenshot of the last frame; empty: none
    std::optional<uint32> Seed;             // engine random seed; none: time-seeded
    std::string LogFile;                    // log copy; empty: none
    bool bHelp = false;                     // print the usage and exit 0
};

struct FCommandLineResult
{
    FLaunchOptions Options;
    std::string Error;  // one line; empty when the command line is good
    bool Ok() const { return Error.empty(); }
};

// Args excludes the program name.
FCommandLineResult ParseCommandLine(const std::vector<std::string>& Args);
FCommandLineResult ParseCommandLine(int Argc, const char* const* Argv);

const char* CommandLineUsage();
