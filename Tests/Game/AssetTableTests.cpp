/*
 * Checks the table of asset and type references, and the per-class dependency lists that index
 * into it, against expectations written out by hand. The ClassLists rows hold those expectations
 * as short index strings, which Indexes expands and AsSet turns into sets where order does not
 * matter. The tests go from single table entries to whole lists with their dependency bits, and
 * then to what the lists are used for: filling a class's used assets, resolving references and
 * preloading. Tests that count reported messages first create their own engine services, so that
 * only their own messages are counted.
 */
#include "Source/Game/AssetTable.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/Messages.h"
#include "Engine/UMG/SlateTypes.h"
#include "Engine/World/EngineTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// "0-79 80 86" -> the indexes in that order.
std::vector<int16> Indexes(const std::string& Text)
{
    // Order and repeats are kept as written. Only non-negative numbers fit this notation: a
    // leading minus would be read as the dash of a range, and std::stoi would throw on the missing
    // first number.
    std::vector<int16> Result;
    std::stringstream Stream(Text);
    std::string Token;
    while (Stream >> Token)
    {
        const size_t Dash = Token.find('-');
        // Without a dash, Dash is npos and substr returns the whole token, so "86" becomes the
        // range 86 to 86. "0-79" gives First = 0 and Last = 79, which is 80 indexes.
        const int First = std::stoi(Token.substr(0, Dash));
        const int Last = Dash == std::string::npos ? First : std::stoi(Token.substr(Dash + 1));
        for (int I = First; I <= Last; ++I)
            Result.push_back(static_cast<int16>(I));
    }
    return Result;
}

std::set<int16> AsSet(const std::string& Text)
{
    // A set hides repeats and order, so tests that use it check those two separately.
    const std::vector<int16> List = Indexes(Text);
    return {List.begin(), List.end()};
}

std::vector<int16> IndexesOf(const TArray<FBlueprintDependencyData>& Records)
{
    std::vector<int16> Result;
    for (const FBlueprintDependencyData& Record : Records)
        Result.push_back(Record.ObjectRefIndex);
    return Result;
}

// One row of expectations for a class or struct: the two routines under test, and the indexes they
// should write, in the notation that Indexes reads.
struct FClassLists
{
    const char* Name;
    FDependencyListRoutine ListUsedAssets;   // null for a struct
    FDependencyListRoutine ListDependencies;
    const char* PackagePath;
    // These must also open the full dependency list, in the same order.
    const char* Used;          // direct-use indexes, in order
    const char* Entries;       // every dependency entry (any order after the direct-use ones)
    // Counts single entries, not tokens: for Sun, "0-79" stands for 80 and seven more follow,
    // which makes 87.
    int32 Count;
    // An index left out of this list is expected to carry BDB_Used instead.
    const char* Declaration;   // first-set bit 0
    // Independent of the list above, so an index may stand in both: 11 does for Sun. An index left
    // out is expected to have BDB_None.
    const char* ChildActor;    // second-set bit 2
};

