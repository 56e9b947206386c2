/*
 * Turns input script text into a list of events ordered by frame and finds the events of one
 * frame. LoadFile reads the text and hands it to Parse, which splits each line into words, reads
 * the frame number and lets ParseEvent check and fill in the rest. The first bad line empties the
 * list, so a refused script leaves no half of its events behind. EventsAt does a binary search and
 * so depends on the sort that ends Parse.
 */
#include "Engine/Launch/InputScript.h"

#include "Engine/Core/FileText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
constexpr int64 MaxFrame = 100'000'000;      // beyond any run; a larger number is a typo
constexpr float MaxCoordinate = 1.0e7f;      // pixels or world units

// Splits on runs of whitespace and knows no quoting, so a file name with a space in it becomes two
// words and fails ParseEvent's word count.
std::vector<std::string> SplitWords(const std::string& Line)
{
    std::vector<std::string> Words;
    std::istringstream Stream(Line);
    for (std::string Word; Stream >> Word;)
        Words.push_back(Word);
    return Words;
}

// The whole word must be a number: "640px" stops short of End and is refused. from_chars also
// reads "inf" and "nan", hence the isfinite test.
bool ParseFloat(const std::string& Text, float& Out)
{
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Out);
    return Result.ec == std::errc() && Result.ptr == End && std::isfinite(Out) && std::fabs(Out) <= MaxCoordinate;
}

// "3.5" stops at the dot, "-1" parses but is below the range, and a number too large for int64
// comes back as an error code; all three are refused.
bool ParseFrame(const std::string& Text, int64& Out)
{
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Out);
    return Result.ec == std::errc() && Result.ptr == End && Out >= 0 && Out <= MaxFrame;
}

// Empty when the words make a good event; otherwise why not.
std::string ParseEvent(const std::vector<std::string>& W, FInputScriptEvent& E)
{
    const std::string& Kind = W[1];
    // Parse has made sure of two words; with fewer, this unsigned subtraction would wrap. "4
    // button left down" gives 2.
    const size_t Args = W.size() - 2;
    // Has to run before W[2] and later words are read, since it is what proves they exist.
    auto Expect = [&](size_t N, const char* Form) -> std::string {
        return Args == N ? std::string() : std::string("expected '") + Form + "'";
    };
    if (Kind == "key")
    {
        if (auto Why = Expect(2, "FRAME key NAME down|up"); !Why.empty())
            return Why;
        E.Type = EInputScriptEventType::Key;
        E.Key = EKeys::FindKey(W[2]);
        if (!E.Key.IsValid())
            return "unknown key '" + W[2] + "' (keys use the engine's names: SpaceBar, A, Escape, LeftMouseButton ...)";
        if (E.Key.IsAxis1D())
            return "'" + W[2] + "' is an axis, not a key (use 'mouse' or 'wheel')";
        if (W[3] != "down" && W[3] != "up")
            return "expected 'down' or 'up' after the key, not '" + W[3] + "'";
        E.bDown = W[3] == "down";
        return {};
    }
    if (Kind == "button")
    {
        if (auto Why = Expect(2, "FRAME button left|right|middle down|up"); !Why.empty())
            return Why;
        // Stored as a key event, so "4 button left down" needs no event type of its own.
        E.Type = EInputScriptEventType::Key;
        if (W[2] == "left")
            E.Key = EKeys::LeftMouseButton;
        else if (W[2] == "right")
            E.Key = EKeys::RightMouseButton;
        else if (W[2] == "middle")
            E.Key = EKeys::MiddleMouseButton;
        else
            return "expected 'left', 'right' or 'middle', not '" + W[2] + "'";
        if (W[3] != "down" && W[3] != "up")
            return "expected 'down' or 'up' after the button, not '" + W[3] + "'";
        E.bDown = W[3] == "down";
        return {};
    }
    if (Kind == "mouse")
    {
        if (auto Why = Expect(2, "FRAME mouse X Y"); !Why.empty())
            return Why;
        E.Type = EInputScriptEventType::Mouse;
        if (!ParseFloat(W[2], E.Position.X) || !ParseFloat(W[3], E.Position.Y))
            return "expected two numbers of window pixels";
        return {};
    }
    if (Kind == "mouse-world")
    {
        if (auto Why = Expect(3, "FRAME mouse-world X Y Z"); !Why.empty())
            return Why;
        E.Type = EInputScriptEventType::MouseWorld;
        float X, Y, Z;
        if (!ParseFloat(W[2], X) || !ParseFloat(W[3], Y) || !ParseFloat(W[4], Z))
            return "expected three numbers of world units";
        E.WorldPoint = FVector(X, Y, Z);
        return {};
    }
    if (Kind == "wheel")
    {
        if (auto Why = Expect(1, "FRAME wheel DELTA"); !Why.empty())
            return Why;
        E.Type = EInputScriptEventType::Wheel;
        if (!ParseFloat(W[2], E.WheelDelta))
            return "expected a number of wheel notches";
        return {};
    }
    if (Kind == "screenshot" || Kind == "dump")
    {
        if (auto Why = Expect(1, Kind == "dump" ? "FRAME dump FILE" : "FRAME screenshot FILE"); !Why.empty())
            return Why;
        E.Type = Kind == "dump" ? EInputScriptEventType::Dump : EInputScriptEventType::Screenshot;
        E.File = W[2];
        return {};
    }
    if (Kind == "quit")
    {
        E.Type = EInputScriptEventType::Quit;
        return Expect(0, "FRAME quit");
    }
    return "unknown event '" + Kind + "' (key, button, mouse, mouse-world, wheel, screenshot, dump, quit)";
}
} // namespace

