#include "Engine/Launch/MapLoader.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/Framework/GameModeBase.h"
#include "Engine/Launch/GameConfig.h"
#include "Engine/Core/Paths.h"
#include "Engine/Launch/ReflectionJson.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/World/World.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <vector>

using nlohmann::json;

namespace
{
// Limits of a level file (README, "Level format"): far beyond what any shipped level uses.
constexpr size_t MaxPlacedActors = 10000;
constexpr double MaxLocation = 1e7;  // world units from the origin, per axis
constexpr double MaxRotation = 1e6;  // degrees
constexpr double MaxScale = 1e4;

struct FPlacedActor
{
    const json* Entry = nullptr;
    std::string Name;
    UClass* Class = nullptr;
    FTransform Transform;
    AActor* Actor = nullptr;
    bool bPossessedByPlayer0 = false;
};

class FMapBuild
{
public:
    FMapBuild(const std::string& InSource, std::string& InError) : Source(InSource), Error(InError) {}

    bool Fail(const std::string& Message)
    {
        Error = Source + ": " + Message;
        return false;
    }

    bool ReadVector(const json& Entry, const char* Field, const std::string& Actor, double Limit, FVector& Out)
    {
        if (!Entry.contains(Field))
            return true;
        const json& Value = Entry[Field];
        if (!Value.is_array() || Value.size() != 3 || !Value[0].is_number() || !Value[1].is_number() || !Value[2].is_number())
            return Fail("actor '" + Actor + "': field '" + Field + "': expected an array of 3 numbers, got " + DescribeJson(Value));
        for (size_t I = 0; I < 3; ++I)
        {
            const double Number = Value[I].get<double>();
            if (!std::isfinite(Number) || std::fabs(Number) > Limit)
                return Fail("actor '" + Actor + "': field '" + Field + "': expected numbers from -" + std::to_string(int64(Limit)) + " to "
                    + std::to_string(int64(Limit)) + ", got " + DescribeJson(Value));
        }
        Out = FVector(Value[0].get<float>(), Value[1].get<float>(), Value[2].get<float>());
        return true;
    }

    bool ParseActors(const json& Root)
    {
        if (!Root.contains("actors"))
            return true;
        const json& Actors = Root["actors"];
        if (!Actors.is_array())
            return Fail("field 'actors': expected an array of actors, got " + DescribeJson(Actors));
        if (Actors.size() > MaxPlacedActors)
            return Fail("field 'actors': " + std::to_string(Actors.size()) + " actors, more than the " + std::to_string(MaxPlacedActors)
                + " a level may place");
        std::set<FName> Names;
        for (size_t I = 0; I < Actors.size(); ++I)
        {
            const json& Entry = Actors[I];
            const std::string Where = "actor #" + std::to_string(I);
            if (!Entry.is_object())
                return Fail(Where + ": expected an object, got " + DescribeJson(Entry));
            static const std::set<std::string> Known = {"name", "class", "location", "rotation", "scale", "properties", "possessedBy"};
            for (const auto& [Key, Value] : Entry.items())
                if (!Known.contains(Key))
                    return Fail(Where + ": unknown field '" + Key + "' (fields: name, class, location, rotation, scale, properties, possessedBy)");

            FPlacedActor Placed;
            Placed.Entry = &Entry;
            if (!Entry.contains("name") || !Entry["name"].is_string() || !FPaths::IsValidMapName(Entry["name"].get<std::string>()))
                return Fail(Where + ": field 'name': expected a name of letters, digits and underscores, got "
                    + (Entry.contains("name") ? DescribeJson(Entry["name"]) : std::string("nothing")));
            Placed.Name = Entry["name"].get<std::string>();
            if (!Names.insert(FName(Placed.Name)).second)
                return Fail("actor '" + Placed.Name + "': the name is used by another actor of the map");
            const std::string Actor = Placed.Name;

            if (!Entry.contains("class") || !Entry["class"].is_string())
                return Fail("actor '" + Actor + "': field 'class': expected a class path or name");
            const std::string ClassName = Entry["class"].get<std::string>();
            Placed.Class = FClassRegistry::Get().FindClass(ClassName);
            if (!Placed.Class)
                return Fail("actor '" + Actor + "': field 'class': unknown class '" + ClassName + "'");
            if (!Placed.Class->IsChildOf(AActor::StaticClass()))
                return Fail("actor '" + Actor + "': field 'class': '" + ClassName + "' is not an actor class");
            if (Placed.Class->ClassFlags & (CLASS_Abstract | CLASS_NotPlaceable) || !Placed.Class->Factory)
                return Fail("actor '" + Actor + "': field 'class': '" + ClassName + "' cannot be placed in a map");

            FVector Location = FVector::ZeroVector, Rotation = FVector::ZeroVector, Scale = FVector::OneVector;
            if (!ReadVector(Entry, "location", Actor, MaxLocation, Location) || !ReadVector(Entry, "rotation", Actor, MaxRotation, Rotation)
                || !ReadVector(Entry, "scale", Actor, MaxScale, Scale))
                return false;
            Placed.Transform = FTransform(FRotator(Rotation.X, Rotation.Y, Rotation.Z), Location, Scale);

            if (Entry.contains("properties") && !Entry["properties"].is_object())
                return Fail("actor '" + Actor + "': field 'properties': expected an object of property names, got "
                    + DescribeJson(Entry["properties"]));
            if (Entry.contains("possessedBy"))
            {
                const json& Player = Entry["possessedBy"];
                if (!Player.is_number_integer() || Player.get<int64>() != 0)
                    return Fail("actor '" + Actor + "': field 'possessedBy': expected 0 (the only player), got " + DescribeJson(Player));
                if (!Placed.Class->IsChildOf(APawn::StaticClass()))
                    return Fail("actor '" + Actor + "': field 'possessedBy': '" + ClassName + "' is not a pawn");
                for (const FPlacedActor& Other : Placed_)
                    if (Other.bPossessedByPlayer0)
                        return Fail("actor '" + Actor + "': field 'possessedBy': player 0 already possesses '" + Other.Name + "'");
                Placed.bPossessedByPlayer0 = true;
            }
            Placed_.push_back(std::move(Placed));
        }
        return true;
    }

