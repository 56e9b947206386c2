/*
 * Turns JSON text into checked start-up settings and, later, the class names in them into classes.
 * LoadFile reads the text and hands it to Parse, which stops at the first bad field. Parse checks
 * class names only as text; the Resolve methods look them up in the class registry, so a call made
 * before the game classes register gets the engine base class.
 */
#include "Engine/Launch/GameConfig.h"

#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/Core/Paths.h"
#include "Engine/Object/ClassRegistry.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace
{
// An empty name, an unregistered one and a class outside Base's hierarchy all end in Base, so
// callers need no null check. An empty name skips the lookup and is logged as not registered.
UClass* ResolveWithFallback(const std::string& ClassName, UClass* Base, const std::string& ForWhat)
{
    UClass* Class = ClassName.empty() ? nullptr : FClassRegistry::Get().FindClass(ClassName);
    if (Class && Class->IsChildOf(Base))
        return Class;
    EngineLog().Write("Config", ForWhat + ": class '" + ClassName + "' is " + (Class ? "not a " + Base->GetName() : "not registered")
        + "; using " + Base->GetName());
    return Base;
}
} // namespace

bool FGameConfig::Parse(const std::string& Text, const std::string& SourceName, FGameConfig& Out, std::string& OutError)
{
    FJsonFields Fields(SourceName, OutError);
    json Root;
    if (!Fields.Parse(Text, Root))
        return false;
    if (!Root.is_object())
        return Fields.Fail({}, "expected an object at the top");
    if (!Fields.KnownFields(Root, {}, {"gameInstanceClass", "startMap", "defaultGameMode", "mapGameModes"}))
        return false;
    // Filled apart from Out, so a refusal halfway leaves Out untouched. Absent fields take the
    // struct's defaults, not what Out held before.
    FGameConfig Config;
    for (const auto& [Key, Value] : Root.items())
    {
        if (Key == "mapGameModes")
        {
            if (!Fields.Object(&Value, {}, Key, "an object of map name to game mode class"))
                return false;
            for (const auto& [Map, Mode] : Value.items())
            {
                if (!FPaths::IsValidMapName(Map) || !Mode.is_string() || Mode.get<std::string>().empty())
                    return Fields.Expected({}, "mapGameModes." + Map, "a level name and a class name", &Mode);
                Config.MapGameModes[Map] = Mode.get<std::string>();
            }
            continue;
        }
        std::string S;
        if (!Fields.String(&Value, {}, Key, "a non-empty string", S, true))
            return false;
        // KnownFields has limited the keys, so one that is neither startMap nor gameInstanceClass
        // is taken as defaultGameMode. A new string field needs its own branch here, or it would
        // overwrite the default game mode.
        if (Key == "startMap")
        {
            if (!FPaths::IsValidMapName(S))
                return Fields.Refuse({}, Key, FPaths::DescribeBadMapName(S), &Value);
            Config.StartMap = S;
        }
        else
            (Key == "gameInstanceClass" ? Config.GameInstanceClass : Config.DefaultGameMode) = S;
    }
    Out = std::move(Config);
    return true;
}

bool FGameConfig::LoadFile(const std::string& Path, FGameConfig& Out, std::string& OutError)
{
    std::string Text, Why;
    if (!ReadRegularFile(Path, MaxJsonTextBytes, Text, Why))
    {
        OutError = Path + ": cannot open the game configuration (the file " + Why + ")";
        return false;
    }
    return Parse(Text, Path, Out, OutError);
}

std::string FGameConfig::ProjectFilePath() { return FPaths::ConfigDir() + "/Game.json"; }

const std::string& FGameConfig::GameModeFor(const std::string& MapName) const
{
    // The match is exact and case-sensitive: with only a "Menu" entry, "menu" gets
    // DefaultGameMode. The returned reference points into this config and must not outlive it.
    const auto It = MapGameModes.find(MapName);
    return It != MapGameModes.end() ? It->second : DefaultGameMode;
}

UClass* FGameConfig::ResolveGameInstanceClass() const
{
    return ResolveWithFallback(GameInstanceClass, UGameInstance::StaticClass(), "game instance");
}

UClass* FGameConfig::ResolveGameModeClass(const std::string& ClassName, const std::string& ForWhat)
{
    return ResolveWithFallback(ClassName, AGameModeBase::StaticClass(), ForWhat);
}
