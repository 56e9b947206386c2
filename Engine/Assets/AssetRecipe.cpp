/*
 * Reads typed, range-checked fields out of a JSON object and keeps the first problem as a readable
 * message. The typed readers look their field up through Find, which also notes its name, and
 * return the default when the field is missing or wrong, so a caller can read on and look at the
 * error at the end. Nested objects and list entries become recipes of their own that share the
 * error and the budget counters with their parent. CheckNoUnknownFields compares the object with
 * the noted names, so it has to come after the reads.
 */
#include "Engine/Assets/AssetRecipe.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Core/JsonText.h"

#include <cmath>

using nlohmann::json;

namespace
{
std::string ShowValue(const json& Value) { return DescribeJsonValue(Value, 80); }
} // namespace

// Starts a new error text and three counters at zero, one for each budget. Only the address of
// Object is kept, so the JSON must outlive the recipe and its children.
FAssetRecipe::FAssetRecipe(std::string File, const json& Object, std::string PackageName, std::string FieldPrefix)
    : FileName(std::move(File)), Package(std::move(PackageName)), Json(&Object), Prefix(std::move(FieldPrefix)),
      Error(std::make_shared<std::string>()), Spent(new int64[3]{0, 0, 0})
{
}

// Shares the parent's error and counters but starts its own list of read names, because unknown
// fields are checked object by object.
FAssetRecipe::FAssetRecipe(const FAssetRecipe& Parent, const json& Object, std::string FieldPrefix)
    : FileName(Parent.FileName), Package(Parent.Package), Json(&Object), Prefix(std::move(FieldPrefix)), Error(Parent.Error), Spent(Parent.Spent)
{
}

// With the prefix "Layers[2]", the field "Size" becomes "Layers[2].Size". An empty field names the
// object itself.
std::string FAssetRecipe::FieldPath(std::string_view Field) const
{
    if (Prefix.empty())
        return std::string(Field);
    return Field.empty() ? Prefix : Prefix + "." + std::string(Field);
}

// Does not note the name as read, so a field that is only asked about here still counts as
// unknown.
bool FAssetRecipe::Has(std::string_view Field) const
{
    return Json->is_object() && Json->contains(Field);
}

const json* FAssetRecipe::Find(std::string_view Field)
{
    // Noted before the lookup, whatever the outcome, so that asking for a field is enough to make
    // it a known one.
    Read.emplace(Field);
    if (!Json->is_object())
        return nullptr;
    const auto It = Json->find(Field);
    return It == Json->end() ? nullptr : &*It;
}

// Hands out the value unchecked, but still marks it as read.
const json* FAssetRecipe::Raw(std::string_view Field) { return Find(Field); }

bool FAssetRecipe::Spend(std::string_view Field, EBudget Kind, int64 Amount)
{
    // Indexed by EBudget, so the rows must stay in the order of its values.
    static const struct
    {
        int64 Budget;
        const char* What;
    } Budgets[] = {{PixelBudget, "pixels"}, {DrawingWorkBudget, "units of drawing work (pixels covered times shape cost)"},
        {SampleBudget, "sound samples"}};
    const auto& B = Budgets[size_t(Kind)];
    int64& Used = Spent[size_t(Kind)];
    // Past the limit the counter stays at the budget plus one, so later requests fail as well.
    // With a budget of 100 and 90 used, asking for 20 leaves 101. Testing Amount alone first keeps
    // a huge request from overflowing the sum.
    Used = Amount > B.Budget || Used + Amount > B.Budget ? B.Budget + 1 : Used + Amount;
    if (Used <= B.Budget)
        return true;
    Fail(Field, "asks for more than the " + std::to_string(B.Budget) + " " + B.What + " one recipe may make",
        "smaller sizes, fewer frames, shapes or voices");
    return false;
}

void FAssetRecipe::Fail(std::string_view Field, std::string_view Problem, std::string_view Expected)
{
    // The first problem wins across the whole tree of recipes, since later ones may only follow
    // from it.
    if (!Error->empty())
        return;
    *Error = FileName + ": field \"" + FieldPath(Field) + "\": " + std::string(Problem);
    if (!Expected.empty())
        *Error += "; expected " + std::string(Expected);
}

