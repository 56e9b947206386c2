/*
 * Parses the program's arguments into launch options, stopping at the first error with a message
 * for the user. Each argument is split into an option and a value, checked against the known names
 * and for repeats, and then its value is validated and stored. Conflicts between options are
 * checked where order does not matter: through the set of options already seen, or after the loop.
 */
#include "Engine/Launch/CommandLine.h"

#include "Engine/Core/Paths.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

namespace
{
constexpr int32 MaxResolution = 16384;   // beyond any display; larger would exhaust memory
constexpr double MaxFixedDelta = 10.0;   // seconds; a larger step is a typo, not a test

// Accepts the text only if the number uses all of it, so "12" parses but "12a", " 12" and "+12" do
// not. A value too large for T also fails. Out may already be written when the result is false, so
// callers must test the result first.
template <class T>
bool ParseInteger(std::string_view Text, T& Out)
{
    if (Text.empty())
        return false;
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Out);
    return Result.ec == std::errc() && Result.ptr == End;
}

bool ParseDouble(std::string_view Text, double& Out)
{
    if (Text.empty())
        return false;
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Out);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    return Result.ec == std::errc() && Result.ptr == End && std::isfinite(Out);
}

std::string Quote(std::string_view Text) { return "'" + std::string(Text) + "'"; }
} // namespace

const char* CommandLineUsage()
{
    // This text is separate from the option sets and limits in ParseCommandLine, so a new option
    // or a changed limit has to be entered in both places.
    return "usage: Solvanta [--level NAME] [--headless | --offscreen] [--resolution WxH] [--fixed-dt SECONDS]\n"
           "                [--frames N] [--input FILE] [--dump-state FILE] [--screenshot FILE] [--seed N] [--log FILE]\n"
           "\n"
           "  --level NAME        the level to open (default: the configured start level)\n"
           "  --headless          no window and no drawing\n"
           "  --offscreen         full drawing into an offscreen surface (no display needed)\n"
           "  --resolution WxH    viewport size in pixels (default 1280x720)\n"
           "  --fixed-dt SECONDS  advance every frame by exactly this many seconds\n"
           "  --frames N          quit after N frames\n"
           "  --input FILE        input script: one 'FRAME EVENT' per line\n"
           "  --dump-state FILE   write the state as JSON at quit\n"
           "  --screenshot FILE   save the last frame as a PNG (needs a window or --offscreen)\n"
           "  --seed N            seed the engine random source\n"
           "  --log FILE          also write the log to FILE\n"
           "  --help              print this text\n";
}

