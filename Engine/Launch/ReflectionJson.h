// Reflected values to JSON and back, generically from FType: the map loader's and the state
// dump's one converter.
//
// Numbers, booleans, strings, names and texts are JSON scalars; structs that serialise as arrays
// (vectors, rotators, colours) are arrays of their fields, other structs objects by field name;
// enums are entry names; class references class paths (or bare names when read); object
// references are resolved through the caller's resolver (a map's placed actors, assets) and
// written as the object's name or null. Reading never half-applies a bad value silently: an
// error names the path inside the value ("OrbiterData[2].Class") and what was found.
#pragma once

#include "Engine/Object/Reflection.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

struct FJsonReadContext
{
    // Finds the object a reference names; null with OutError when there is none or it does not
    // fit RequiredClass. Unset: object references can only be null.
    std::function<UObject*(const std::string& Name, const UClass* RequiredClass, std::string& OutError)> ResolveObject;
};

// Writes Value (of Type) as JSON.
nlohmann::json ValueToJson(const FType* Type, const void* Value);
// Every reflected property of Object by name, in declaration order (bases first).
nlohmann::json ObjectPropertiesToJson(const UObject* Object);

// Reads Json into Value (of Type). False with OutError "Path: why" when Json does not fit;
// Value may then hold a partly read struct or array, which callers discard (the level is refused).
bool JsonToValue(const FType* Type, void* Value, const nlohmann::json& Json, const FJsonReadContext& Context,
    const std::string& Path, std::string& OutError);

// A short text of a JSON value for messages, cut to a readable length.
std::string DescribeJson(const nlohmann::json& Json);