float FAssetRecipe::Float(std::string_view Field, float Default, float Min, float Max)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    if (!V->is_number())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a number", "a number");
        return Default;
    }
    // Compared as a double, before narrowing, so a value too large for a float is reported by its
    // range.
    const double D = V->get<double>();
    if (!std::isfinite(D) || D < Min || D > Max)
    {
        Fail(Field, "value " + ShowValue(*V) + " is out of range",
            "a number from " + ShowValue(json(Min)) + " to " + ShowValue(json(Max)));
        return Default;
    }
    return static_cast<float>(D);
}

int32 FAssetRecipe::Int(std::string_view Field, int32 Default, int32 Min, int32 Max)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    // A number written as 3.0 is refused too, because the parser stores it as floating point.
    if (!V->is_number_integer())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a whole number", "a whole number");
        return Default;
    }
    // Read as 64 bits so that 3000000000 fails the range test; narrowed first, it would wrap to a
    // negative number.
    const int64 I = V->get<int64>();
    if (I < Min || I > Max)
    {
        Fail(Field, "value " + ShowValue(*V) + " is out of range",
            "a whole number from " + std::to_string(Min) + " to " + std::to_string(Max));
        return Default;
    }
    return static_cast<int32>(I);
}

bool FAssetRecipe::Bool(std::string_view Field, bool Default)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    if (!V->is_boolean())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not true or false", "true or false");
        return Default;
    }
    return V->get<bool>();
}

std::string FAssetRecipe::String(std::string_view Field, std::string_view Default)
{
    const json* V = Find(Field);
    if (!V)
        return std::string(Default);
    if (!V->is_string())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a string", "a string");
        return std::string(Default);
    }
    return V->get<std::string>();
}

namespace
{
// Out needs room for MaxCount numbers. Entries past the list's length keep what the caller put
// there, and after a failure some may already be overwritten. The limit of 1e30 keeps each value
// finite as a float.
bool ReadNumbers(const json& V, size_t MinCount, size_t MaxCount, float* Out)
{
    if (!V.is_array() || V.size() < MinCount || V.size() > MaxCount)
        return false;
    for (size_t I = 0; I < V.size(); ++I)
    {
        if (!V[I].is_number() || !std::isfinite(V[I].get<double>()) || std::fabs(V[I].get<double>()) > 1e30)
            return false;
        Out[I] = V[I].get<float>();
    }
    return true;
}
} // namespace

FVector FAssetRecipe::Vector(std::string_view Field, const FVector& Default)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    float N[3];
    // A single number fills all three parts: 2 gives (2, 2, 2).
    if (V->is_number() && std::isfinite(V->get<double>()) && std::fabs(V->get<double>()) <= 1e30)
        return FVector(V->get<float>());
    if (!ReadNumbers(*V, 3, 3, N))
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a vector", "[x, y, z] or one number for all three");
        return Default;
    }
    return FVector(N[0], N[1], N[2]);
}

FVector2D FAssetRecipe::Vector2(std::string_view Field, const FVector2D& Default)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    float N[2];
    if (!ReadNumbers(*V, 2, 2, N))
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a point", "[x, y]");
        return Default;
    }
    return FVector2D(N[0], N[1]);
}

FLinearColor FAssetRecipe::Color(std::string_view Field, const FLinearColor& Default, bool bAllowOverbright)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float N[4] = {0.f, 0.f, 0.f, 1.f};
    bool bOk = ReadNumbers(*V, 3, 4, N);
    // Overbright raises the limit for the three colour parts only: [2, 0.5, 0] passes with it and
    // fails without, while an alpha of 2 fails either way.
    for (int I = 0; bOk && I < 4; ++I)
        bOk = N[I] >= 0.f && (N[I] <= 1.f || (bAllowOverbright && I < 3 && N[I] <= 100.f));
    if (!bOk)
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a colour",
            bAllowOverbright ? "[r, g, b] or [r, g, b, a], colour 0..100 and alpha 0..1"
                             : "[r, g, b] or [r, g, b, a], each 0..1");
        return Default;
    }
    return FLinearColor(N[0], N[1], N[2], N[3]);
}

