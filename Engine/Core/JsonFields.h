// FJsonFields: reading the fields of one content file (a map, a configuration file) with one
// error style.
//
// A reader parses its text and checks its fields through this, so a refused file gets one line
// of the same shape, naming the file, the place, the field and the value (cut short):
//   "Maps/Level1.json: actor 'Sun': field 'location': expected an array of 3 numbers, got [1,2]"
//   "Config/Game.json: field 'mapGameModes.Menu': expected a level name and a class name, got 3"
// Where places a field inside a list ("actor #2", "actor 'Sun'") and may be empty; Field is the
// dotted path from there ("worldSettings.gameMode", "channels[1].slot"). Every call that reports
// returns false, so a reader refuses with `return Fields.Expected(...)`; the first report is kept.
#pragma once

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Math/Vector.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

class FJsonFields
{
public:
    // Reports go to OutError, which is left as it is until the first one.
    FJsonFields(std::string File, std::string& OutError);

    const std::string& File() const { return FileName; }

    // Parses Text within ParseJsonText's limits; false with "<file>: [<Where>: ]line 3, column 7: ...".
    bool Parse(const std::string& Text, nlohmann::json& Out, std::string_view Where = {});

    // "<file>: <Where>: <Problem>", without the Where part when it is empty.
    bool Fail(std::string_view Where, std::string_view Problem);
    // "<file>: <Where>: field '<Field>': <Problem>, got <value>"; a null Value (an absent field)
    // reads "nothing", and an empty Field leaves out the field part.
    bool Refuse(std::string_view Where, std::string_view Field, std::string_view Problem, const nlohmann::json* Value);
    // Refuse with "expected <What>" as the problem.
    bool Expected(std::string_view Where, std::string_view Field, std::string_view What, const nlohmann::json* Value);
    // "<file>: <Where>: field '<Field>': missing, expected <What>", for a field that must be there.
    bool Missing(std::string_view Where, std::string_view Field, std::string_view What);
    // Every member of Object is one of Known; else "<Where>: unknown field 'k' (fields: a, b, c)".
    bool KnownFields(const nlohmann::json& Object, std::string_view Where, std::initializer_list<const char*> Known);

    // Typed checks of a value found with Find (null when the field is absent, which they refuse).
    bool Object(const nlohmann::json* Value, std::string_view Where, std::string_view Field, std::string_view What);
    bool Array(const nlohmann::json* Value, std::string_view Where, std::string_view Field, std::string_view What);
    bool String(const nlohmann::json* Value, std::string_view Where, std::string_view Field, std::string_view What,
        std::string& Out, bool bNonEmpty = false);
    // Three finite numbers, each from -Limit to Limit.
    bool Vector(const nlohmann::json* Value, std::string_view Where, std::string_view Field, double Limit, FVector& Out);

    // Object's member Key, or null when Object is no object or has none.
    static const nlohmann::json* Find(const nlohmann::json& Object, std::string_view Key);
    // "field 'Field'", for problems that need their own wording.
    static std::string FieldName(std::string_view Field);
    // A value as reports show it: its dump, cut to 60 characters.
    static std::string Describe(const nlohmann::json& Value);

private:
    std::string FileName;
    std::string& Error;
    bool bReported = false;
};
