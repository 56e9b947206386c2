// FGameConfig: the project's start-up settings, from Content/Config/Game.json.
//
//   { "gameInstanceClass": "SolvantaGameInstance_C",   class path or name; engine GameInstance when absent
//     "startMap": "Menu",                              the level opened without --level
//     "defaultGameMode": "GameModeBase",               for a map that names none and has no entry below
//     "mapGameModes": { "Menu": "MenuGameMode_C" } }   per-map game modes, unless the map names one
//
// Classes are kept as names and resolved when used, because game classes register after the
// configuration is read. A configured class that is not registered falls back to the engine's
// base class with a log line, so the engine still runs before the game module exists.
#pragma once

#include <map>
#include <string>

class UClass;

struct FGameConfig
{
    std::string GameInstanceClass = "GameInstance";
    std::string StartMap = "Menu";
    std::string DefaultGameMode = "GameModeBase";
    std::map<std::string, std::string> MapGameModes;  // map name -> class path or name

    // False with OutError naming the source, the field and the value.
    static bool Parse(const std::string& Text, const std::string& SourceName, FGameConfig& Out, std::string& OutError);
    static bool LoadFile(const std::string& Path, FGameConfig& Out, std::string& OutError);
    static std::string ProjectFilePath();

    // The game mode name for a map that names none: its own entry, else the default.
    const std::string& GameModeFor(const std::string& MapName) const;
    // The game instance class (a UGameInstance subclass), falling back to UGameInstance with a log line.
    UClass* ResolveGameInstanceClass() const;
    // A game mode class (an AGameModeBase subclass), falling back to AGameModeBase with a log line.
    static UClass* ResolveGameModeClass(const std::string& ClassName, const std::string& ForWhat);
};