// The class lists as the game's design gives them.
const FClassLists ClassLists[] = {
    {"Sun", &AssetLists::Sun::ListUsedAssets, &AssetLists::Sun::ListDependencies, "/Game/Blueprints/Sun",
        "54 55 57", "0-79 80 86 89 90 91 92 93", 87, "0 52 53 11 20 1 56 3 37 59 89 90 93",
        "0 11 6 62 47 63 50 41 40 42 18 49 51 39 48"},
    {"Orbit", &AssetLists::Orbit::ListUsedAssets, &AssetLists::Orbit::ListDependencies, "/Game/Blueprints/Orbit",
        "43 44 45", "0-79 81 86 91", 83, "0 8 3 37 6 7 46", ""},
    {"OrbitParticle", &AssetLists::OrbitParticle::ListUsedAssets, &AssetLists::OrbitParticle::ListDependencies,
        "/Game/Blueprints/OrbitParticle", "61", "61 56 0 6", 4, "56 0 6", ""},
    {"BaseOrbiter", &AssetLists::BaseOrbiter::ListUsedAssets, &AssetLists::BaseOrbiter::ListDependencies,
        "/Game/Blueprints/BaseOrbiter", "", "0-79 81 84 92", 83, "0 1 3 6", ""},
    {"RadialCoordinateUtility", &AssetLists::RadialCoordinateUtility::ListUsedAssets,
        &AssetLists::RadialCoordinateUtility::ListDependencies, "/Game/Blueprints/RadialCoordinateUtility", "",
        "0-79 80 81 84 86", 84, "24", ""},
    {"SpitProjectile", &AssetLists::SpitProjectile::ListUsedAssets, &AssetLists::SpitProjectile::ListDependencies,
        "/Game/Blueprints/SpitProjectile", "12 13", "0-79 80 81 82 86 88 92", 86, "1 11 0 3 6 7 15", ""},
    {"SpuckPlanet", &AssetLists::SpuckPlanet::ListUsedAssets, &AssetLists::SpuckPlanet::ListDependencies,
        "/Game/Blueprints/SpuckPlanet", "", "0-79 80 84 87 88", 84, "80 0 20 3 1 87",
        "0 21 22 23 16 3 6 9 10 17 5 11 41 47 50 54 62 63 74 75 76 77 78 79"},
    {"Asteroid", &AssetLists::Asteroid::ListUsedAssets, &AssetLists::Asteroid::ListDependencies,
        "/Game/Blueprints/Asteroid", "141", "0-79 80 84 141", 83, "80 11 0 3 7 1", ""},
    {"MagnetZone", &AssetLists::MagnetZone::ListUsedAssets, &AssetLists::MagnetZone::ListDependencies,
        "/Game/Blueprints/MagnetZone", "140", "0-79 80 81 84 88 140", 85, "80 56 0 3 1", ""},
    {"Wormhole", &AssetLists::Wormhole::ListUsedAssets, &AssetLists::Wormhole::ListDependencies,
        "/Game/Blueprints/Wormhole", "139", "0-79 80 84 88 139", 84, "80 56 0 1", ""},
    {"earth", &AssetLists::earth::ListUsedAssets, &AssetLists::earth::ListDependencies, "/Game/Meshes/earth",
        "62 74 63 50 41 54 75 21 22 23 16 77 78 79", "62 74 63 50 41 54 75 21 22 23 16 77 78 79 0 11 47 3 76 10 17 5 9 6",
        24, "0 11 47 3 6", ""},
    {"earth_sad", &AssetLists::earth_sad::ListUsedAssets, &AssetLists::earth_sad::ListDependencies,
        "/Game/Meshes/earth_sad", "62 48 49 50 39 54 75", "62 48 49 50 39 54 75 0 11 47 3 6", 12, "0 11 47 3 6", ""},
    {"sun_BP", &AssetLists::sun_BP::ListUsedAssets, &AssetLists::sun_BP::ListDependencies, "/Game/Meshes/sun_BP",
        "62 63 50 40 41 42 18", "62 63 50 40 41 42 18 0 11 47 6", 11, "0 11 47 6", ""},
    {"sun_sad_BP", &AssetLists::sun_sad_BP::ListUsedAssets, &AssetLists::sun_sad_BP::ListDependencies,
        "/Game/Meshes/sun_sad_BP", "62 48 49 50 51 39", "62 48 49 50 51 39 0 11 47 6", 10, "0 11 47 6", ""},
    {"SolvantaGameMode", &AssetLists::SolvantaGameMode::ListUsedAssets, &AssetLists::SolvantaGameMode::ListDependencies,
        "/Game/Blueprints/SolvantaGameMode", "29", "0-79 81 82 83 84 85", 85, "0 3 14", ""},
    {"SolvantaController", &AssetLists::SolvantaController::ListUsedAssets,
        &AssetLists::SolvantaController::ListDependencies, "/Game/Blueprints/SolvantaController", "", "0-79 92", 81,
        "0 3 7 37 28", ""},
    {"SolvantaGameInstance", &AssetLists::SolvantaGameInstance::ListUsedAssets,
        &AssetLists::SolvantaGameInstance::ListDependencies, "/Game/Blueprints/SolvantaGameInstance", "29",
        "29 3 4 94", 4, "3 94", ""},
    {"MenuGameMode", &AssetLists::MenuGameMode::ListUsedAssets, &AssetLists::MenuGameMode::ListDependencies,
        "/Game/Blueprints/MenuGameMode", "29", "29 0 3 4 14 6 32 33 28 34 35 36 27", 13, "0 3 14", ""},
    {"HUD", &AssetLists::HUD::ListUsedAssets, &AssetLists::HUD::ListDependencies, "/Game/UI/HUD", "68 69",
        "0-79 86", 81, "3 31 65 66 71 72 73 19", ""},
    {"Menu", &AssetLists::Menu::ListUsedAssets, &AssetLists::Menu::ListDependencies, "/Game/UI/Menu", "95 96",
        "95 96 64 31 73", 5, "31 73", ""},
    {"OrbiterData", nullptr, &AssetLists::OrbiterData::ListDependencies, "/Game/Blueprints/OrbiterData", "",
        "0-80", 81, "", ""},
};

