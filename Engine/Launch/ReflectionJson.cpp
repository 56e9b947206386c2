/*
 * Converts reflected values to JSON and back by following their type descriptors. ValueToJson
 * writes and JsonToValue reads; both switch on the kind of the type and call themselves for struct
 * fields and array elements. The writer accepts whatever the value holds, while the reader checks
 * each item before storing it and reports the path to the first one that doesn't fit. References
 * to objects are written as names, and reading them back needs the resolver in the caller's
 * context.
 */
#include "Engine/Launch/ReflectionJson.h"

#include "Engine/Core/JsonFields.h"
#include "Engine/Input/Keys.h"

#include <cmath>
#include <limits>

using nlohmann::json;

namespace
{
// JsonToValue does not take this null back for a float, since it asks for a number.
json NumberJson(float Value)
{
    if (!std::isfinite(Value))
        return nullptr; // JSON has no NaN or infinity; null is what a reader can tell apart
    return Value;
}
} // namespace

std::string DescribeJson(const json& Json) { return FJsonFields::Describe(Json); }

// Value must point to a live value of exactly this Type; the casts below check nothing.
json ValueToJson(const FType* Type, const void* Value)
{
    switch (Type->Kind)
    {
    case EPropertyKind::Bool: return *static_cast<const bool*>(Value);
    case EPropertyKind::Byte: return *static_cast<const uint8*>(Value);
    case EPropertyKind::Int: return *static_cast<const int32*>(Value);
    case EPropertyKind::Float: return NumberJson(*static_cast<const float*>(Value));
    case EPropertyKind::Name: return static_cast<const FName*>(Value)->ToString();
    case EPropertyKind::String: return *static_cast<const FString*>(Value);
    case EPropertyKind::Text: return static_cast<const FText*>(Value)->ToString();
    case EPropertyKind::Struct:
    {
        const UScriptStruct* Struct = Type->GetStruct();
        // FKey is itself a struct, so it has to be caught before the general struct handling to be
        // written as its name.
        if (Type == TypeOf<FKey>())
            return static_cast<const FKey*>(Value)->ToString();
        // Fields go out in AllProperties order without names. JsonToValue reads them by position
        // in the same order, so reordering a struct's fields changes what existing arrays mean.
        if (Struct->bSerializeAsArray)
        {
            json Array = json::array();
            for (const FProperty* Field : Struct->AllProperties())
                Array.push_back(ValueToJson(Field->Type, Field->ValuePtr(Value)));
            return Array;
        }
        json Object = json::object();
        for (const FProperty* Field : Struct->AllProperties())
            Object[Field->Name.ToString()] = ValueToJson(Field->Type, Field->ValuePtr(Value));
        return Object;
    }
    case EPropertyKind::Enum:
    {
        // An unnamed number is written for display; the reader accepts enum values only as
        // strings.
        const int64 Number = Type->GetEnumValue(Value);
        if (const FEnumEntry* Entry = Type->GetEnum()->FindByValue(Number))
            return Entry->Name.ToString();
        return Number; // a value outside the enum still shows what it is
    }
    case EPropertyKind::Array:
    {
        json Array = json::array();
        void* Mutable = const_cast<void*>(Value); // ArrayElement is non-const; nothing is written
        const int32 Num = Type->ArrayNum(Value);
        for (int32 I = 0; I < Num; ++I)
            Array.push_back(ValueToJson(Type->Inner, Type->ArrayElement(Mutable, I)));
        return Array;
    }
    case EPropertyKind::Object:
    {
        const UObject* Object = Type->GetObject(Value);
        // Writes the name and does not descend into the object, so objects that refer to each
        // other can't cause endless recursion. Both arms are wrapped in json to give the
        // conditional one type.
        return Object ? json(Object->GetName()) : json(nullptr);
    }
    case EPropertyKind::Class:
    {
        const UClass* Class = Type->GetClassValue(Value);
        return Class ? json(Class->GetPathName()) : json(nullptr);
    }
    }
    // Reached by a kind that has no case above.
    return nullptr;
}

// Takes in all properties of the class, whether or not they are editable on instances. Object must
// not be null.
json ObjectPropertiesToJson(const UObject* Object)
{
    json Properties = json::object();
    for (const FProperty* Property : Object->GetClass()->AllProperties())
        Properties[Property->Name.ToString()] = ValueToJson(Property->Type, Property->ValuePtr(Object));
    return Properties;
}

