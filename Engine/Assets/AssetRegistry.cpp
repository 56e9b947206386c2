/*
 * Turns an asset path into one shared object: the path is checked and cut down to a package name,
 * the recipe of that name is parsed, and its "class" value picks a table row whose function builds
 * the asset. Building may call Load again for assets the recipe names, so packages under way are
 * tracked apart from finished ones. Generated content is only queued while building; Load makes it
 * afterwards unless an on-demand scope is open. Problems go to the script messages, and refusals
 * also wait in a list until TakeReportedErrors empties it.
 */
#include "Engine/Assets/AssetRegistry.h"

#include "Engine/Core/Paths.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/Font.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Object/Reflection.h"

#include <cstdlib>
#include <utility>
#include <vector>
#include <fstream>
#include <sstream>

namespace
{
// A function-local static is constructed on first use, so a load that runs during static
// initialisation still finds a live list.
std::vector<std::string>& ReportedErrors()
{
    static std::vector<std::string> Errors;
    return Errors;
}

// A recipe that is there and wrong refuses the start or travel that needed it; a missing one only
// leaves its slot empty and says so, as a missing optional asset does.
enum class EAssetErrorKind { Refusal, Missing };

void ReportAssetError(std::string Text, EAssetErrorKind Kind = EAssetErrorKind::Refusal)
{
    // The cap of 100 counts errors not yet taken; later refusals reach only the messages until
    // TakeReportedErrors empties the list. Text is copied here because the next statement moves it
    // away.
    if (Kind == EAssetErrorKind::Refusal && ReportedErrors().size() < 100)
        ReportedErrors().push_back(Text);
    ScriptMessages().Error(std::move(Text));
}

// Both tests are needed: recipe reads return defaults after an error, so LoadRecipe can return
// true although the recipe has failed. The half-built asset is destroyed here, and the caller gets
// null.
template <class T>
UObject* MakeFromRecipe(FAssetRecipe& Recipe, FName Name)
{
    T* Asset = NewObject<T>(nullptr, T::StaticClass(), Name, RF_Public);
    if (Asset->LoadRecipe(Recipe) && Recipe.Ok())
        return Asset;
    DestroyObject(Asset);
    return nullptr;
}

// Gives MakeContent a plain function type the table can hold. The cast relies on each table row
// naming the same T here as in MakeFromRecipe.
template <class T>
void MakeContentOf(UObject* Asset)
{
    static_cast<T*>(Asset)->MakeContent();
}

struct FAssetClassEntry
{
    const char* Name;       // the recipe's "class" and the engine class name
    UObject* (*Make)(FAssetRecipe&, FName);
    void (*MakeContent)(UObject*) = nullptr; // generated content (pixels, samples) made apart from loading
};

// LoadRecipe searches these names and also lists them, in this order, when a recipe names an
// unknown class. Rows without a third entry have no generated content and are never queued.
const FAssetClassEntry AssetClasses[] = {
    {"StaticMesh", &MakeFromRecipe<UStaticMesh>},
    {"Material", &MakeFromRecipe<UMaterial>},
    {"MaterialInstanceConstant", &MakeFromRecipe<UMaterialInstanceConstant>},
    {"Texture2D", &MakeFromRecipe<UTexture2D>, &MakeContentOf<UTexture2D>},
    {"PaperFlipbook", &MakeFromRecipe<UPaperFlipbook>, &MakeContentOf<UPaperFlipbook>},
    {"ParticleSystem", &MakeFromRecipe<UParticleSystem>},
    {"SoundWave", &MakeFromRecipe<USoundWave>, &MakeContentOf<USoundWave>},
    {"SoundCue", &MakeFromRecipe<USoundCue>, &MakeContentOf<USoundCue>},
    {"Font", &MakeFromRecipe<UFont>},
};

// Plain ASCII ranges, independent of the locale. As '.' is not accepted, no folder can be "..",
// and the recipe file name built from the package stays below Assets.
bool IsSegmentChar(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
}
} // namespace

FAssetRegistry& FAssetRegistry::Get()
{
    static FAssetRegistry Instance; // assets live for the whole run, across engine instances
    return Instance;
}

std::vector<std::string> FAssetRegistry::TakeReportedErrors() { return std::exchange(ReportedErrors(), {}); }

std::string FAssetRegistry::GetContentDirectory() { return FPaths::ContentDir(); }