bool FInputScript::Parse(const std::string& Text, const std::string& SourceName, std::string& OutError)
{
    Events.clear();
    std::istringstream Stream(Text);
    int32 LineNumber = 0;
    for (std::string Line; std::getline(Stream, Line);)
    {
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++LineNumber;
        // getline removes only the '\n'; the '\r' of a CRLF file would otherwise end up in the
        // quoted line of an error.
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        // With no '#', find returns npos and the whole line is kept. The cut falls at the first
        // '#' wherever it stands: "a#1.png" becomes "a".
        std::string Content = Line.substr(0, Line.find('#'));
        const std::vector<std::string> Words = SplitWords(Content);
        if (Words.empty())
            continue;
        auto Fail = [&](const std::string& Why) {
            OutError = SourceName + ":" + std::to_string(LineNumber) + ": " + Why + ": '" + Line + "'";
            Events.clear();
            return false;
        };
        FInputScriptEvent Event;
        Event.Line = LineNumber;
        if (!ParseFrame(Words[0], Event.Frame))
            return Fail("expected a frame number (0 to 100000000) first");
        if (Words.size() < 2)
            return Fail("expected an event after the frame number");
        if (std::string Why = ParseEvent(Words, Event); !Why.empty())
            return Fail(Why);
        Events.push_back(std::move(Event));
    }
    // Must be stable: with "3 mouse 640 360" before "3 button left down", an unstable sort could
    // put the click ahead of the move.
    std::stable_sort(Events.begin(), Events.end(),
        [](const FInputScriptEvent& A, const FInputScriptEvent& B) { return A.Frame < B.Frame; });
    return true;
}

bool FInputScript::LoadFile(const std::string& Path, std::string& OutError)
{
    // 16 MiB: a script of a million events; a device or FIFO given by mistake is refused unread.
    constexpr size_t MaxScriptBytes = size_t(16) << 20;
    std::string Text, Why;
    if (!ReadRegularFile(Path, MaxScriptBytes, Text, Why))
    {
        OutError = Path + ": cannot open the input script (the file " + Why + ")";
        return false;
    }
    return Parse(Text, Path, OutError);
}

// The pointers refer into Events and hold until the next Parse. With frames 0, 3, 3, 4, asking for
// 3 starts at index 1 and stops at index 3; asking for 2 also lands on index 1, but the frame
// differs and the result is empty.
std::vector<const FInputScriptEvent*> FInputScript::EventsAt(int64 Frame) const
{
    std::vector<const FInputScriptEvent*> Result;
    auto It = std::lower_bound(Events.begin(), Events.end(), Frame,
        [](const FInputScriptEvent& E, int64 F) { return E.Frame < F; });
    for (; It != Events.end() && It->Frame == Frame; ++It)
        Result.push_back(&*It);
    return Result;
}
