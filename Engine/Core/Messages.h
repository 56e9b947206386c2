// The script message channel, the log and the engine random source.
//
// Script-style failures are not exceptions: game code reports warnings ("Divide by zero") and
// errors ("Attempted to access index %d from array of length %d!") here and goes on with a safe
// value. The channel keeps every message for tests and for the state dump, and logs it. On-screen
// prints carry a colour and a duration; the viewport draws those still alive.
//
// All three live in one FEngineServices object. There is always a current one (a process default),
// and a test or a new engine instance installs a fresh one with FScopedEngineServices, so no state
// leaks from one run into the next.
#pragma once

#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/Math/Color.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class EScriptMessageKind : uint8
{
    Warning, // a script warning, e.g. "Divide by zero"
    Error,   // a script error, e.g. an array read out of range
    Print,   // PrintString: shown on screen (development build) and logged
};

const char* LexToString(EScriptMessageKind Kind);

struct FScriptMessage
{
    EScriptMessageKind Kind = EScriptMessageKind::Warning;
    std::string Text;
    FLinearColor Color = FLinearColor::White; // prints only
    float Duration = 0.f;                     // seconds on screen; prints only
    float TimeLeft = 0.f;                     // seconds still on screen
    bool bToScreen = false;
    int64 Frame = 0;                          // engine frame in which it was reported
};

class FLog
{
public:
    // Opens (truncating) a log file in addition to standard error; false when it cannot be opened.
    // Only a regular file (or a new one) is opened.
    bool OpenFile(const std::string& Path);
    // True once a write to the log file failed (a full disk): the run reports it and fails.
    bool HasWriteFailed() const { return bWriteFailed; }
    void SetEchoToStderr(bool bEcho) { bEchoToStderr = bEcho; }
    void Write(std::string_view Category, std::string_view Text);
    ~FLog();

private:
    std::FILE* File = nullptr;
    bool bEchoToStderr = false;
    bool bWriteFailed = false;
};

class FScriptMessages
{
public:
    void Warning(std::string Text);
    void Error(std::string Text);
    void Print(std::string Text, FLinearColor Color, float Duration, bool bToScreen, bool bToLog);

    const std::vector<FScriptMessage>& All() const { return Messages; }
    int32 Count(EScriptMessageKind Kind, std::string_view Text) const;
    int32 Count(EScriptMessageKind Kind) const;
    void Clear()
    {
        Messages.clear();
        NumDropped = 0;
    }
    // The history keeps the most recent MaxKept messages; older ones are dropped and counted, so
    // a long run's history (and dump) stays bounded.
    static constexpr size_t MaxKept = 1000;
    int64 GetNumDropped() const { return NumDropped; }

    // Ages the on-screen prints by DeltaSeconds; expired prints stay in All() but leave the screen.
    void TickScreen(float DeltaSeconds);
    std::vector<const FScriptMessage*> OnScreen() const;

    int64 CurrentFrame = 0; // stamped on each message; the engine loop keeps it current

private:
    void Add(FScriptMessage Message);
    std::vector<FScriptMessage> Messages;
    int64 NumDropped = 0;
};

// The engine random source: integers 0..32767, time-seeded unless seeded explicitly.
class FRandomSource
{
public:
    FRandomSource();
    void Seed(uint32 InSeed) { State = InSeed; }
    int32 Rand(); // 0..32767
    static constexpr int32 RandMax = 32767;

private:
    uint32 State;
};

struct FEngineServices
{
    FLog Log;
    FScriptMessages Messages;
    FRandomSource Random;

    static FEngineServices& Current();
};

// Installs a fresh set of services for the lifetime of the scope (an engine instance, a test).
class FScopedEngineServices
{
public:
    FScopedEngineServices();
    ~FScopedEngineServices();
    FScopedEngineServices(const FScopedEngineServices&) = delete;
    FScopedEngineServices& operator=(const FScopedEngineServices&) = delete;
    FEngineServices& Get() const { return *Services; }

private:
    std::unique_ptr<FEngineServices> Services;
    FEngineServices* Previous;
};

inline FScriptMessages& ScriptMessages() { return FEngineServices::Current().Messages; }
inline FLog& EngineLog() { return FEngineServices::Current().Log; }
inline FRandomSource& EngineRandom() { return FEngineServices::Current().Random; }

// printf-style formatting into a std::string, for message texts with numbers filled in.
std::string FormatString(const char* Format, ...) __attribute__((format(printf, 1, 2)));