    UObject* Resolve(const std::string& Name, const UClass* Required, std::string& OutWhy) const
    {
        if (!Name.empty() && Name[0] == '/')
        {
            UObject* Asset = LoadAsset(Name);
            if (!Asset)
                OutWhy = "no asset at that path";
            return Asset;
        }
        for (const FPlacedActor& Placed : Placed_)
            if (FName(Placed.Name) == FName(Name))
                return Placed.Actor;
        OutWhy = "no placed actor of that name (object references name an actor of this map or an asset path)";
        return nullptr;
    }

    bool SetProperties(FPlacedActor& Placed)
    {
        if (!Placed.Entry->contains("properties"))
            return true;
        FJsonReadContext Context;
        Context.ResolveObject = [this](const std::string& Name, const UClass* Required, std::string& Why) {
            return Resolve(Name, Required, Why);
        };
        for (const auto& [Key, Value] : (*Placed.Entry)["properties"].items())
        {
            const std::string Where = "actor '" + Placed.Name + "': property '" + Key + "'";
            const FProperty* Property = Placed.Class->FindProperty(FName(Key));
            if (!Property)
                return Fail(Where + ": " + Placed.Class->GetName() + " has no such property");
            if (!Property->IsEditableOnInstance())
                return Fail(Where + ": not editable on instances, got " + DescribeJson(Value));
            std::string Why;
            if (!JsonToValue(Property->Type, Property->ValuePtr(Placed.Actor), Value, Context, Key, Why))
                return Fail("actor '" + Placed.Name + "': property " + Why);
        }
        return true;
    }

    // The placed actors' own checks of their values, and the budget of actors the level makes.
    bool CheckPlacedValues()
    {
        int64 Planned = int64(Placed_.size());
        for (const FPlacedActor& Placed : Placed_)
        {
            std::string Why;
            if (!Placed.Actor->CheckPlacedValues(Why, Planned))
                return Fail("actor '" + Placed.Name + "': " + Why);
            if (Planned > MaxActorsPerMap)
                return Fail("actor '" + Placed.Name + "': the level would make " + std::to_string(Planned) + " actors, more than the "
                    + std::to_string(MaxActorsPerMap) + " a level may make (fewer rings, slices or bodies, or a smaller OrbitMargin)");
        }
        return true;
    }

    std::vector<FPlacedActor> Placed_;

private:
    const std::string& Source;
    std::string& Error;
};

} // namespace

UWorld* FMapLoader::LoadMap(const std::string& MapName, const FGameConfig& Config, UGameInstance* GameInstance,
    std::string& OutError, EMapLoadPlay Play)
{
    const std::optional<std::string> Path = FPaths::MapFilePath(MapName);
    if (!Path)
    {
        OutError = "level '" + MapName + "': " + FPaths::DescribeBadMapName(MapName);
        return nullptr;
    }
    std::string Text, Why;
    if (!ReadRegularFile(*Path, MaxJsonTextBytes, Text, Why))
    {
        OutError = Why.starts_with("cannot be read") ? "level '" + MapName + "': no such level (" + *Path + " cannot be read)"
                                                     : *Path + ": " + Why;
        return nullptr;
    }
    return LoadMapFromText(Text, *Path, MapName, Config, GameInstance, OutError, Play);
}

