/*
 * Routes script reports into a bounded history and the log, and holds the services that own both.
 * The free accessors reach whichever service set is current, and a scope object swaps that set and
 * later puts the old one back. Warnings and errors go to the log and the history, while prints
 * choose their log and screen output by flags. Nothing but the name-independent swap is global,
 * and no lock guards any of it, so callers must not use one set from several threads at once.
 */
#include "Engine/Core/Messages.h"

#include "Engine/Core/FileText.h"

#include "Engine/Core/Containers.h"

#include <chrono>
#include <cstdarg>

namespace
{
// Returns the pointer by reference so that the scope class can replace it. Function-local statics
// are built on first use, which lets other static initialisers call this.
FEngineServices*& CurrentServices()
{
    static FEngineServices Default;
    static FEngineServices* Current = &Default;
    return Current;
}
} // namespace

const char* LexToString(EScriptMessageKind Kind)
{
    switch (Kind)
    {
    case EScriptMessageKind::Warning: return "warning";
    case EScriptMessageKind::Error: return "error";
    case EScriptMessageKind::Print: return "print";
    }
    return "unknown";
}

bool FLog::OpenFile(const std::string& Path)
{
    if (File)
        std::fclose(File);
    File = nullptr;
    bWriteFailed = false;
    // Must run before fopen, because mode "w" truncates at once. On refusal File stays null, as
    // the previous log is already closed.
    if (!DescribeUnwritableFile(Path).empty())
        return false;
    File = std::fopen(Path.c_str(), "w");
    return File != nullptr;
}

void FLog::Write(std::string_view Category, std::string_view Text)
{
    if (File)
    {
        // The precision form is needed because a string_view may lack a terminator. Flushing each
        // line brings buffered write errors to light here.
        if (std::fprintf(File, "%.*s: %.*s\n", int(Category.size()), Category.data(), int(Text.size()), Text.data()) < 0
            || std::fflush(File) != 0)
            bWriteFailed = true;
    }
    if (bEchoToStderr)
        std::fprintf(stderr, "%.*s: %.*s\n", int(Category.size()), Category.data(), int(Text.size()), Text.data());
}

FLog::~FLog()
{
    if (File)
        std::fclose(File);
}

void FScriptMessages::Add(FScriptMessage Message)
{
    Message.Frame = CurrentFrame;
    if (Messages.size() >= MaxKept)
    {
        // Erasing the front shifts the rest, so pointers from OnScreen do not survive an Add.
        Messages.erase(Messages.begin());
        ++NumDropped;
    }
    Messages.push_back(std::move(Message));
}

void FScriptMessages::Warning(std::string Text)
{
    // Log first: the next line moves Text away.
    EngineLog().Write("ScriptWarning", Text);
    Add({EScriptMessageKind::Warning, std::move(Text)});
}

void FScriptMessages::Error(std::string Text)
{
    EngineLog().Write("ScriptError", Text);
    Add({EScriptMessageKind::Error, std::move(Text)});
}

void FScriptMessages::Print(std::string Text, FLinearColor Color, float Duration, bool bToScreen, bool bToLog)
{
    if (bToLog)
        EngineLog().Write("Print", Text);
    // Duration is passed twice, the second time as the starting TimeLeft. Add fills in Frame.
    FScriptMessage M{EScriptMessageKind::Print, std::move(Text), Color, Duration, Duration, bToScreen};
    Add(std::move(M));
}

int32 FScriptMessages::Count(EScriptMessageKind Kind, std::string_view Text) const
{
    int32 N = 0;
    for (const FScriptMessage& M : Messages)
        N += (M.Kind == Kind && M.Text == Text) ? 1 : 0;
    return N;
}

int32 FScriptMessages::Count(EScriptMessageKind Kind) const
{
    int32 N = 0;
    for (const FScriptMessage& M : Messages)
        N += M.Kind == Kind ? 1 : 0;
    return N;
}

void FScriptMessages::TickScreen(float DeltaSeconds)
{
    for (FScriptMessage& M : Messages)
        if (M.bToScreen && M.TimeLeft > 0.f)
            M.TimeLeft -= DeltaSeconds;
}

std::vector<const FScriptMessage*> FScriptMessages::OnScreen() const
{
    std::vector<const FScriptMessage*> Result;
    for (const FScriptMessage& M : Messages)
        if (M.bToScreen && M.TimeLeft > 0.f)
            Result.push_back(&M);
    return Result;
}

FRandomSource::FRandomSource()
    : State(static_cast<uint32>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
}

int32 FRandomSource::Rand()
{
    // A 32-bit linear congruential step; the top 15 bits are the best distributed.
    State = State * 1103515245u + 12345u;
    // Keeps bits 16 to 30, so the result is never negative. After Seed(0) the state becomes 12345
    // and the first result is 0.
    return static_cast<int32>((State >> 16) & 0x7FFF);
}

FEngineServices& FEngineServices::Current() { return *CurrentServices(); }

FScopedEngineServices::FScopedEngineServices()
    : Services(std::make_unique<FEngineServices>()), Previous(CurrentServices())
{
    CurrentServices() = Services.get();
}

// Scopes must end in reverse order of creation. The pointer is restored before the members are
// destroyed, so it does not point at the freed set.
FScopedEngineServices::~FScopedEngineServices() { CurrentServices() = Previous; }

std::string FormatString(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    va_list Copy;
    va_copy(Copy, Args);
    // The measuring pass uses up Copy, leaving Args for the real one. A size of zero or less
    // yields an empty string.
    const int Size = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    std::string Result(Size > 0 ? size_t(Size) : 0, '\0');
    if (Size > 0)
        std::vsnprintf(Result.data(), size_t(Size) + 1, Format, Args);
    va_end(Args);
    return Result;
}

void ReportArrayIndexError(int32 Index, int32 Length)
{
    ScriptMessages().Error(FormatString("Attempted to access index %d from array of length %d!", Index, Length));
}
