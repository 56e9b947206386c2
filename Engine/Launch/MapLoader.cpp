/*
 * Builds a world from a level's JSON text in two stages. First the structure of the file is
 * checked and each actor entry becomes an FPlacedActor, with no world in existence yet. Then the
 * world is created and the same list is walked several times: spawn, set properties, check,
 * finish, possess. FMapBuild carries the list and the error reporting through both stages. Once
 * the world exists, a failure has to destroy it before returning null.
 */
#include "Engine/Launch/MapLoader.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/GameModeBase.h"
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

// One entry of the file, filled in by ParseActors except for Actor, which stays null until the
// spawn pass of LoadMapFromText.
struct FPlacedActor
{
    // Points into the parsed document, which must stay alive and unmodified for the whole load.
    const json* Entry = nullptr;
    std::string Name;
    UClass* Class = nullptr;
    FTransform Transform;
    AActor* Actor = nullptr;
    bool bPossessedByPlayer0 = false;
};

// The state of one load. Its checks return false to stop the load at the first problem.
class FMapBuild
{
public:
    FMapBuild(const std::string& InSource, std::string& InError) : Fields(InSource, InError) {}

    bool Fail(const std::string& Message) { return Fields.Fail({}, Message); }

    // A missing field counts as success and leaves Out alone, so the caller's defaults stand.
    bool ReadVector(const json& Entry, const char* Field, const std::string& Actor, double Limit, FVector& Out)
    {
        const json* Value = FJsonFields::Find(Entry, Field);
        return !Value || Fields.Vector(Value, "actor '" + Actor + "'", Field, Limit, Out);
    }

    bool ParseActors(const json& Root)
    {
        // A level without this field is a valid, empty one.
        const json* Actors = FJsonFields::Find(Root, "actors");
        if (!Actors)
            return true;
        if (!Fields.Array(Actors, {}, "actors", "an array of actors"))
            return false;
        if (Actors->size() > MaxPlacedActors)
            return Fail("field 'actors': " + std::to_string(Actors->size()) + " actors, more than the " + std::to_string(MaxPlacedActors)
                + " a level may place");
        // Holds FName because Resolve compares names as FName too: two names that count as equal
        // there are refused here, so a reference can't match two actors.
        std::set<FName> Names;
        for (size_t I = 0; I < Actors->size(); ++I)
        {
            const json& Entry = (*Actors)[I];
            // Messages use the index until the name has been read and checked; after that they use
            // the name.
            const std::string Where = "actor #" + std::to_string(I);
            // Refusing unknown fields catches a misspelling such as "locaton", which would
            // otherwise leave the actor silently at its default place.
            if (!Fields.Object(&Entry, Where, {}, "an object")
                || !Fields.KnownFields(Entry, Where, {"name", "class", "location", "rotation", "scale", "properties", "possessedBy"}))
                return false;

            FPlacedActor Placed;
            Placed.Entry = &Entry;
            if (!Fields.String(FJsonFields::Find(Entry, "name"), Where, "name", "a name of letters, digits and underscores", Placed.Name))
                return false;
            if (!FPaths::IsValidMapName(Placed.Name))
                return Fields.Expected(Where, "name", "a name of letters, digits and underscores", FJsonFields::Find(Entry, "name"));
            if (!Names.insert(FName(Placed.Name)).second)
                return Fail("actor '" + Placed.Name + "': the name is used by another actor of the map");
            const std::string Actor = "actor '" + Placed.Name + "'";

            const json* Class = FJsonFields::Find(Entry, "class");
            if (!Class || !Class->is_string())
                return Fields.Fail(Actor, "field 'class': expected a class path or name");
            const std::string ClassName = Class->get<std::string>();
            Placed.Class = FClassRegistry::Get().FindClass(ClassName);
            if (!Placed.Class)
                return Fields.Fail(Actor, "field 'class': unknown class '" + ClassName + "'");
            if (!Placed.Class->IsChildOf(AActor::StaticClass()))
                return Fields.Fail(Actor, "field 'class': '" + ClassName + "' is not an actor class");
            // The & is evaluated before the ||, so either flag, or a missing Factory, is enough to
            // refuse the class.
            if (Placed.Class->ClassFlags & (CLASS_Abstract | CLASS_NotPlaceable) || !Placed.Class->Factory)
                return Fields.Fail(Actor, "field 'class': '" + ClassName + "' cannot be placed in a map");

            // An entry with just a name and a class ends up at the origin, unrotated, at scale 1.
            FVector Location = FVector::ZeroVector, Rotation = FVector::ZeroVector, Scale = FVector::OneVector;
            if (!ReadVector(Entry, "location", Placed.Name, MaxLocation, Location)
                || !ReadVector(Entry, "rotation", Placed.Name, MaxRotation, Rotation)
                || !ReadVector(Entry, "scale", Placed.Name, MaxScale, Scale))
                return false;
            Placed.Transform = FTransform(FRotator(Rotation.X, Rotation.Y, Rotation.Z), Location, Scale);

            // Only the shape is checked here. The values may refer to actors further down the
            // file, so they wait for SetProperties.
            if (const json* Properties = FJsonFields::Find(Entry, "properties"))
                if (!Fields.Object(Properties, Actor, "properties", "an object of property names"))
                    return false;
            if (const json* Player = FJsonFields::Find(Entry, "possessedBy"))
            {
                // The type test comes first because get throws on a value that isn't a number. It
                // also refuses 0.0, which the parser stores as a float.
                if (!Player->is_number_integer() || Player->get<int64>() != 0)
                    return Fields.Expected(Actor, "possessedBy", "0 (the only player)", Player);
                if (!Placed.Class->IsChildOf(APawn::StaticClass()))
                    return Fields.Fail(Actor, "field 'possessedBy': '" + ClassName + "' is not a pawn");
                // The current entry is not in the list yet, so a match is a different actor. This
                // guarantees at most one possessed pawn per level.
                for (const FPlacedActor& Other : Placed_)
                    if (Other.bPossessedByPlayer0)
                        return Fields.Fail(Actor, "field 'possessedBy': player 0 already possesses '" + Other.Name + "'");
                Placed.bPossessedByPlayer0 = true;
            }
            Placed_.push_back(std::move(Placed));
        }
        return true;
    }