TEST(AssetTableTest, TheFirstAndLastEntriesNameWhatTheTableSays)
{
    const FBlueprintDependencyObjectRef& First = NativizedAssets_Dependencies::Get(0);
    EXPECT_EQ(First.PackageName, "/Script/Engine");
    EXPECT_EQ(First.ObjectName, "SceneComponent");
    EXPECT_EQ(First.ClassPackageName, "/Script/CoreUObject");
    EXPECT_EQ(First.ClassName, "Class");
    EXPECT_EQ(First.OuterName, "");

    // The table holds 144 entries, so 143 is the last valid index.
    const FBlueprintDependencyObjectRef& Last = NativizedAssets_Dependencies::Get(143);
    EXPECT_EQ(Last.PackageName, "/Game/StarterContent/Audio/Explosion_Cue");
    EXPECT_EQ(Last.ObjectName, "Explosion_Cue");
    EXPECT_EQ(Last.ClassPackageName, "/Script/Engine");
    EXPECT_EQ(Last.ClassName, "SoundCue");
}

TEST(AssetTableTest, IndexMinusOneGivesTheSameEmptyEntryEveryTime)
{
    const FBlueprintDependencyObjectRef& Empty = NativizedAssets_Dependencies::Get(-1);
    EXPECT_TRUE(Empty.IsEmpty());
    // Compares addresses: both calls must return a reference to one shared entry, not to equal
    // copies.
    EXPECT_EQ(&Empty, &NativizedAssets_Dependencies::Get(-1));
}

TEST(AssetTableTest, AnIndexOutsideTheTableFailsTheCheckOnceAndGivesTheEmptyEntry)
{
    // Fresh services, so that the messages searched below come from the two bad lookups in this
    // test.
    FScopedEngineServices Services;
    // 144 is the first index past the end, and -2 the first below the permitted -1. Both must give
    // the empty entry in shipping builds too; only the report depends on the build.
    EXPECT_TRUE(NativizedAssets_Dependencies::Get(144).IsEmpty());
    EXPECT_TRUE(NativizedAssets_Dependencies::Get(-2).IsEmpty());
#if !SOLVANTA_SHIPPING
    int32 Reports = 0;
    for (const FScriptMessage& Message : Services.Get().Messages.All())
        Reports += Message.Text.find("(Index >= 0) && (Index < 144)") != std::string::npos;
    EXPECT_EQ(Reports, 1) << "the failed range check is reported once, with its expression";
#endif
}