// Writes straight into Value and stops at the first error, so a struct or array that fails halfway
// keeps the items already stored; the map loader deals with this by destroying the world. Path
// grows with each level of recursion, giving messages such as "OrbiterData[0].Class: unknown
// class".
bool JsonToValue(const FType* Type, void* Value, const json& Json, const FJsonReadContext& Context,
    const std::string& Path, std::string& OutError)
{
    // Adds the offending value to the message, so callers describe just what was expected.
    auto Fail = [&](const std::string& Why) {
        OutError = Path + ": " + Why + ", got " + DescribeJson(Json);
        return false;
    };
    switch (Type->Kind)
    {
    case EPropertyKind::Bool:
        if (!Json.is_boolean())
            return Fail("expected true or false");
        *static_cast<bool*>(Value) = Json.get<bool>();
        return true;
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
    {
        if (!Json.is_number())
            return Fail(Type->Kind == EPropertyKind::Byte ? "expected a whole number from 0 to 255" : "expected a whole number");
        // A double holds each int32 exactly, so one path serves whole numbers and floats: 3.0 is
        // accepted as 3, 3.5 is refused.
        const double Number = Json.get<double>();
        const double Min = Type->Kind == EPropertyKind::Byte ? 0.0 : double(std::numeric_limits<int32>::min());
        const double Max = Type->Kind == EPropertyKind::Byte ? 255.0 : double(std::numeric_limits<int32>::max());
        // The range test must precede the casts below, because converting an out-of-range double
        // to an integer is undefined. For a byte, 255 passes and 256 is refused.
        if (std::trunc(Number) != Number || Number < Min || Number > Max)
            return Fail(Type->Kind == EPropertyKind::Byte ? "expected a whole number from 0 to 255"
                                                          : "expected a whole number in the 32-bit range");
        if (Type->Kind == EPropertyKind::Byte)
            *static_cast<uint8*>(Value) = static_cast<uint8>(Number);
        else
            *static_cast<int32*>(Value) = static_cast<int32>(Number);
        return true;
    }
    case EPropertyKind::Float:
    {
        if (!Json.is_number())
            return Fail("expected a number");
        const double Number = Json.get<double>();
        // Tested while still a double: 1e39 is beyond the float range and must not reach the cast.
        if (!std::isfinite(Number) || std::fabs(Number) > double(std::numeric_limits<float>::max()))
            return Fail("expected a number in the float range");
        *static_cast<float*>(Value) = static_cast<float>(Number);
        return true;
    }
    case EPropertyKind::Name:
        // get throws on a type mismatch, so here and in the cases below the type is tested first.
        if (!Json.is_string())
            return Fail("expected a name (a string)");
        *static_cast<FName*>(Value) = FName(Json.get<std::string>());
        return true;
    case EPropertyKind::String:
        if (!Json.is_string())
            return Fail("expected a string");
        *static_cast<FString*>(Value) = Json.get<std::string>();
        return true;
    case EPropertyKind::Text:
        if (!Json.is_string())
            return Fail("expected a text (a string)");
        *static_cast<FText*>(Value) = FText::FromString(Json.get<std::string>());
        return true;
    case EPropertyKind::Struct:
    {
        const UScriptStruct* Struct = Type->GetStruct();
        const std::vector<const FProperty*> Fields = Struct->AllProperties();
        if (Type == TypeOf<FKey>())
        {
            // Keys are written as their names, like everywhere else the engine names them.
            const FKey Key = Json.is_string() ? EKeys::FindKey(Json.get<std::string>()) : EKeys::Invalid;
            // A value that isn't a string has become the invalid key above, so this one test
            // covers both errors.
            if (!Key.IsValid())
                return Fail("expected a key name the engine knows (SpaceBar, LeftMouseButton, A ...)");
            *static_cast<FKey*>(Value) = Key;
            return true;
        }
        if (Struct->bSerializeAsArray)
        {
            // The count must match exactly, since values are assigned by position and a short
            // array would leave it unclear which fields were meant.
            if (!Json.is_array() || Json.size() != Fields.size())
                return Fail("expected an array of " + std::to_string(Fields.size()) + " numbers (" + Struct->GetName() + ")");
            for (size_t I = 0; I < Fields.size(); ++I)
                if (!JsonToValue(Fields[I]->Type, Fields[I]->ValuePtr(Value), Json[I], Context,
                        Path + "[" + std::to_string(I) + "]", OutError))
                    return false;
            return true;
        }
        if (!Json.is_object())
            return Fail("expected an object with the fields of " + Struct->GetName());
        // Fields the object doesn't mention keep their current values: { "Class": "SpuckPlanet_C"
        // } changes Class alone.
        for (const auto& [Key, Item] : Json.items())
        {
            const FProperty* Field = Struct->FindProperty(FName(Key));
            if (!Field)
            {
                std::string Known;
                for (const FProperty* F : Fields)
                    Known += (Known.empty() ? "" : ", ") + F->Name.ToString();
                // Set directly, because Fail would append the value, whereas here the list of
                // valid names is what helps.
                OutError = Path + ": " + Struct->GetName() + " has no field '" + Key + "' (fields: " + Known + ")";
                return false;
            }
            if (!JsonToValue(Field->Type, Field->ValuePtr(Value), Item, Context, Path + "." + Field->Name.ToString(), OutError))
                return false;
        }
        return true;
    }
    case EPropertyKind::Enum:
    {
        const UEnum* Enum = Type->GetEnum();
        // Built up front because both refusals below list the valid entries.
        std::string Known;
        for (const FEnumEntry& E : Enum->Entries)
            Known += (Known.empty() ? "" : ", ") + E.Name.ToString();
        if (!Json.is_string())
            return Fail("expected one of " + Known);
        std::string Text = Json.get<std::string>();
        // "EEnum::Entry" reads like the code that names it; accept it as the entry.
        if (const size_t Colons = Text.rfind("::"); Colons != std::string::npos)
            Text = Text.substr(Colons + 2);
        // For "EEnum::Entry" the last "::" is at index 5, so the name looked up is what starts at
        // index 7, "Entry".
        const FEnumEntry* Entry = Enum->FindByName(FName(Text));
        if (!Entry)
            return Fail("expected one of " + Known);
        Type->SetEnumValue(Value, Entry->Value);
        return true;
    }
    case EPropertyKind::Array:
    {
        if (!Json.is_array())
            return Fail("expected an array");
        // The JSON decides the length, so an empty array empties the property. Resizing first also
        // makes each element exist before the loop writes to it.
        Type->ArrayResize(Value, static_cast<int32>(Json.size()));
        for (size_t I = 0; I < Json.size(); ++I)
            if (!JsonToValue(Type->Inner, Type->ArrayElement(Value, static_cast<int32>(I)), Json[I], Context,
                    Path + "[" + std::to_string(I) + "]", OutError))
                return false;
        return true;
    }
    case EPropertyKind::Object:
    {
        if (Json.is_null())
        {
            Type->SetObject(Value, nullptr);
            return true;
        }
        if (!Json.is_string())
            return Fail("expected the name of a placed actor, an asset path or null");
        const UClass* Required = Type->GetReferencedClass();
        // Null has returned already, so a context without a resolver can still clear a reference.
        if (!Context.ResolveObject)
            return Fail("object references cannot be set here");
        std::string Why;
        UObject* Object = Context.ResolveObject(Json.get<std::string>(), Required, Why);
        if (!Object)
            return Fail(Why.empty() ? "no such object" : Why);
        // The resolver finds objects by name, so the type has to be checked here before the
        // pointer is stored in a property of a narrower class.
        if (!Object->IsA(Required))
            return Fail("the object is a " + Object->GetClass()->GetName() + ", not a " + Required->GetName());
        Type->SetObject(Value, Object);
        return true;
    }
    case EPropertyKind::Class:
    {
        if (Json.is_null())
        {
            Type->SetClassValue(Value, nullptr);
            return true;
        }
        if (!Json.is_string())
            return Fail("expected a class path or name, or null");
        UClass* Class = FClassRegistry::Get().FindClass(Json.get<std::string>());
        if (!Class)
            return Fail("unknown class");
        const UClass* Required = Type->GetReferencedClass();
        // Keeps the property's bound: a class that exists but doesn't derive from the required one
        // is refused.
        if (!Class->IsChildOf(Required))
            return Fail("the class is not a " + Required->GetName());
        Type->SetClassValue(Value, Class);
        return true;
    }
    }
    // Reached by kinds without a case; the cases above return by themselves.
    return Fail("this kind of value cannot be read");
}
