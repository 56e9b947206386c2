/*
 * Turns a test's script and arguments into a bounded run of the game, in a child process or in
 * this one. Both ways write the script to the test's directory first and take their frame limit
 * from its last event. The child's output goes to files rather than pipes, so it can't block on a
 * full pipe while the parent only polls for its end. Those files are read back once the wait is
 * over, and the result carries their text for failure messages.
 */
#include "Tests/Support/GameRun.h"

#include "Engine/Launch/EngineLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef SOLVANTA_TEST_EXECUTABLE
#define SOLVANTA_TEST_EXECUTABLE "Solvanta"
#endif

namespace GameRun
{
std::string FixedStepArgument()
{
    // Seventeen significant digits tell any two doubles apart; std::to_string would give 0.016667
    // and the child would step by a different amount.
    char Text[32];
    std::snprintf(Text, sizeof(Text), "%.17g", FixedStep);
    return Text;
}

int64 LastScriptFrame(const std::string& Script)
{
    int64 Last = 0;
    std::istringstream Lines(Script);
    std::string Line;
    while (std::getline(Lines, Line))
    {
        char* End = nullptr;
        const long long Frame = std::strtoll(Line.c_str(), &End, 10);
        // End stays at the line's start when no number was read, so such lines don't count. Taking
        // the maximum lets events stand in any order: frames 62, 64, 60 give 64.
        if (End != Line.c_str() && Frame > Last)
            Last = Frame;
    }
    return Last;
}

std::string WriteFile(const FTestDirectory& Dir, const std::string& Name, const std::string& Text)
{
    const std::string Path = Dir.Path(Name);
    std::ofstream File(Path, std::ios::binary);
    File << Text;
    EXPECT_TRUE(File.good()) << "could not write " << Path;
    return Path;
}

std::string ReadFile(const std::string& Path)
{
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Buffer;
    Buffer << File.rdbuf();
    return Buffer.str();
}

nlohmann::json ReadJson(const std::string& Path)
{
    return nlohmann::json::parse(ReadFile(Path), nullptr, false);
}

std::string FProcessResult::Describe() const
{
    // The time limit is tested first because a killed run also has a negative ExitCode.
    std::string Text = bTimedOut ? "killed at its wall-clock limit" : ExitCode < 0 ? "ended by a signal" : "exit " + std::to_string(ExitCode);
    if (!Script.empty())
        Text += ", script " + Script;
    if (!Err.empty())
        Text += ", stderr: " + Err;
    return Text;
}

FProcessResult Run(const FTestDirectory& Dir, const FProcess& Process)
{
    FProcessResult Result;
    std::vector<std::string> Arguments{SOLVANTA_TEST_EXECUTABLE};
    Arguments.insert(Arguments.end(), Process.Arguments.begin(), Process.Arguments.end());
    if (!Process.Script.empty())
    {
        Result.Script = WriteFile(Dir, Process.ScriptName, Process.Script);
        Arguments.insert(Arguments.end(), {"--input", Result.Script});
    }
    if (std::find(Arguments.begin(), Arguments.end(), "--frames") == Arguments.end())
    {
        // A script whose last event is at frame 98 gets 218 frames; with no script the limit is
        // 120.
        const int64 Frames = Process.Frames.value_or(LastScriptFrame(Process.Script) + FrameMargin);
        Arguments.insert(Arguments.end(), {"--frames", std::to_string(Frames)});
    }

    const std::string OutPath = Dir.Path("stdout.txt"), ErrPath = Dir.Path("stderr.txt");
    // The pointers borrow the strings' own buffers, so Arguments must not change from here until
    // execve.
    std::vector<char*> Argv;
    for (std::string& Each : Arguments)
        Argv.push_back(Each.data());
    Argv.push_back(nullptr);
    // The child's environment is made here: between fork and exec only plain system calls are safe.
    std::vector<std::string> Environment{"SDL_AUDIODRIVER=dummy"};
    if (!Process.ContentDir.empty())
        Environment.push_back("SOLVANTA_CONTENT_DIR=" + Process.ContentDir);
    // Inherited values of these two variables are dropped, so a content folder set in the test
    // process reaches the child only through ContentDir.
    for (char** Each = environ; *Each; ++Each)
    {
        const std::string Entry = *Each;
        if (!Entry.starts_with("SOLVANTA_CONTENT_DIR=") && !Entry.starts_with("SDL_AUDIODRIVER="))
            Environment.push_back(Entry);
    }
    std::vector<char*> Envp;
    for (std::string& Each : Environment)
        Envp.push_back(Each.data());
    Envp.push_back(nullptr);

    const pid_t Child = fork();
    if (Child == 0)
    {
        const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit leaves without flushing stdio buffers or running exit handlers that fork copied
        // from the test process. A failed setup shows up as exit code 126, a failed execve as 127.
        if (Out < 0 || Err < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0)
            _exit(126);
        execve(Argv[0], Argv.data(), Envp.data());
        _exit(127);
    }
    if (Child < 0)
    {
        ADD_FAILURE() << "could not start " << Argv[0];
        return Result;
    }

    const auto Deadline = std::chrono::steady_clock::now() + Process.WallLimit;
    int Status = 0;
    for (;;)
    {
        // WNOHANG returns 0 while the child runs, which leaves the loop free to check the
        // deadline.
        const pid_t Done = waitpid(Child, &Status, WNOHANG);
        if (Done == Child || (Done < 0 && errno != EINTR))
            break;
        if (std::chrono::steady_clock::now() >= Deadline)
        {
            kill(Child, SIGKILL);
            // This wait blocks until the killed child is reaped, so no zombie stays behind.
            waitpid(Child, &Status, 0);
            Result.bTimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Result.ExitCode = !Result.bTimedOut && WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Result.Out = ReadFile(OutPath);
    Result.Err = ReadFile(ErrPath);
    return Result;
}

int RunLoop(FLaunchOptions Options, const FTestDirectory& Dir, const std::string& Script, const std::string& ScriptName)
{
    Options.InputFile = WriteFile(Dir, ScriptName, Script);
    if (!Options.MaxFrames)
        Options.MaxFrames = LastScriptFrame(Script) + FrameMargin;
    FEngineLoop Loop(Options);
    return Loop.Run();
}
} // namespace GameRun
