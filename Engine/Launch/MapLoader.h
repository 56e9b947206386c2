// FMapLoader: turns Content/Maps/<Name>.json into a world ready for play; StartWorld
// (WorldStart.h) begins it.
//
//   { "worldSettings": { "gameMode": "/Game/Blueprints/SolvantaGameMode" },
//     "actors": [ { "name": "Sun", "class": "/Game/Blueprints/Sun",
//                   "location": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//                   "properties": { "OrbitAmount": 3, "OrbiterData": [ { "Class": "SpuckPlanet_C" } ] },
//                   "possessedBy": 0 } ] }
//
// Order: the world, its game mode (the map's, else the configuration's for this map) and the
// player controller (UWorld::InitGame); then every placed actor spawned deferred in file order,
// their properties set by name (object references may name any placed actor, or an asset path),
// each actor's own check of those values (AActor::CheckPlacedValues) and the level's budget of
// actors (MaxActorsPerMap), every actor finished without play; then possession. No actor begins
// play here, so a travel can build the next level while the current one still plays. Anything
// wrong in the file refuses the whole level with one line naming the file, the actor, the
// property and the value; the half-built world is destroyed.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <string>

class UWorld;
struct FGameConfig;

// Every actor a level may make: placed ones and those they spawn when play begins (rings, bodies,
// markers). 50,000 is a hundred times the largest shipped level, leaves room for boards of 24 rings
// of 96 slices with hundreds of bodies, and keeps a level well under a gigabyte.
inline constexpr int64 MaxActorsPerMap = 50000;

class FMapLoader
{
public:
    // Builds the map named MapName (a checked level name). Null with OutError when the name, the
    // file or its content is refused.
    static UWorld* LoadMap(const std::string& MapName, const FGameConfig& Config, std::string& OutError);
    // The same from map text; SourceName is what messages call the file.
    static UWorld* LoadMapFromText(const std::string& Text, const std::string& SourceName, const std::string& MapName,
        const FGameConfig& Config, std::string& OutError);
};
