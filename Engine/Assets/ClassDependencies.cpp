// Class dependency lists on the engine side: used assets, preloading and what an entry stands for.
#include "Engine/Assets/AssetRegistry.h"

#include "Engine/Core/Assert.h"
#include "Engine/Core/Messages.h"
#include "Engine/Object/Class.h"

#include <array>
#include <set>

namespace
{
bool IsAssetEntry(const FBlueprintDependencyObjectRef& Ref)
{
    return Ref.ClassPackageName == "/Script/Engine" || Ref.ClassPackageName == "/Script/Paper2D";
}

// Engine types the game's table names that this engine does not have: navigation, AI, cheats
// and physical materials the game never reaches, and the script VM's own structures.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> TypesWithoutCounterpart = {{
    {"/Script/NavigationSystem", "NavArea_Obstacle"},   // no navigation system
    {"/Script/Engine", "PointerToUberGraphFrame"},      // event graphs are plain C++ here
    {"/Script/Engine", "KismetArrayLibrary"},           // TArray serves the game directly
    {"/Script/Engine", "PhysicalMaterial"},             // no physical materials: queries only
    {"/Script/Engine", "CheatManager"},                 // no console cheats
    {"/Script/AIModule", "AIController"},               // no AI
}};

// A mismatch between an entry's class and the loaded asset's class is reported once per entry.
std::set<std::string>& ReportedMismatches()
{
    static std::set<std::string> Reported;
    return Reported;
}
} // namespace

bool IsKnownTypeWithoutCounterpart(std::string_view PackageName, std::string_view ObjectName)
{
    for (const auto& [Package, Object] : TypesWithoutCounterpart)
        if (Package == PackageName && Object == ObjectName)
            return true;
    return false;
}

FResolvedDependency ResolveDependency(const FBlueprintDependencyObjectRef& Ref)
{
    FResolvedDependency Result;
    if (Ref.IsEmpty())
        return Result;
    if (IsAssetEntry(Ref))
    {
        UObject* Asset = LoadAsset(Ref.PackageName);
        if (!Asset)
            return Result;
        if (Asset->GetClass()->GetName() != Ref.ClassName)
        {
            if (ReportedMismatches().insert(Ref.PackageName).second)
                ScriptMessages().Error("Asset \"" + Ref.PackageName + "\" is a " + Asset->GetClass()->GetName()
                    + ", but the asset table says " + Ref.ClassName);
            return Result;
        }
        Result.Kind = EDependencyResolution::Asset;
        Result.Asset = Asset;
        return Result;
    }
    const FClassRegistry& Registry = FClassRegistry::Get();
    const std::string ObjectPath = Ref.GetObjectPath();
    if (Ref.ClassName == "Class" || Ref.ClassName == "DynamicClass")
    {
        if (const UClass* Class = Registry.FindClass(ObjectPath))
        {
            Result.Kind = EDependencyResolution::Class;
            Result.Type = Class;
            return Result;
        }
    }
    else if (Ref.ClassName == "ScriptStruct")
    {
        if (const UScriptStruct* Struct = Registry.FindStruct(ObjectPath))
        {
            Result.Kind = EDependencyResolution::Struct;
            Result.Type = Struct;
            return Result;
        }
    }
    else if (Ref.ClassName == "Enum")
    {
        if (const UEnum* Enum = Registry.FindEnum(Ref.ObjectName))
        {
            Result.Kind = EDependencyResolution::Enum;
            Result.Enum = Enum;
            return Result;
        }
    }
    if (IsKnownTypeWithoutCounterpart(Ref.PackageName, Ref.ObjectName))
        Result.Kind = EDependencyResolution::NoCounterpart;
    return Result;
}

void FillUsedAssetsInDynamicClass(UClass* Class, FDependencyListRoutine ListUsedAssets)
{
    check(Class && ListUsedAssets);
    ensure(Class->UsedAssets.IsEmpty());
    TArray<FBlueprintDependencyData> Records;
    ListUsedAssets(Records);
    for (const FBlueprintDependencyData& Record : Records)
        Class->UsedAssets.Add(ResolveDependency(Record.ObjectRef).Asset);
}

void PreloadDependencyList(FDependencyListRoutine ListDependencies)
{
    TArray<FBlueprintDependencyData> Records;
    ListDependencies(Records);
    for (const FBlueprintDependencyData& Record : Records)
        if (IsAssetEntry(Record.ObjectRef))
            LoadAsset(Record.ObjectRef.PackageName); // the registry keeps each asset once
}

namespace
{
// Installed before main, so the first class made already finds its assets loaded.
const bool PreloaderInstalled = (FClassRegistry::Get().SetDependencyPreloader(&PreloadDependencyList), true);
} // namespace
