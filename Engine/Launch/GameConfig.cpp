#include "Engine/Launch/GameConfig.h"

#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/Framework/GameModeBase.h"
#include "Engine/Core/Paths.h"
#include "Engine/Object/ClassRegistry.h"

#include <nlohmann/json.hpp>


using nlohmann::json;

namespace
{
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
    json Root;
    std::string ParseError;
    if (!ParseJsonText(Text, Root, ParseError))
    {
        OutError = SourceName + ": " + ParseError;
        return false;
    }
    if (!Root.is_object())
    {
        OutError = SourceName + ": expected an object at the top";
        return false;
    }
    FGameConfig Config;
    for (const auto& Item : Root.items())
    {
        // Named, not a structured binding: clang 14 does not let a lambda capture one.
        const std::string& Key = Item.key();
        const json& Value = Item.value();
        auto Fail = [&](const std::string& Why) {
            OutError = SourceName + ": field '" + Key + "': " + Why + ", got " + DescribeJsonValue(Value);
            return false;
        };
        if (Key == "gameInstanceClass" || Key == "defaultGameMode" || Key == "startMap")
        {
            if (!Value.is_string() || Value.get<std::string>().empty())
                return Fail("expected a non-empty string");
            const std::string S = Value.get<std::string>();
            if (Key == "startMap")
            {
                if (!FPaths::IsValidMapName(S))
                    return Fail(FPaths::DescribeBadMapName(S));
                Config.StartMap = S;
            }
            else
                (Key == "gameInstanceClass" ? Config.GameInstanceClass : Config.DefaultGameMode) = S;
        }
        else if (Key == "mapGameModes")
        {
            if (!Value.is_object())
                return Fail("expected an object of map name to game mode class");
            for (const auto& [Map, Mode] : Value.items())
            {
                if (!FPaths::IsValidMapName(Map) || !Mode.is_string() || Mode.get<std::string>().empty())
                {
                    OutError = SourceName + ": field 'mapGameModes." + Map + "': expected a level name and a class name, got "
                        + DescribeJsonValue(Mode);
                    return false;
                }
                Config.MapGameModes[Map] = Mode.get<std::string>();
            }
        }
        else
            return Fail("unknown field (known: gameInstanceClass, startMap, defaultGameMode, mapGameModes)");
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
