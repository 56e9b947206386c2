// Every game class's direct-use and dependency lists, and their registration under the class's
// package path. A list is written as the entries it adds to its direct-use list; entries in a
// class's declaration carry BDB_Declaration, the rest BDB_Used, and the ones a child-actor class
// of the default object needs also carry BDB_ChildActorClass in the second set.
#include "Source/Game/AssetTable.h"

#include "Engine/Object/ClassRegistry.h"

#include <initializer_list>
#include <vector>

namespace
{
using FIndexList = std::initializer_list<int16>;

// Scans linearly, which suits lists of a few dozen indices. An empty list gives false, and that is
// how an omitted ChildActorClass argument ends up as BDB_None for each entry.
bool Contains(FIndexList List, int16 Index)
{
    for (int16 Item : List)
        if (Item == Index)
            return true;
    return false;
}

// Resolves the table index to its asset entry and pairs it with two separate bit sets, one for the
// class and one for its default object. Nothing here looks for repeats, so callers have to keep an
// index from being added twice.
void Append(TArray<FBlueprintDependencyData>& Out, int16 Index, uint8 ClassBits, uint8 DefaultObjectBits = BDB_None)
{
    const FCompactBlueprintDependencyData Compact{Index, ClassBits, DefaultObjectBits};
    Out.Add(FBlueprintDependencyData(NativizedAssets_Dependencies::Get(Index), Compact));
}

void AppendUsed(TArray<FBlueprintDependencyData>& Out, FIndexList Used)
{
    for (int16 Index : Used)
        Append(Out, Index, BDB_Used);
}

// After the direct-use entries: the listed entries, in order, with their bits.
void AppendEntries(TArray<FBlueprintDependencyData>& Out, FIndexList Entries, FIndexList Declaration,
    FIndexList ChildActorClass = {})
{
    // Each entry is tested against the two lists independently. In the Sun's list 0 gets
    // BDB_Declaration and BDB_ChildActorClass, 52 only the first, and 6 gets BDB_Used with
    // BDB_ChildActorClass. An index named in Declaration or ChildActorClass but absent from
    // Entries adds nothing.
    for (int16 Index : Entries)
        Append(Out, Index, Contains(Declaration, Index) ? BDB_Declaration : BDB_Used,
            Contains(ChildActorClass, Index) ? BDB_ChildActorClass : BDB_None);
}

// A class that refers to another game class reaches the whole game part of the table
// (entries 0..79); those come after its direct-use entries, without repeats, then its extras.
void AppendGamePart(TArray<FBlueprintDependencyData>& Out, FIndexList Used, FIndexList Extras, FIndexList Declaration,
    FIndexList ChildActorClass = {})
{
    // Indices in Used are skipped because ListUsedAssets has already written them, so they keep
    // plain BDB_Used even if Declaration names them. For the Sun that leaves 77 of the 80 entries
    // here, after its 3 direct ones.
    for (int16 Index = 0; Index < 80; ++Index)
        if (!Contains(Used, Index))
            AppendEntries(Out, {Index}, Declaration, ChildActorClass);
    // Extras are compared with Used only, not with the range above or with each other, so an extra
    // has to be 80 or higher and listed once to avoid a repeat.
    for (int16 Index : Extras)
        if (!Contains(Used, Index))
            AppendEntries(Out, {Index}, Declaration, ChildActorClass);
}
} // namespace

// Each class: its direct-use list, then its dependency list beginning with the direct-use list.
#define SOLVANTA_USED_ASSETS(ClassName, ...)                                                    \
    namespace AssetLists::ClassName                                                             \
    {                                                                                           \
    static constexpr FIndexList Used = {__VA_ARGS__};                                           \
    void ListUsedAssets(TArray<FBlueprintDependencyData>& Out) { AppendUsed(Out, Used); }       \
    }