FCommandLineResult ParseCommandLine(const std::vector<std::string>& Args)
{
    FCommandLineResult Result;
    FLaunchOptions& O = Result.Options;
    std::set<std::string> Seen;
    // Returns a copy of the result with the error set. Options parsed before the failure are still
    // filled in, so a caller has to look at Error first.
    auto Fail = [&](std::string Message) {
        Result.Error = std::move(Message);
        return Result;
    };

    for (size_t I = 0; I < Args.size(); ++I)
    {
        std::string Option = Args[I];
        std::optional<std::string> Inline;
        // "--frames=10" becomes the option "--frames" with the inline value "10". The split is at
        // the first equals sign, so "--log=a=b" keeps "a=b" as its value. Text without the leading
        // dashes is left whole.
        if (const size_t Eq = Option.find('='); Option.rfind("--", 0) == 0 && Eq != std::string::npos)
        {
            Inline = Option.substr(Eq + 1);
            Option.resize(Eq);
        }

        static const std::set<std::string> Flags = {"--help", "-h", "--headless", "--offscreen"};
        static const std::set<std::string> Valued = {"--level", "--resolution", "--fixed-dt", "--frames", "--input",
            "--dump-state", "--screenshot", "--seed", "--log"};
        const bool bFlag = Flags.contains(Option);
        if (!bFlag && !Valued.contains(Option))
        {
            if (Option.rfind("-", 0) == 0)
                return Fail("unknown option " + Quote(Option) + " (see --help)");
            return Fail("unexpected argument " + Quote(Option) + " (options start with --; see --help)");
        }
        if (bFlag && Inline)
            return Fail(Option + " takes no value");
        // Tested after the split, so "--seed=1 --seed 2" counts as a repeat.
        if (!Seen.insert(Option).second)
            return Fail(Option + " is given more than once");

        std::string Value;
        // Taking the value from the next argument advances I, so the loop does not read that value
        // again as an option. An inline value may be empty; the branches below decide whether that
        // is allowed.
        if (!bFlag)
        {
            if (Inline)
                Value = *Inline;
            else if (I + 1 < Args.size())
                Value = Args[++I];
            else
                return Fail(Option + " needs a value");
        }

        // Parsing goes on after help, so a bad option later in the line still returns an error.
        if (Option == "--help" || Option == "-h")
            O.bHelp = true;
        else if (Option == "--headless" || Option == "--offscreen")
        {
            // The current option is already in Seen, so whichever of the two comes second fails.
            if (Seen.contains("--headless") && Seen.contains("--offscreen"))
                return Fail("--headless and --offscreen exclude each other; give one");
            O.Display = Option == "--headless" ? ELaunchDisplay::Headless : ELaunchDisplay::Offscreen;
        }
        else if (Option == "--level")
        {
            if (!FPaths::IsValidMapName(Value))
                return Fail("--level " + Quote(Value) + ": " + FPaths::DescribeBadMapName(Value));
            O.Level = Value;
        }
        else if (Option == "--resolution")
        {
            // For "1280x720" the separator is at index 4, giving 1280 and 720. A second separator,
            // as in "1x2x3", leaves "2x3" for the height, which does not parse as a whole number.
            const size_t X = Value.find_first_of("xX");
            int32 W = 0, H = 0;
            if (X == std::string::npos || !ParseInteger(std::string_view(Value).substr(0, X), W)
                || !ParseInteger(std::string_view(Value).substr(X + 1), H) || W < 1 || H < 1 || W > MaxResolution
                || H > MaxResolution)
                return Fail("--resolution " + Quote(Value) + ": expected WIDTHxHEIGHT in pixels, each 1 to 16384, e.g. 1280x720");
            O.Width = W;
            O.Height = H;
        }
        else if (Option == "--fixed-dt")
        {
            double Seconds = 0;
            if (!ParseDouble(Value, Seconds) || Seconds <= 0 || Seconds > MaxFixedDelta)
                return Fail("--fixed-dt " + Quote(Value) + ": expected seconds per frame, more than 0 and at most 10, e.g. 0.016667");
            O.FixedDeltaSeconds = Seconds;
        }
        else if (Option == "--frames")
        {
            int64 Frames = 0;
            if (!ParseInteger(Value, Frames) || Frames < 1)
                return Fail("--frames " + Quote(Value) + ": expected a whole number of frames, at least 1");
            O.MaxFrames = Frames;
        }
        else if (Option == "--seed")
        {
            // The unsigned 32-bit type enforces the range in the message: 4294967296 overflows,
            // and a minus sign is not accepted for an unsigned type.
            uint32 Seed = 0;
            if (!ParseInteger(Value, Seed))
                return Fail("--seed " + Quote(Value) + ": expected a whole number from 0 to 4294967295");
            O.Seed = Seed;
        }
        else
        {
            // The options left here all take a file name. The last else assumes --log, so a new
            // valued option without its own branch would overwrite the log file name.
            if (Value.empty())
                return Fail(Option + ": the file name is empty");
            if (Option == "--input")
                O.InputFile = Value;
            else if (Option == "--dump-state")
                O.DumpStateFile = Value;
            else if (Option == "--screenshot")
                O.ScreenshotFile = Value;
            else
                O.LogFile = Value;
        }
    }

    // Checked after the loop because --screenshot and --headless can come in either order.
    if (!O.ScreenshotFile.empty() && O.Display == ELaunchDisplay::Headless)
        return Fail("--screenshot needs drawing: use --offscreen instead of --headless");
    return Result;
}

FCommandLineResult ParseCommandLine(int Argc, const char* const* Argv)
{
    std::vector<std::string> Args;
    // Starts at 1 because the first entry is by convention the program's name; an Argc of 0 or 1
    // gives an empty list, which parses to the default options.
    for (int I = 1; I < Argc; ++I)
        Args.emplace_back(Argv[I]);
    return ParseCommandLine(Args);
}
