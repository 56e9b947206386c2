// FAssetRecipe: typed reads of one recipe's JSON with errors that name the file, field and value.
//
// Each asset class reads its fields through this, so every recipe error has the same shape:
// "<file>: field "<path>": <value> is <problem>; expected <what>". The first error wins and
// later reads return their defaults, so a loader may read on and check Ok() once at the end.
// Fields a loader never reads are reported as unknown, so a misspelt field is not ignored.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class FAssetRecipe
{
public:
    FAssetRecipe(std::string File, const nlohmann::json& Object, std::string PackageName, std::string FieldPrefix = {});

    const std::string& File() const { return FileName; }
    const std::string& PackageName() const { return Package; }
    bool Ok() const { return Error->empty(); }
    const std::string& GetError() const { return *Error; }

    bool Has(std::string_view Field) const;
    float Float(std::string_view Field, float Default, float Min = -1e30f, float Max = 1e30f);
    int32 Int(std::string_view Field, int32 Default, int32 Min = INT32_MIN, int32 Max = INT32_MAX);
    bool Bool(std::string_view Field, bool Default);
    std::string String(std::string_view Field, std::string_view Default = {});
    FVector Vector(std::string_view Field, const FVector& Default);
    FVector2D Vector2(std::string_view Field, const FVector2D& Default);
    // [r, g, b] or [r, g, b, a], each 0..1 (emissive may go above 1 with AllowOverbright).
    FLinearColor Color(std::string_view Field, const FLinearColor& Default, bool bAllowOverbright = false);
    // One of Choices (case-sensitive); returns its position, or Default when the field is absent.
    int32 Choice(std::string_view Field, std::initializer_list<const char*> Choices, int32 Default);
    // A string naming another asset, checked as a path; empty when absent.
    std::string AssetPath(std::string_view Field);

    // Sub-objects and arrays of sub-objects, read with their own recipes sharing this one's error.
    // Lists have at most MaxListLength entries (the shipped recipes use at most 24).
    static constexpr int32 MaxListLength = 10000;
    bool HasArray(std::string_view Field) const;
    int32 ArraySize(std::string_view Field);
    FAssetRecipe Element(std::string_view Field, int32 Index);
    FAssetRecipe Child(std::string_view Field);
    // Raw access for loaders with their own shapes of data (e.g. point lists).
    const nlohmann::json* Raw(std::string_view Field);

    // One recipe's budget of what it may make, shared by its sub-objects (a flipbook's frames):
    // pixels (one 4096 x 4096 texture's worth), drawing work (pixels times the shapes' cost over
    // them, about a second of rasterising) and sound samples (ten minutes of 96 kHz stereo).
    enum class EBudget : uint8 { Pixels, DrawingWork, Samples };
    static constexpr int64 PixelBudget = int64(4096) * 4096;
    static constexpr int64 DrawingWorkBudget = int64(1) << 27;
    static constexpr int64 SampleBudget = int64(96000) * 2 * 600;
    // Counts Amount against the budget; false, with the error naming Field, once the recipe asks
    // for more than the whole budget.
    bool Spend(std::string_view Field, EBudget Kind, int64 Amount);

    // Reports a problem with a field ("value ... is ..."); the first report wins.
    void Fail(std::string_view Field, std::string_view Problem, std::string_view Expected);
    // Reports every field of this object no read asked for (besides the ones in Ignored).
    void CheckNoUnknownFields(std::initializer_list<const char*> Ignored = {});

private:
    FAssetRecipe(const FAssetRecipe& Parent, const nlohmann::json& Object, std::string FieldPrefix);
    std::string FieldPath(std::string_view Field) const;
    const nlohmann::json* Find(std::string_view Field);

    std::string FileName;
    std::string Package;
    const nlohmann::json* Json;
    std::string Prefix;
    std::shared_ptr<std::string> Error;  // shared with child recipes
    std::shared_ptr<int64[]> Spent;      // per EBudget, shared with child recipes
    std::set<std::string, std::less<>> Read;
};