// "/Game/Materials/M_Spit.M_Spit" splits at the dot, its package yields the segments Game,
// Materials and M_Spit, the object name equals the last one, and "/Game/Materials/M_Spit" is
// returned. Both spellings of an asset therefore share one key in the registry.
std::string FAssetRegistry::ValidatePath(std::string_view ObjectPath, std::string& OutError)
{
    constexpr size_t MaxLength = 256;
    if (ObjectPath.empty())
    {
        OutError = "the path is empty";
        return {};
    }
    if (ObjectPath.size() > MaxLength)
    {
        OutError = "the path is longer than " + std::to_string(MaxLength) + " characters";
        return {};
    }
    if (ObjectPath.front() != '/')
    {
        OutError = "it does not start with \"/\"";
        return {};
    }
    std::string_view Package = ObjectPath;
    std::string_view Object;
    if (const size_t Dot = ObjectPath.find('.'); Dot != std::string_view::npos)
    {
        Package = ObjectPath.substr(0, Dot);
        Object = ObjectPath.substr(Dot + 1);
        if (Object.empty() || Object.find('.') != std::string_view::npos)
        {
            OutError = "only one \".\" may separate the package from the object name";
            return {};
        }
    }
    int32 Segments = 0;
    size_t Start = 1;
    std::string_view Last;
    // Start begins at 1 to skip the leading slash. The test is <= so that a trailing slash is
    // caught: for "/Game/" (size 6) the second round starts at 6 and finds an empty segment, while
    // "/Game/A" (size 7) ends with Start at 8.
    while (Start <= Package.size())
    {
        const size_t End = std::min(Package.find('/', Start), Package.size());
        const std::string_view Segment = Package.substr(Start, End - Start);
        if (Segment.empty())
        {
            OutError = "it has an empty folder name";
            return {};
        }
        for (char C : Segment)
            if (!IsSegmentChar(C))
            {
                OutError = std::string("it holds the character '") + C + "' (letters, digits, '_' and '-' only)";
                return {};
            }
        Last = Segment;
        ++Segments;
        Start = End + 1;
    }
    if (Segments < 2)
    {
        OutError = "it names no asset inside a root folder (\"/Game/Name\")";
        return {};
    }
    if (!Object.empty() && Object != Last)
    {
        OutError = "the object name \"" + std::string(Object) + "\" is not the package's short name \"" + std::string(Last) + "\"";
        return {};
    }
    OutError.clear();
    return std::string(Package);
}

// Does no checking of its own: the name must come from ValidatePath, whose leading slash separates
// it from "/Assets". "/Game/Materials/M_Spit" becomes "/Assets/Game/Materials/M_Spit.json" under
// the content directory.
std::string FAssetRegistry::RecipeFileFor(std::string_view PackageName)
{
    return GetContentDirectory() + "/Assets" + std::string(PackageName) + ".json";
}

// Null covers three cases: a bad path, a package not loaded yet and one that failed. HasFailed
// tells the last apart.
UObject* FAssetRegistry::FindLoaded(std::string_view ObjectPath) const
{
    std::string Error;
    const std::string Package = ValidatePath(ObjectPath, Error);
    const auto It = Loaded.find(Package);
    return It == Loaded.end() ? nullptr : It->second;
}

bool FAssetRegistry::HasFailed(std::string_view ObjectPath) const
{
    std::string Error;
    std::string Package = ValidatePath(ObjectPath, Error);
    // Load files a bad path under its text as given and other failures under the package name, so
    // the lookup has to choose its key the same way. A path nobody has tried to load is not a
    // failure.
    const auto It = Loaded.find(Package.empty() ? std::string(ObjectPath) : Package);
    return It != Loaded.end() && It->second == nullptr;
}

