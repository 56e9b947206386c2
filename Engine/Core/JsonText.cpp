/*
 * Parses JSON text under a size and a depth limit, and prints values in shortened form for
 * messages. ParseJsonText turns the exceptions thrown while parsing into one line of text, with
 * line and column where a position can be had. DescribeJsonValue lets Append build slightly more
 * text than allowed, then cuts it, so a huge value is never dumped whole.
 */
#include "Engine/Core/JsonText.h"

#include <exception>

using nlohmann::json;

namespace
{
// Thrown by the parser callback to stop the parse. It does not derive from json::exception, so the
// handlers for library errors let it pass to its own.
struct FTooDeep
{
    size_t Byte;
};

void LineAndColumn(const std::string& Text, size_t Byte, size_t& Line, size_t& Column)
{
    Line = 1;
    Column = 1;
    for (size_t I = 0; I + 1 < Byte && I < Text.size(); ++I)
    {
        if (Text[I] == '\n')
        {
            ++Line;
            Column = 1;
        }
        else
            ++Column;
    }
}

std::string At(const std::string& Text, size_t Byte)
{
    size_t Line, Column;
    LineAndColumn(Text, Byte, Line, Column);
    return "line " + std::to_string(Line) + ", column " + std::to_string(Column);
}

std::string Reason(const char* What)
{
    std::string Text = What;
    if (const size_t Colon = Text.rfind(": "); Colon != std::string::npos)
        Text = Text.substr(Colon + 2);
    // A message without a colon still has its prefix here: "[json.exception.out_of_range.406]
    // number overflow parsing '1e999'" keeps only the part from "number" on.
    if (const size_t Bracket = Text.find("] "); Text.starts_with("[json.exception") && Bracket != std::string::npos)
        Text = Text.substr(Bracket + 2);
    return Text;
}

// Appends Value's dump to Out until Out holds more than Limit characters; never deeper than the
// parse limit allows, so it cannot recurse without bound.
void Append(const json& Value, std::string& Out, size_t Limit, int Depth)
{
    // Past the limit nothing more is added and brackets may stay open, which does no harm because
    // the caller cuts the text.
    if (Out.size() > Limit)
        return;
    if (Depth > MaxJsonDepth + 1)
    {
        Out += "...";
        return;
    }
    switch (Value.type())
    {
    case json::value_t::array:
    {
        Out += '[';
        bool bFirst = true;
        for (const json& Item : Value)
        {
            if (Out.size() > Limit)
                return;
            if (!bFirst)
                Out += ',';
            bFirst = false;
            Append(Item, Out, Limit, Depth + 1);
        }
        Out += ']';
        return;
    }
    case json::value_t::object:
    {
        Out += '{';
        bool bFirst = true;
        for (auto It = Value.begin(); It != Value.end(); ++It)
        {
            if (Out.size() > Limit)
                return;
            if (!bFirst)
                Out += ',';
            bFirst = false;
            // Limit + 1 bytes are enough to pass the limit, so a long key is trimmed before it is
            // escaped. The trim can split a UTF-8 character, on which the default error handler
            // would throw; replace substitutes it.
            Out += json(It.key().substr(0, Limit + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
            Out += ':';
            Append(It.value(), Out, Limit, Depth + 1);
        }
        Out += '}';
        return;
    }
    case json::value_t::string:
    {
        const std::string& S = Value.get_ref<const std::string&>();
        Out += json(S.size() > Limit + 1 ? S.substr(0, Limit + 1) : S).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    default: Out += Value.dump(); return;
    }
}
} // namespace

bool ParseJsonText(const std::string& Text, json& Out, std::string& OutError)
{
    // Cleared first, so a refusal for size also leaves null in Out.
    Out = nullptr;
    if (Text.size() > MaxJsonTextBytes)
    {
        OutError = "the file has " + std::to_string(Text.size()) + " bytes, more than the " + std::to_string(MaxJsonTextBytes >> 20)
            + " MiB a JSON file may have";
        return false;
    }
    // The parser itself keeps its nesting on the heap; the depth limit keeps everything that walks
    // the result (messages, dumps, readers) from recursing without bound.
    const json::parser_callback_t LimitDepth = [](int Depth, json::parse_event_t Event, json&) {
        // The outermost container arrives with Depth 0, so level MaxJsonDepth + 1 is the first one
        // refused. Returning false would only discard the value and parse on, hence the throw.
        if ((Event == json::parse_event_t::object_start || Event == json::parse_event_t::array_start) && Depth >= MaxJsonDepth)
            throw FTooDeep{0};
        return true;
    };
    try
    {
        Out = json::parse(Text, LimitDepth);
        return true;
    }
    catch (const json::parse_error& E)
    {
        // parse_error derives from json::exception, so its handler has to stand first for the
        // position to be used.
        OutError = At(Text, E.byte) + ": not valid JSON (" + Reason(E.what()) + ")";
    }
    catch (const json::exception& E)
    {
        // out_of_range.406 (a number too large for a double) and anything else the library throws.
        OutError = "not valid JSON (" + Reason(E.what()) + ")";
    }
    catch (const FTooDeep&)
    {
        // The callback does not know the position; find where the limit was crossed.
        int Depth = 0;
        // Brackets inside strings do not nest, so the scan follows quotes and skips the character
        // after a backslash; an escaped quote therefore does not end the string.
        bool bInString = false, bEscaped = false;
        size_t Byte = 0;
        for (size_t I = 0; I < Text.size(); ++I)
        {
            const char C = Text[I];
            if (bInString)
            {
                if (bEscaped)
                    bEscaped = false;
                else if (C == '\\')
                    bEscaped = true;
                else if (C == '"')
                    bInString = false;
                continue;
            }
            if (C == '"')
                bInString = true;
            else if (C == '[' || C == '{')
            {
                if (++Depth > MaxJsonDepth)
                {
                    Byte = I + 1;
                    break;
                }
            }
            else if (C == ']' || C == '}')
                --Depth;
        }
        OutError = At(Text, Byte) + ": nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
    }
    catch (const std::bad_alloc&)
    {
        OutError = "not enough memory to read the file";
    }
    Out = nullptr;
    return false;
}

std::string DescribeJsonValue(const json& Value, size_t MaxChars)
{
    // Leaves room for the dots. With MaxChars 60, a text of 60 stays whole, and a longer one keeps
    // its first 57 and gets three dots, 60 again.
    const size_t Cut = MaxChars > 3 ? MaxChars - 3 : 0;
    std::string Text;
    Append(Value, Text, MaxChars, 0);
    if (Text.size() > MaxChars)
        Text = Text.substr(0, Cut) + "...";
    return Text;
}