TEST(AssetTableTest, EveryEntryIsFilledAndGameClassesAreDynamicClassesNamedWithC)
{
    for (int16 Index = 0; Index < NativizedAssets_Dependencies::NumEntries; ++Index)
    {
        const FBlueprintDependencyObjectRef& Entry = NativizedAssets_Dependencies::Get(Index);
        SCOPED_TRACE(Index);
        EXPECT_FALSE(Entry.PackageName.empty());
        EXPECT_FALSE(Entry.ObjectName.empty());
        EXPECT_TRUE(Entry.OuterName.empty());
        const bool bGameClass = Index >= 80 && Index <= 92;
        // Comparing two booleans checks both directions: entries 80 to 92 must be dynamic classes,
        // and no other entry may be one.
        EXPECT_EQ(Entry.ClassName == "DynamicClass", bGameClass);
        if (bGameClass)
        {
            // The short name is what follows the last slash, so "/Game/Blueprints/Sun" must hold
            // an object called "Sun_C".
            EXPECT_EQ(Entry.ObjectName, Entry.PackageName.substr(Entry.PackageName.rfind('/') + 1) + "_C");
        }
        // Entries whose class lives in /Script/CoreUObject describe types; the rest are assets,
        // whose object carries the package's short name without a suffix. Entry 143 is one: its
        // package ends in "Explosion_Cue", and so is its object called.
        if (Entry.ClassPackageName != "/Script/CoreUObject")
        {
            EXPECT_EQ(Entry.ObjectName, Entry.PackageName.substr(Entry.PackageName.rfind('/') + 1))
                << "an asset is the object of its package's short name";
        }
    }
}

TEST(AssetTableTest, EveryClassListsWhatTheDesignGivesWithItsBits)
{
    for (const FClassLists& Lists : ClassLists)
    {
        SCOPED_TRACE(Lists.Name);
        TArray<FBlueprintDependencyData> Used;
        // A struct has no such routine, so Used stays empty and is compared with a row that lists
        // nothing.
        if (Lists.ListUsedAssets)
            Lists.ListUsedAssets(Used);
        EXPECT_EQ(IndexesOf(Used), Indexes(Lists.Used)) << "direct-use entries in their order";
        for (const FBlueprintDependencyData& Record : Used)
        {
            EXPECT_EQ(Record.ClassDependency, BDB_Used);
            EXPECT_EQ(Record.ObjectRef, NativizedAssets_Dependencies::Get(Record.ObjectRefIndex));
        }

        TArray<FBlueprintDependencyData> Dependencies;
        Lists.ListDependencies(Dependencies);
        // Asserted because the std::equal call below takes no end for All: it reads as many
        // elements as UsedIndexes has, and a list that is too short would be read past its end. A
        // failure here ends the whole test, including the classes still to come.
        ASSERT_EQ(Dependencies.Num(), Lists.Count);
        const std::vector<int16> All = IndexesOf(Dependencies);
        const std::vector<int16> UsedIndexes = Indexes(Lists.Used);
        EXPECT_TRUE(std::equal(UsedIndexes.begin(), UsedIndexes.end(), All.begin())) << "the direct-use entries come first";
        // Only the direct-use entries have a fixed place in this test, so the rest are compared as
        // a set. That alone would let repeats through, which is why the next check compares sizes.
        EXPECT_EQ(std::set<int16>(All.begin(), All.end()), AsSet(Lists.Entries));
        EXPECT_EQ(std::set<int16>(All.begin(), All.end()).size(), All.size()) << "no entry twice";

        const std::set<int16> Declaration = AsSet(Lists.Declaration);
        const std::set<int16> ChildActor = AsSet(Lists.ChildActor);
        for (const FBlueprintDependencyData& Record : Dependencies)
        {
            SCOPED_TRACE(Record.ObjectRefIndex);
            // For Sun, index 52 is in the declaration list and must carry BDB_Declaration, while
            // 54 is not and must carry BDB_Used. An entry never has both.
            EXPECT_EQ(Record.ClassDependency, Declaration.count(Record.ObjectRefIndex) ? BDB_Declaration : BDB_Used)
                << "exactly one bit of the first set";
            EXPECT_EQ(Record.CDODependency, ChildActor.count(Record.ObjectRefIndex) ? BDB_ChildActorClass : BDB_None);
            // The record holds its own reference beside the index, so the two must agree.
            EXPECT_EQ(Record.ObjectRef, NativizedAssets_Dependencies::Get(Record.ObjectRefIndex));
        }
        // Compares function pointers: looking up the package path must lead back to the very
        // routine tested above.
        EXPECT_EQ(FClassRegistry::Get().FindDependencyList(Lists.PackagePath), Lists.ListDependencies)
            << "registered under the class's package path";
    }
}