    // A leading '/' means an asset path, anything else the name of a placed actor. The class of
    // the result is not checked here; JsonToValue compares it with the required class afterwards.
    UObject* Resolve(const std::string& Name, const UClass* Required, std::string& OutWhy) const
    {
        if (!Name.empty() && Name[0] == '/')
        {
            UObject* Asset = LoadAsset(Name);
            if (!Asset)
                OutWhy = "no asset at that path";
            return Asset;
        }
        // Relies on the spawn pass being complete; before that, Actor would still be null for
        // entries not yet spawned.
        for (const FPlacedActor& Placed : Placed_)
            if (FName(Placed.Name) == FName(Name))
                return Placed.Actor;
        OutWhy = "no placed actor of that name (object references name an actor of this map or an asset path)";
        return nullptr;
    }

    bool SetProperties(FPlacedActor& Placed)
    {
        // Entry is const, and operator[] on a const json requires the key to exist.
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
            // Tested before JsonToValue, which writes straight into the actor.
            if (!Property->IsEditableOnInstance())
                return Fields.Refuse(Where, {}, "not editable on instances", &Value);
            std::string Why;
            // Key is passed as the path, so Why already begins with the property name: "actor
            // 'Sun': property OrbitAmount: expected a whole number, got ...".
            if (!JsonToValue(Property->Type, Property->ValuePtr(Placed.Actor), Value, Context, Key, Why))
                return Fail("actor '" + Placed.Name + "': property " + Why);
        }
        return true;
    }

    // The placed actors' own checks of their values, and the budget of actors the level makes.
    bool CheckPlacedValues()
    {
        // Starts at the number of placed actors and is handed on from one actor's check to the
        // next, so the limit applies to the level as a whole. Comparing after each actor lets the
        // message name the one that went over.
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

    FJsonFields Fields;
    // In file order, which the later passes keep.
    std::vector<FPlacedActor> Placed_;
};

} // namespace

// Turns the name into a path, reads the file and leaves the rest to LoadMapFromText. A bad name is
// refused before any file is opened.
UWorld* FMapLoader::LoadMap(const std::string& MapName, const FGameConfig& Config, std::string& OutError)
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
        // Tells the cases apart by the wording of ReadRegularFile's reason, so changing that text
        // there changes which message appears here.
        OutError = Why.starts_with("cannot be read") ? "level '" + MapName + "': no such level (" + *Path + " cannot be read)"
                                                     : *Path + ": " + Why;
        return nullptr;
    }
    return LoadMapFromText(Text, *Path, MapName, Config, OutError);
}