// Each line defines Used and ListUsedAssets in the namespace named after the class, which is where
// the ListDependencies bodies below find them by plain name. A line with no indices yields an
// empty list, so its ListUsedAssets adds nothing.
SOLVANTA_USED_ASSETS(Sun, 54, 55, 57)
SOLVANTA_USED_ASSETS(Orbit, 43, 44, 45)
SOLVANTA_USED_ASSETS(OrbitParticle, 61)
SOLVANTA_USED_ASSETS(BaseOrbiter)
SOLVANTA_USED_ASSETS(RadialCoordinateUtility)
SOLVANTA_USED_ASSETS(SpitProjectile, 12, 13)
SOLVANTA_USED_ASSETS(SpuckPlanet)
SOLVANTA_USED_ASSETS(earth, 62, 74, 63, 50, 41, 54, 75, 21, 22, 23, 16, 77, 78, 79)
SOLVANTA_USED_ASSETS(earth_sad, 62, 48, 49, 50, 39, 54, 75)
SOLVANTA_USED_ASSETS(Asteroid, 141)
SOLVANTA_USED_ASSETS(MagnetZone, 140)
SOLVANTA_USED_ASSETS(Wormhole, 139)
SOLVANTA_USED_ASSETS(sun_BP, 62, 63, 50, 40, 41, 42, 18)
SOLVANTA_USED_ASSETS(sun_sad_BP, 62, 48, 49, 50, 51, 39)
SOLVANTA_USED_ASSETS(SolvantaGameMode, 29)
SOLVANTA_USED_ASSETS(SolvantaController)
SOLVANTA_USED_ASSETS(SolvantaGameInstance, 29)
SOLVANTA_USED_ASSETS(MenuGameMode, 29)
SOLVANTA_USED_ASSETS(HUD, 68, 69)
SOLVANTA_USED_ASSETS(Menu, 95, 96)
#undef SOLVANTA_USED_ASSETS

namespace AssetLists
{
void Sun::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    // Goes first because the direct-use entries must lead the list, and AppendGamePart leaves them
    // out.
    ListUsedAssets(Out);
    // The second set marks what the sun's two face classes (its child actors) list.
    AppendGamePart(Out, Used, {80, 86, 89, 90, 91, 92, 93}, {0, 52, 53, 11, 20, 1, 56, 3, 37, 59, 89, 90, 93},
        {0, 11, 6, 62, 47, 63, 50, 41, 40, 42, 18, 49, 51, 39, 48});
}

// Spells out the game part by hand because its order is not ascending: the other 77 indices below
// 80, then 91, 86 and 81. AppendEntries does not filter against Used, so 43, 44 and 45 must stay
// out of this list.
void Orbit::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out,
        {0, 8, 3, 37, 6, 28, 7, 25, 26, 46, 14, 4, 9, 5, 52, 53, 11, 54, 55, 20, 1, 2, 56, 57, 58, 59, 10, 60, 34, 35, 36,
            27, 72, 73, 19, 29, 30, 31, 32, 33, 38, 16, 17, 70, 71, 12, 13, 15, 23, 21, 22, 24, 62, 47, 74, 63, 50, 41, 75,
            76, 77, 78, 79, 68, 69, 64, 65, 66, 67, 61, 39, 40, 42, 18, 48, 49, 51, 91, 86, 81},
        {0, 8, 3, 37, 6, 7, 46});
}

void OrbitParticle::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out, {56, 0, 6}, {56, 0, 6});
}

void BaseOrbiter::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // With an empty Used list nothing is skipped: 80 game entries and 3 extras make 83.
    AppendGamePart(Out, Used, {81, 84, 92}, {0, 1, 3, 6});
}

void RadialCoordinateUtility::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendGamePart(Out, Used, {80, 81, 84, 86}, {24});
}

void SpitProjectile::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // Entries 12 and 13 lead as direct uses, 78 game entries follow, then the 6 extras, 86 in all.
    AppendGamePart(Out, Used, {80, 81, 82, 86, 88, 92}, {1, 11, 0, 3, 6, 7, 15});
}

// The second set holds the same 24 indices as earth's direct-use and dependency lists together, so
// a change to either of those has to be repeated here. Declaration also names 80 and 87, which
// arrive through the extras.
void SpuckPlanet::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // The second set marks what the planet's face class (its child actor) lists.
    AppendGamePart(Out, Used, {80, 84, 87, 88}, {80, 0, 20, 3, 1, 87},
        {0, 21, 22, 23, 16, 3, 6, 9, 10, 17, 5, 11, 41, 47, 50, 54, 62, 63, 74, 75, 76, 77, 78, 79});
}

void Asteroid::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // 141 is both a direct use and an extra; the check against Used drops the second mention, so
    // it appears once, at the front.
    AppendGamePart(Out, Used, {80, 84, 141}, {80, 11, 0, 3, 7, 1});
}

void MagnetZone::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendGamePart(Out, Used, {80, 81, 84, 88, 140}, {80, 56, 0, 3, 1});
}

void Wormhole::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendGamePart(Out, Used, {80, 84, 88, 139}, {80, 56, 0, 1});
}

void earth::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // Entries 76, 10, 17, 5 and 9 are missing from the second list and so get BDB_Used; the other
    // five get BDB_Declaration.
    AppendEntries(Out, {0, 11, 47, 3, 76, 10, 17, 5, 9, 6}, {0, 11, 47, 3, 6});
}

void earth_sad::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out, {0, 11, 47, 3, 6}, {0, 11, 47, 3, 6});
}

