/*
 * Checks parsed JSON values and turns the first problem into a one-line error. A reader looks a
 * field up with Find and hands the pointer, null when absent, to a typed check. Failed checks go
 * through Expected and Refuse to Fail, the one place that writes the error text; String and Vector
 * fill their output only on success.
 */
#include "Engine/Core/JsonFields.h"

#include "Engine/Core/CoreTypes.h"

#include <cmath>
#include <utility>

using nlohmann::json;

FJsonFields::FJsonFields(std::string File, std::string& OutError) : FileName(std::move(File)), Error(OutError) {}

bool FJsonFields::Parse(const std::string& Text, json& Out, std::string_view Where)
{
    std::string ParseError;
    if (ParseJsonText(Text, Out, ParseError))
        return true;
    return Fail(Where, ParseError);
}

bool FJsonFields::Fail(std::string_view Where, std::string_view Problem)
{
    // The flag is never reset, so a later failure still returns false but leaves the first text in
    // place.
    if (bReported)
        return false;
    bReported = true;
    Error = FileName + ": ";
    if (!Where.empty())
        Error.append(Where).append(": ");
    Error.append(Problem);
    return false;
}

bool FJsonFields::Refuse(std::string_view Where, std::string_view Field, std::string_view Problem, const json* Value)
{
    // Fail adds the file and the place; this builds the rest. Field "slot", problem "expected a
    // name" and a null Value give "field 'slot': expected a name, got nothing".
    std::string Text = Field.empty() ? std::string() : FieldName(Field) + ": ";
    Text.append(Problem).append(", got ").append(Value ? Describe(*Value) : std::string("nothing"));
    return Fail(Where, Text);
}

bool FJsonFields::Expected(std::string_view Where, std::string_view Field, std::string_view What, const json* Value)
{
    return Refuse(Where, Field, "expected " + std::string(What), Value);
}

bool FJsonFields::Missing(std::string_view Where, std::string_view Field, std::string_view What)
{
    return Fail(Where, FieldName(Field) + ": missing, expected " + std::string(What));
}

bool FJsonFields::KnownFields(const json& Object, std::string_view Where, std::initializer_list<const char*> Known)
{
    // A value of another type passes here, so the caller has to test for an object separately.
    if (!Object.is_object())
        return true;
    for (const auto& Item : Object.items())
    {
        bool bKnown = false;
        for (const char* K : Known)
            bKnown |= Item.key() == K;
        if (bKnown)
            continue;
        std::string List;
        for (const char* K : Known)
            List.append(List.empty() ? "" : ", ").append(K);
        return Fail(Where, "unknown field '" + Item.key() + "' (fields: " + List + ")");
    }
    return true;
}

bool FJsonFields::Object(const json* Value, std::string_view Where, std::string_view Field, std::string_view What)
{
    return Value && Value->is_object() ? true : Expected(Where, Field, What, Value);
}

bool FJsonFields::Array(const json* Value, std::string_view Where, std::string_view Field, std::string_view What)
{
    return Value && Value->is_array() ? true : Expected(Where, Field, What, Value);
}

bool FJsonFields::String(const json* Value, std::string_view Where, std::string_view Field, std::string_view What,
    std::string& Out, bool bNonEmpty)
{
    // The null and type tests must come first, because get_ref throws on a value that is not a
    // string.
    if (!Value || !Value->is_string() || (bNonEmpty && Value->get_ref<const std::string&>().empty()))
        return Expected(Where, Field, What, Value);
    Out = Value->get<std::string>();
    return true;
}

bool FJsonFields::Vector(const json* Value, std::string_view Where, std::string_view Field, double Limit, FVector& Out)
{
    // The size is tested before the elements, since indexing a const array past its end is
    // undefined.
    if (!Value || !Value->is_array() || Value->size() != 3 || !(*Value)[0].is_number() || !(*Value)[1].is_number()
        || !(*Value)[2].is_number())
        return Expected(Where, Field, "an array of 3 numbers", Value);
    for (size_t I = 0; I < 3; ++I)
    {
        // The range is tested as double, before narrowing to float. With Limit 100, [0,0,250]
        // stops at the third number with "expected numbers from -100 to 100, got [0,0,250]".
        const double Number = (*Value)[I].get<double>();
        if (!std::isfinite(Number) || std::fabs(Number) > Limit)
            return Expected(Where, Field,
                "numbers from -" + std::to_string(int64(Limit)) + " to " + std::to_string(int64(Limit)), Value);
    }
    Out = FVector((*Value)[0].get<float>(), (*Value)[1].get<float>(), (*Value)[2].get<float>());
    return true;
}

const json* FJsonFields::Find(const json& Object, std::string_view Key)
{
    if (!Object.is_object())
        return nullptr;
    const auto It = Object.find(Key);
    // The pointer leads into Object, so it must not outlive that member. A member holding JSON
    // null yields a valid pointer and is reported as "got null", while an absent one reads "got
    // nothing".
    return It == Object.end() ? nullptr : &*It;
}

std::string FJsonFields::FieldName(std::string_view Field) { return "field '" + std::string(Field) + "'"; }

std::string FJsonFields::Describe(const json& Value) { return DescribeJsonValue(Value, 60); }