TEST(AssetTableTest, TheRingListsItsDependenciesInItsDocumentedOrder)
{
    TArray<FBlueprintDependencyData> Dependencies;
    // This one list is checked entry by entry, with the direct-use entries 43, 44 and 45 in front.
    // The expected text is therefore expanded with Indexes and not with AsSet.
    AssetLists::Orbit::ListDependencies(Dependencies);
    EXPECT_EQ(IndexesOf(Dependencies),
        Indexes("43 44 45 0 8 3 37 6 28 7 25 26 46 14 4 9 5 52 53 11 54 55 20 1 2 56 57 58 59 10 60 34 35 36 27 72 73 19 "
                "29 30 31 32 33 38 16 17 70 71 12 13 15 23 21 22 24 62 47 74 63 50 41 75 76 77 78 79 68 69 64 65 66 67 "
                "61 39 40 42 18 48 49 51 91 86 81"));
}

TEST(AssetTableTest, FillingUsedAssetsPutsTheAssetsInListOrder)
{
    UClass HudClass;
    FillUsedAssetsInDynamicClass(&HudClass, &AssetLists::HUD::ListUsedAssets);
    ASSERT_EQ(HudClass.UsedAssets.Num(), 2);
    // HUD lists 68 and 69 as used, so slot 0 belongs to entry 68 and slot 1 to entry 69. Code that
    // reads an asset by its slot depends on this order.
    EXPECT_EQ(HudClass.UsedAssets[0], LoadAsset("/Game/Textures/font-awesome_4-7-0_stop-circle_256_0_ffffff_none"));
    EXPECT_EQ(HudClass.UsedAssets[1], LoadAsset("/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none"));
    // Two failed loads would both be null and compare equal, so the first slot is also checked for
    // holding an asset.
    EXPECT_NE(HudClass.UsedAssets[0], nullptr);

    UClass EarthClass;
    FillUsedAssetsInDynamicClass(&EarthClass, &AssetLists::earth::ListUsedAssets);
    ASSERT_EQ(EarthClass.UsedAssets.Num(), 14);
    for (UObject* Asset : EarthClass.UsedAssets)
        EXPECT_NE(Asset, nullptr);
    // Slot 1 belongs to entry 74, the second index in the row for earth. The path here names the
    // object after the dot as well as the package.
    EXPECT_EQ(EarthClass.UsedAssets[1], LoadAsset("/Game/Textures/eye_left_idle.eye_left_idle"));
    EXPECT_NE(Cast<UPaperFlipbook>(EarthClass.UsedAssets[13]), nullptr) << "the spit mouth comes last";

    // These routines exist but add nothing. OrbiterData cannot join them, because its row has no
    // such routine.
    for (FDependencyListRoutine Empty : {&AssetLists::BaseOrbiter::ListUsedAssets, &AssetLists::SpuckPlanet::ListUsedAssets,
             &AssetLists::RadialCoordinateUtility::ListUsedAssets, &AssetLists::SolvantaController::ListUsedAssets})
    {
        UClass Class;
        FillUsedAssetsInDynamicClass(&Class, Empty);
        EXPECT_TRUE(Class.UsedAssets.IsEmpty());
    }
}

TEST(AssetTableTest, FillingAClassThatHoldsUsedAssetsAlreadyFailsTheCheck)
{
    FScopedEngineServices Services;
    UClass Class;
    FillUsedAssetsInDynamicClass(&Class, &AssetLists::Menu::ListUsedAssets);
    FillUsedAssetsInDynamicClass(&Class, &AssetLists::Menu::ListUsedAssets);
    // Menu lists two assets. The second call reports the failed check and still appends, so 2 + 2
    // = 4 remain.
    EXPECT_EQ(Class.UsedAssets.Num(), 4) << "the program goes on after the report";
#if !SOLVANTA_SHIPPING
    // The first fill starts from an empty class and must report nothing, so the one error belongs
    // to the second.
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 1);
    // Asserted so that reading the first message below cannot go past the end of an empty list.
    ASSERT_FALSE(Services.Get().Messages.All().empty());
    EXPECT_NE(Services.Get().Messages.All()[0].Text.find("UsedAssets.IsEmpty()"), std::string::npos);
#endif
}