UWorld* FMapLoader::LoadMapFromText(const std::string& Text, const std::string& SourceName, const std::string& MapName,
    const FGameConfig& Config, std::string& OutError)
{
    FMapBuild Build(SourceName, OutError);
    FJsonFields& Fields = Build.Fields;
    // The Entry pointers in Build refer into this document, so it has to live until the last pass
    // is over.
    json Root;
    if (!Fields.Parse(Text, Root))
        return nullptr;
    // The comma operator reports the message, drops the bool and yields the null pointer to
    // return.
    if (!Root.is_object())
        return Build.Fail("expected an object with 'worldSettings' and 'actors'"), nullptr;
    if (!Fields.KnownFields(Root, {}, {"worldSettings", "actors"}))
        return nullptr;

    UClass* GameModeClass = nullptr;
    if (const json* Settings = FJsonFields::Find(Root, "worldSettings"))
    {
        if (!Fields.Object(Settings, {}, "worldSettings", "an object"))
            return nullptr;
        // One loop both reads gameMode and refuses other settings. An empty object passes and
        // leaves the class null.
        for (const auto& [Key, Value] : Settings->items())
        {
            if (Key != "gameMode")
                return Build.Fail("field 'worldSettings." + Key + "': unknown field (fields: gameMode)"), nullptr;
            std::string ClassName;
            if (!Fields.String(&Value, {}, "worldSettings.gameMode", "a class path or name", ClassName))
                return nullptr;
            GameModeClass = FClassRegistry::Get().FindClass(ClassName);
            if (!GameModeClass)
                return Build.Fail("field 'worldSettings.gameMode': unknown class " + FJsonFields::Describe(Value)), nullptr;
            if (!GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
                return Build.Fail("field 'worldSettings.gameMode': " + FJsonFields::Describe(Value) + " is not a game mode class"), nullptr;
        }
    }
    if (!Build.ParseActors(Root))
        return nullptr;
    // The configuration is asked only when the map names no game mode of its own.
    if (!GameModeClass)
        GameModeClass = FGameConfig::ResolveGameModeClass(Config.GameModeFor(MapName), "game mode of level '" + MapName + "'");

    UWorld* World = UWorld::CreateWorld(FName(MapName));
    // From here on, failures return through this, so that no half-built world is left behind.
    auto Refuse = [&]() -> UWorld* {
        UWorld::DestroyWorld(World, EEndPlayReason::Quit);
        return nullptr;
    };

    World->InitGame(GameModeClass);
    // All actors are spawned before any property is set, so references work in both directions:
    // the first actor of the file may name the last.
    for (FPlacedActor& Placed : Build.Placed_)
    {
        Placed.Actor = World->SpawnActorDeferred(Placed.Class, Placed.Transform, nullptr,
            ESpawnActorCollisionHandlingMethod::Undefined, FName(Placed.Name));
        if (!Placed.Actor)
            return Build.Fail("actor '" + Placed.Name + "': the world could not spawn a " + Placed.Class->GetName()), Refuse();
        const json& Entry = *Placed.Entry;
        // A rootless actor with none of these three fields stays without a root.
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
    // Runs once all properties are set and before any actor is finished, so each check sees final
    // values and a refusal comes before finishing starts.
    if (!Build.CheckPlacedValues())
        return Refuse();
    for (FPlacedActor& Placed : Build.Placed_)
        World->FinishSpawningActor(Placed.Actor, Placed.Transform);
    // Possession comes last, on a finished pawn. The Cast fits because ParseActors accepted the
    // field only on pawn classes.
    for (FPlacedActor& Placed : Build.Placed_)
        if (Placed.bPossessedByPlayer0)
        {
            APlayerController* Player = World->GetPlayerController(0);
            if (!Player)
                return Build.Fail("actor '" + Placed.Name + "': field 'possessedBy': the game mode made no player controller"), Refuse();
            Player->Possess(Cast<APawn>(Placed.Actor));
        }
    return World;
}
