// The game's asset table and every game class's lists of what it uses.
//
// NativizedAssets_Dependencies is the module's table of 144 objects (assets, engine types and
// game classes), filled once at static initialisation. Each class names table entries by index
// in two lists: ListUsedAssets, whose objects become the class's UsedAssets in list order (class
// code takes its assets by position), and ListDependencies, registered with FClassRegistry under
// the class's package path so the engine loads everything the class needs before making it.
// Class initialisation calls FillUsedAssetsInDynamicClass(Class, &AssetLists::Sun::ListUsedAssets).
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Object/Class.h"

struct NativizedAssets_Dependencies
{
    static constexpr int16 NumEntries = 144;

    // Entry Index (0..143); -1 gives the empty entry. Any other index fails the range check
    // (reported once in the development build) and gives the empty entry too.
    static const FBlueprintDependencyObjectRef& Get(int16 Index);
};

#define SOLVANTA_ASSET_LISTS(ClassName)                                      \
    namespace ClassName                                                      \
    {                                                                        \
    void ListUsedAssets(TArray<FBlueprintDependencyData>& OutDependencies);  \
    void ListDependencies(TArray<FBlueprintDependencyData>& OutDependencies); \
    }

namespace AssetLists
{
SOLVANTA_ASSET_LISTS(Sun)
SOLVANTA_ASSET_LISTS(Orbit)
SOLVANTA_ASSET_LISTS(OrbitParticle)
SOLVANTA_ASSET_LISTS(BaseOrbiter)
SOLVANTA_ASSET_LISTS(RadialCoordinateUtility)
SOLVANTA_ASSET_LISTS(SpitProjectile)
SOLVANTA_ASSET_LISTS(SpuckPlanet)
SOLVANTA_ASSET_LISTS(Asteroid)
SOLVANTA_ASSET_LISTS(MagnetZone)
SOLVANTA_ASSET_LISTS(Wormhole)
SOLVANTA_ASSET_LISTS(earth)
SOLVANTA_ASSET_LISTS(earth_sad)
SOLVANTA_ASSET_LISTS(sun_BP)
SOLVANTA_ASSET_LISTS(sun_sad_BP)
SOLVANTA_ASSET_LISTS(SolvantaGameMode)
SOLVANTA_ASSET_LISTS(SolvantaController)
SOLVANTA_ASSET_LISTS(SolvantaGameInstance)
SOLVANTA_ASSET_LISTS(MenuGameMode)
SOLVANTA_ASSET_LISTS(HUD)
SOLVANTA_ASSET_LISTS(Menu)

// A struct has no used assets, only what its declaration needs loaded.
namespace OrbiterData
{
void ListDependencies(TArray<FBlueprintDependencyData>& OutDependencies);
}
} // namespace AssetLists

#undef SOLVANTA_ASSET_LISTS