UObject* FAssetRegistry::Load(std::string_view ObjectPath)
{
    std::string Error;
    const std::string Package = ValidatePath(ObjectPath, Error);
    if (Package.empty())
    {
        // Keyed by the path as given, so a bad path is reported once too.
        auto [It, bNew] = Loaded.try_emplace(std::string(ObjectPath), nullptr);
        if (bNew)
            ReportAssetError("Refused asset path \"" + std::string(ObjectPath) + "\": " + Error);
        return nullptr;
    }
    // A stored null counts as found, so a failed package is neither read nor reported again.
    if (const auto It = Loaded.find(Package); It != Loaded.end())
    {
        if (ContentOnDemand == 0)
            MakePendingContent(It->second);
        return It->second;
    }
    // If A names B and B names A, the inner load of A arrives here while the outer one is still
    // running. It gets null without an entry in Loaded; the outer call records A's result when it
    // finishes.
    if (Loading.count(Package))
    {
        ReportAssetError(RecipeFileFor(Package) + ": the recipe needs itself (through the assets it names)");
        return nullptr;
    }
    Loading[Package] = 1;
    UObject* Asset = LoadRecipe(Package);
    Loading.erase(Package);
    Loaded[Package] = Asset;
    // Runs after the asset is stored in Loaded, so content code that asks for this same path gets
    // the object back instead of starting another load.
    if (ContentOnDemand == 0)
        MakePendingContent(Asset);
    return Asset;
}

void FAssetRegistry::MakePendingContent(UObject* Asset)
{
    if (const auto It = PendingContent.find(Asset); It != PendingContent.end())
    {
        // The function is copied out because erasing invalidates the iterator. Erasing before the
        // call means a nested request for the same asset cannot make its content twice.
        const auto Make = It->second;
        PendingContent.erase(It);
        Make(Asset);
    }
}

// A counter rather than a flag: with two scopes open, closing the inner one leaves 1 and loads
// still defer. Closing the last scope makes nothing by itself.
FAssetRegistry::FContentOnDemandScope::FContentOnDemandScope() { ++FAssetRegistry::Get().ContentOnDemand; }

FAssetRegistry::FContentOnDemandScope::~FContentOnDemandScope() { --FAssetRegistry::Get().ContentOnDemand; }

UObject* FAssetRegistry::LoadRecipe(const std::string& PackageName)
{
    const std::string File = RecipeFileFor(PackageName);
    std::string Text, Why;
    if (!ReadRegularFile(File, MaxJsonTextBytes, Text, Why))
    {
        // A file that exists but was refused, for example for its size, counts as a refusal, while
        // an absent one only leaves the slot empty.
        const bool bMissing = !std::filesystem::exists(File);
        ReportAssetError(File + ": no recipe for the asset \"" + PackageName + "\"" + (Why.starts_with("cannot be read") ? "" : " (it " + Why + ")"),
            bMissing ? EAssetErrorKind::Missing : EAssetErrorKind::Refusal);
        return nullptr;
    }
    nlohmann::json Json;
    std::string ParseError;
    if (!ParseJsonText(Text, Json, ParseError) || !Json.is_object())
    {
        ReportAssetError(File + ": not a JSON object (check brackets, commas and quotes)" + (ParseError.empty() ? "" : ": " + ParseError));
        return nullptr;
    }
    FAssetRecipe Recipe(File, Json, PackageName);
    // Reading the class through the recipe also marks the field as read, so the unknown-field
    // check does not report it. An absent class gives an empty string, which matches no row.
    const std::string ClassName = Recipe.String("class");
    const FAssetClassEntry* Entry = nullptr;
    for (const FAssetClassEntry& Candidate : AssetClasses)
        if (ClassName == Candidate.Name)
            Entry = &Candidate;
    if (!Entry)
    {
        std::string Accepted;
        for (const FAssetClassEntry& Candidate : AssetClasses)
            Accepted += (Accepted.empty() ? "" : ", ") + std::string(Candidate.Name);
        Recipe.Fail("class", "value \"" + ClassName + "\" is not an asset class", "one of " + Accepted);
        ReportAssetError(Recipe.GetError());
        return nullptr;
    }
    const FName ShortName(std::string_view(PackageName).substr(PackageName.rfind('/') + 1));
    UObject* Asset = Entry->Make(Recipe, ShortName);
    // Checked only once an asset was made: a loader that gave up early may have left valid fields
    // unread.
    if (Asset)
        Recipe.CheckNoUnknownFields();
    // The unknown-field check can fail a recipe whose asset was already built, so that asset has
    // to be destroyed here.
    if (!Recipe.Ok())
    {
        if (Asset)
            DestroyObject(Asset);
        ReportAssetError(Recipe.GetError());
        return nullptr;
    }
    if (Entry->MakeContent)
        PendingContent[Asset] = Entry->MakeContent;
    return Asset;
}

UObject* LoadAsset(std::string_view ObjectPath)
{
    return FAssetRegistry::Get().Load(ObjectPath);
}
