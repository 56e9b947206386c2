// The asset registry: loads assets by path from their recipes, once per run.
//
// An asset path is a package name ("/Game/Materials/M_Spit") or an object path
// ("/Game/Materials/M_Spit.M_Spit"); its recipe is Content/Assets/<package name>.json and names
// the asset class. Assets are objects without an outer that live for the whole run; a missing or
// bad recipe is reported once (file, field, value) and its path yields null from then on.
//
// Generated content (texture pixels, synthesised samples) is made at load, unless an
// FContentOnDemandScope is open: then it waits for first use (a drawing platform's upload, a
// device that plays the sound), so a headless run makes none of it. A load outside every scope
// makes what an earlier on-demand load left pending, so callers outside the loop always get
// complete assets.
//
// Class dependency lists meet the registry here too: FillUsedAssetsInDynamicClass turns a class's
// direct-use list into UClass::UsedAssets, and the preloader this module installs in
// FClassRegistry loads every asset a class's dependency list names before the class is made.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Cast.h"
#include "Engine/Object/ClassRegistry.h"

#include <map>
#include <string>
#include <vector>
#include <string_view>

class UObject;
class UClass;

// The asset at ObjectPath, loading it on first use; null (reported once) when it cannot be had.
UObject* LoadAsset(std::string_view ObjectPath);

template <class T>
T* LoadAsset(std::string_view ObjectPath)
{
    return Cast<T>(LoadAsset(ObjectPath));
}

// Resolves a class's direct-use records, in order, into Class->UsedAssets, which must be empty
// before (a development-build check that reports once). A record that resolves to nothing keeps
// its slot as null, so later positions stay where class code expects them.
void FillUsedAssetsInDynamicClass(UClass* Class, FDependencyListRoutine ListUsedAssets);

// Runs a dependency list and loads every asset entry it names (each once per run).
void PreloadDependencyList(FDependencyListRoutine ListDependencies);

// What a table entry stands for in this engine.
enum class EDependencyResolution : uint8
{
    Asset,          // an asset loaded from its recipe
    Class,          // a class registered with FClassRegistry (engine or game)
    Struct,         // a struct registered with FClassRegistry
    Enum,           // an enum registered with FClassRegistry
    NoCounterpart,  // a known engine type this engine has no class for (see IsKnownTypeWithoutCounterpart)
    Missing,        // nothing: an asset that failed to load or a type nobody registered
};

struct FResolvedDependency
{
    EDependencyResolution Kind = EDependencyResolution::Missing;
    UObject* Asset = nullptr;            // Kind == Asset
    const UStruct* Type = nullptr;       // Kind == Class or Struct
    const UEnum* Enum = nullptr;         // Kind == Enum
};

// Looks the entry up without constructing classes: types are only found if already registered.
FResolvedDependency ResolveDependency(const FBlueprintDependencyObjectRef& ObjectRef);

// Engine types the game's table names that this engine deliberately does not have (engine
// internals such as "ServerStatReplicator"); "/Script/Engine" and "SceneComponent" style names.
bool IsKnownTypeWithoutCounterpart(std::string_view PackageName, std::string_view ObjectName);

class FAssetRegistry
{
public:
    static FAssetRegistry& Get();

    UObject* Load(std::string_view ObjectPath);
    // The asset if it is loaded already; never loads.
    UObject* FindLoaded(std::string_view ObjectPath) const;
    bool HasFailed(std::string_view ObjectPath) const;

    // Content/ as this run sees it: $SOLVANTA_CONTENT_DIR when set, else the build's own.
    static std::string GetContentDirectory();
    // Checks an asset path ("/Root/Folder/Name" or that with ".Name"): returns the package name,
    // or an empty string and the reason in OutError.
    static std::string ValidatePath(std::string_view ObjectPath, std::string& OutError);
    // The recipe file of a package name, under GetContentDirectory()/Assets.
    static std::string RecipeFileFor(std::string_view PackageName);
    // The recipe errors reported (to the script messages) since the last call, oldest first: the
    // engine loop turns them into a refused start or travel and a failed run.
    static std::vector<std::string> TakeReportedErrors();

    int32 NumLoaded() const { return static_cast<int32>(Loaded.size()); }

    // While one exists, loads leave generated content to its first use. Scopes nest.
    class FContentOnDemandScope
    {
    public:
        FContentOnDemandScope();
        ~FContentOnDemandScope();
        FContentOnDemandScope(const FContentOnDemandScope&) = delete;
        FContentOnDemandScope& operator=(const FContentOnDemandScope&) = delete;
    };

private:
    UObject* LoadRecipe(const std::string& PackageName);
    void MakePendingContent(UObject* Asset);

    std::map<std::string, UObject*, std::less<>> Loaded;  // package name -> asset; null after a failure
    std::map<std::string, int32, std::less<>> Loading;     // packages being loaded now (cycle guard)
    std::map<UObject*, void (*)(UObject*)> PendingContent; // loaded assets whose content may not be made yet
    int32 ContentOnDemand = 0;                              // open FContentOnDemandScopes
};