void sun_BP::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // These four and the direct uses, joined with those of sun_sad_BP, give the 15 indices of the
    // Sun's second set, so the three have to change together.
    AppendEntries(Out, {0, 11, 47, 6}, {0, 11, 47, 6});
}

void sun_sad_BP::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out, {0, 11, 47, 6}, {0, 11, 47, 6});
}

void SolvantaGameMode::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendGamePart(Out, Used, {81, 82, 83, 84, 85}, {0, 3, 14});
}

void SolvantaController::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendGamePart(Out, Used, {92}, {0, 3, 7, 37, 28});
}

void SolvantaGameInstance::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // Adds just these three after 29, without the game part; 4 alone among them is marked
    // BDB_Used.
    AppendEntries(Out, {3, 4, 94}, {3, 94});
}

void MenuGameMode::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out, {0, 3, 4, 14, 6, 32, 33, 28, 34, 35, 36, 27}, {0, 3, 14});
}

void HUD::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    // 68 and 69 come first, then the other 78 game entries in ascending order, then 86.
    AppendGamePart(Out, Used, {86}, {3, 31, 65, 66, 71, 72, 73, 19});
}

void Menu::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    ListUsedAssets(Out);
    AppendEntries(Out, {64, 31, 73}, {31, 73});
}

void OrbiterData::ListDependencies(TArray<FBlueprintDependencyData>& Out)
{
    // The bound is inclusive, so this adds 81 entries, 0 to 80. There is no direct-use list to put
    // in front, and each entry is plain BDB_Used.
    for (int16 Index = 0; Index <= 80; ++Index)
        Append(Out, Index, BDB_Used);
}
} // namespace AssetLists

namespace
{
// The engine finds a class's dependency list by the class's package path.
const bool DependencyGettersRegistered = [] {
    // The lambda runs once, during static initialisation, so the registry returned by Get has to
    // be usable by then.
    struct FRegistration
    {
        const char* PackagePath;
        FDependencyListRoutine Routine;
    };
    // Pairs each path with its routine. A class added above also needs a row here, or its list is
    // not registered by this loop.
    const FRegistration Registrations[] = {
        {"/Game/Blueprints/Sun", &AssetLists::Sun::ListDependencies},
        {"/Game/Blueprints/Orbit", &AssetLists::Orbit::ListDependencies},
        {"/Game/Blueprints/OrbitParticle", &AssetLists::OrbitParticle::ListDependencies},
        {"/Game/Blueprints/BaseOrbiter", &AssetLists::BaseOrbiter::ListDependencies},
        {"/Game/Blueprints/RadialCoordinateUtility", &AssetLists::RadialCoordinateUtility::ListDependencies},
        {"/Game/Blueprints/SpitProjectile", &AssetLists::SpitProjectile::ListDependencies},
        {"/Game/Blueprints/SpuckPlanet", &AssetLists::SpuckPlanet::ListDependencies},
        {"/Game/Blueprints/Asteroid", &AssetLists::Asteroid::ListDependencies},
        {"/Game/Blueprints/MagnetZone", &AssetLists::MagnetZone::ListDependencies},
        {"/Game/Blueprints/Wormhole", &AssetLists::Wormhole::ListDependencies},
        {"/Game/Meshes/earth", &AssetLists::earth::ListDependencies},
        {"/Game/Meshes/earth_sad", &AssetLists::earth_sad::ListDependencies},
        {"/Game/Meshes/sun_BP", &AssetLists::sun_BP::ListDependencies},
        {"/Game/Meshes/sun_sad_BP", &AssetLists::sun_sad_BP::ListDependencies},
        {"/Game/Blueprints/SolvantaGameMode", &AssetLists::SolvantaGameMode::ListDependencies},
        {"/Game/Blueprints/SolvantaController", &AssetLists::SolvantaController::ListDependencies},
        {"/Game/Blueprints/SolvantaGameInstance", &AssetLists::SolvantaGameInstance::ListDependencies},
        {"/Game/Blueprints/MenuGameMode", &AssetLists::MenuGameMode::ListDependencies},
        {"/Game/UI/HUD", &AssetLists::HUD::ListDependencies},
        {"/Game/UI/Menu", &AssetLists::Menu::ListDependencies},
        {"/Game/Blueprints/OrbiterData", &AssetLists::OrbiterData::ListDependencies},
    };
    for (const FRegistration& Registration : Registrations)
        FClassRegistry::Get().RegisterConvertedClass(Registration.PackagePath, Registration.Routine);
    // The value only gives the constant something to hold; the registrations are the point of the
    // initialiser.
    return true;
}();
} // namespace
