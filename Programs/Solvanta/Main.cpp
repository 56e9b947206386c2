// The Solvanta executable: parse the command line, boot the engine, run the loop.
//
// Exit codes: 0 after a normal quit (and for --help), 2 for a bad command line, 1 when the run
// cannot start or a level, dump or screenshot it asked for is refused.
#include "Engine/Launch/CommandLine.h"
#include "Engine/Launch/EngineLoop.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const FCommandLineResult CommandLine = ParseCommandLine(argc, argv);
    if (!CommandLine.Ok())
    {
        std::fprintf(stderr, "Solvanta: %s\n", CommandLine.Error.c_str());
        return 2;
    }
    if (CommandLine.Options.bHelp)
    {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    FEngineLoop Loop(CommandLine.Options);
    return Loop.Run();
}