UWorld* FMapLoader::LoadMapFromText(const std::string& Text, const std::string& SourceName, const std::string& MapName,
    const FGameConfig& Config, UGameInstance* GameInstance, std::string& OutError, EMapLoadPlay Play)
{
    FMapBuild Build(SourceName, OutError);
    json Root;
    std::string ParseError;
    if (!ParseJsonText(Text, Root, ParseError))
    {
        Build.Fail(ParseError);
        return nullptr;
    }
    if (!Root.is_object())
        return Build.Fail("expected an object with 'worldSettings' and 'actors'"), nullptr;
    for (const auto& [Key, Value] : Root.items())
        if (Key != "worldSettings" && Key != "actors")
            return Build.Fail("unknown field '" + Key + "' (fields: worldSettings, actors)"), nullptr;

    UClass* GameModeClass = nullptr;
    if (Root.contains("worldSettings"))
    {
        const json& Settings = Root["worldSettings"];
        if (!Settings.is_object())
            return Build.Fail("field 'worldSettings': expected an object, got " + DescribeJson(Settings)), nullptr;
        for (const auto& [Key, Value] : Settings.items())
        {
            if (Key != "gameMode")
                return Build.Fail("field 'worldSettings." + Key + "': unknown field (fields: gameMode)"), nullptr;
            if (!Value.is_string())
                return Build.Fail("field 'worldSettings.gameMode': expected a class path or name, got " + DescribeJson(Value)), nullptr;
            GameModeClass = FClassRegistry::Get().FindClass(Value.get<std::string>());
            if (!GameModeClass)
                return Build.Fail("field 'worldSettings.gameMode': unknown class " + DescribeJson(Value)), nullptr;
            if (!GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
                return Build.Fail("field 'worldSettings.gameMode': " + DescribeJson(Value) + " is not a game mode class"), nullptr;
        }
    }
    if (!Build.ParseActors(Root))
        return nullptr;
    if (!GameModeClass)
        GameModeClass = FGameConfig::ResolveGameModeClass(Config.GameModeFor(MapName), "game mode of level '" + MapName + "'");

    UWorld* World = UWorld::CreateWorld(FName(MapName));
    auto Refuse = [&]() -> UWorld* {
        UWorld::DestroyWorld(World, EEndPlayReason::Quit);
        return nullptr;
    };

    World->InitGame(GameModeClass);
    for (FPlacedActor& Placed : Build.Placed_)
    {
        Placed.Actor = World->SpawnActorDeferred(Placed.Class, Placed.Transform, nullptr,
            ESpawnActorCollisionHandlingMethod::Undefined, FName(Placed.Name));
        if (!Placed.Actor)
            return Build.Fail("actor '" + Placed.Name + "': the world could not spawn a " + Placed.Class->GetName()), Refuse();
        const json& Entry = *Placed.Entry;
        if (!Placed.Actor->GetRootComponent() && (Entry.contains("location") || Entry.contains("rotation") || Entry.contains("scale")))
        {
            // A bare actor placed somewhere gets a scene root to be there, as a level editor would give it.
            auto* Root = NewObject<USceneComponent>(Placed.Actor, USceneComponent::StaticClass(), "DefaultSceneRoot");
            Placed.Actor->SetRootComponent(Root);
        }
    }
    for (FPlacedActor& Placed : Build.Placed_)
        if (!Build.SetProperties(Placed))
            return Refuse();
    if (!Build.CheckPlacedValues())
        return Refuse();
    for (FPlacedActor& Placed : Build.Placed_)
        World->FinishSpawningActor(Placed.Actor, Placed.Transform);
    for (FPlacedActor& Placed : Build.Placed_)
        if (Placed.bPossessedByPlayer0)
        {
            APlayerController* Player = World->GetPlayerController(0);
            if (!Player)
                return Build.Fail("actor '" + Placed.Name + "': field 'possessedBy': the game mode made no player controller"), Refuse();
            Player->Possess(Cast<APawn>(Placed.Actor));
        }
    if (Play == EMapLoadPlay::BeginPlay)
    {
        if (GameInstance)
            GameInstance->CurrentWorld = World;
        World->BeginPlay();
    }
    return World;
}