// Returns the position in Choices, so the order of that list is part of the meaning: with "a",
// "b", "c" the value "b" gives 1. Case counts.
int32 FAssetRecipe::Choice(std::string_view Field, std::initializer_list<const char*> Choices, int32 Default)
{
    const json* V = Find(Field);
    if (!V)
        return Default;
    std::string Accepted;
    int32 Index = 0;
    for (const char* C : Choices)
    {
        if (V->is_string() && V->get<std::string>() == C)
            return Index;
        Accepted += (Index ? ", \"" : "\"") + std::string(C) + "\"";
        ++Index;
    }
    Fail(Field, "value " + ShowValue(*V) + " is not one of the accepted names", "one of " + Accepted);
    return Default;
}

std::string FAssetRecipe::AssetPath(std::string_view Field)
{
    const std::string Path = String(Field);
    // A missing or empty path is returned as it is, without an error, so the caller decides
    // whether one is required.
    if (Path.empty())
        return Path;
    std::string Reason;
    if (FAssetRegistry::ValidatePath(Path, Reason).empty())
    {
        Fail(Field, "value \"" + Path + "\" is not an asset path (" + Reason + ")", "a path such as \"/Game/Folder/Name\"");
        return {};
    }
    return Path;
}

bool FAssetRecipe::HasArray(std::string_view Field) const
{
    // Has comes first because indexing a constant JSON object by a missing key is undefined.
    return Has(Field) && (*Json)[std::string(Field)].is_array();
}

int32 FAssetRecipe::ArraySize(std::string_view Field)
{
    const json* V = Find(Field);
    if (!V)
        return 0;
    if (!V->is_array())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not a list", "a list [ ... ]");
        return 0;
    }
    // A list that is too long is reported and counted as empty, so a caller looping over the size
    // does no work for it.
    if (V->size() > size_t(MaxListLength))
    {
        Fail(Field, "has " + std::to_string(V->size()) + " entries", "at most " + std::to_string(MaxListLength));
        return 0;
    }
    return static_cast<int32>(V->size());
}

FAssetRecipe FAssetRecipe::Element(std::string_view Field, int32 Index)
{
    // Static because the child keeps only its address and would otherwise point at a dead local.
    static const json Empty = json::object();
    const json* V = Find(Field);
    const std::string Path = FieldPath(Field) + "[" + std::to_string(Index) + "]";
    // An index outside the list gives an empty recipe without an error, and its readers return
    // their defaults.
    if (!V || !V->is_array() || Index < 0 || static_cast<size_t>(Index) >= V->size())
        return FAssetRecipe(*this, Empty, Path);
    const json& E = (*V)[static_cast<size_t>(Index)];
    if (!E.is_object())
    {
        FAssetRecipe Child(*this, Empty, Path);
        // Raised on the child with no field name, so the message names the entry itself, such as
        // "Layers[2]".
        Child.Fail("", "value " + ShowValue(E) + " is not an object", "{ ... }");
        return Child;
    }
    return FAssetRecipe(*this, E, Path);
}

FAssetRecipe FAssetRecipe::Child(std::string_view Field)
{
    static const json Empty = json::object();
    const json* V = Find(Field);
    // An absent object is no error: the readers of the empty child return their defaults.
    if (!V)
        return FAssetRecipe(*this, Empty, FieldPath(Field));
    if (!V->is_object())
    {
        Fail(Field, "value " + ShowValue(*V) + " is not an object", "{ ... }");
        return FAssetRecipe(*this, Empty, FieldPath(Field));
    }
    return FAssetRecipe(*this, *V, FieldPath(Field));
}

void FAssetRecipe::CheckNoUnknownFields(std::initializer_list<const char*> Ignored)
{
    if (!Json->is_object())
        return;
    for (const auto& [Key, Value] : Json->items())
    {
        // Looks at this object's own fields only; each child has to be checked by a call of its
        // own.
        if (Read.count(Key))
            continue;
        bool bIgnored = Key.starts_with("_");  // "_comment" and the like are for people
        for (const char* I : Ignored)
            bIgnored |= Key == I;
        if (!bIgnored)
        {
            Fail(Key, "is not a field this asset class reads", "only the fields its class documents");
            // Only one error is kept, so there is no use in looking further.
            return;
        }
    }
}