TEST(AssetTableTest, EveryAssetAGameClassListsLoadsAsTheClassTheTableNames)
{
    // Resolving may report errors, and the count at the end must include only those from this
    // test.
    FScopedEngineServices Services;
    for (const FClassLists& Lists : ClassLists)
    {
        TArray<FBlueprintDependencyData> Dependencies;
        Lists.ListDependencies(Dependencies);
        for (const FBlueprintDependencyData& Record : Dependencies)
        {
            const FBlueprintDependencyObjectRef& Ref = Record.ObjectRef;
            // Type references are left to the next test; only assets have to load here.
            if (Ref.ClassPackageName == "/Script/CoreUObject")
                continue;
            SCOPED_TRACE(Ref.PackageName);
            const FResolvedDependency Resolved = ResolveDependency(Ref);
            // Asserted because the lines below dereference Resolved.Asset, which a reference
            // resolved to anything else need not provide.
            ASSERT_EQ(Resolved.Kind, EDependencyResolution::Asset);
            EXPECT_EQ(Resolved.Asset->GetClass()->GetName(), Ref.ClassName);
            EXPECT_EQ(Resolved.Asset->GetName(), Ref.ObjectName);
        }
    }
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0);
}

TEST(AssetTableTest, EveryEngineTypeTheListsNameIsOursOrKnownToHaveNoCounterpart)
{
    // Classes still waiting to be registered have to be processed first, or the resolver could not
    // find them and would report types that do exist as missing.
    FClassRegistry::Get().ProcessDeferredRegistrations();
    // Enums register on their first use; these are the two the lists name.
    StaticEnum<EEndPlayReason>();
    StaticEnum<ESlateVisibility>();
    std::set<int16> Seen;
    for (const FClassLists& Lists : ClassLists)
    {
        TArray<FBlueprintDependencyData> Dependencies;
        Lists.ListDependencies(Dependencies);
        for (const FBlueprintDependencyData& Record : Dependencies)
        {
            const FBlueprintDependencyObjectRef& Ref = Record.ObjectRef;
            // The order of the two conditions matters: an index enters Seen only when its package
            // starts with /Script/, so the size checked at the end counts engine types alone. For
            // an index met before, insert returns false in second, and each type is resolved just
            // once.
            if (!Ref.PackageName.starts_with("/Script/") || !Seen.insert(Record.ObjectRefIndex).second)
                continue;
            SCOPED_TRACE(Ref.GetObjectPath());
            const EDependencyResolution Kind = ResolveDependency(Ref).Kind;
            EXPECT_NE(Kind, EDependencyResolution::Missing);
            EXPECT_NE(Kind, EDependencyResolution::Asset);
            // Works in one direction: a type on the known list must resolve to NoCounterpart. Once
            // such a type gets a class of its own, this fails until the list is brought up to
            // date.
            if (IsKnownTypeWithoutCounterpart(Ref.PackageName, Ref.ObjectName))
            {
                EXPECT_EQ(Kind, EDependencyResolution::NoCounterpart) << "the table of missing types is out of date";
            }
        }
    }
    // Also shows that the loop really reached the types, since the checks inside it would pass if
    // every record were skipped.
    EXPECT_EQ(Seen.size(), 48u) << "the engine types entries 0 to 79 and 94 hold";
}

TEST(AssetTableTest, PreloadingAClassLoadsEveryAssetItsDependencyListNames)
{
    // Preloading gets only the package path, so it depends on the dependency list being registered
    // under that path.
    FClassRegistry::Get().PreloadDependencies("/Game/Blueprints/Sun");
    TArray<FBlueprintDependencyData> Dependencies;
    AssetLists::Sun::ListDependencies(Dependencies);
    for (const FBlueprintDependencyData& Record : Dependencies)
        if (Record.ObjectRef.ClassPackageName != "/Script/CoreUObject")
        {
            // Asks the registry what it already holds, because the assets must be there as a
            // result of the preload. Type references are passed over, as they have no asset to
            // load.
            EXPECT_NE(FAssetRegistry::Get().FindLoaded(Record.ObjectRef.PackageName), nullptr) << Record.ObjectRef.PackageName;
        }
}
} // namespace
