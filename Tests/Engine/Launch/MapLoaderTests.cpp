/*
 * Exercises the path from map text to a playing world and on to a state dump. FMapLoader builds a
 * world or returns null with an error, StartWorld begins its play, and BuildStateDump turns the
 * running world into JSON. The fixture holds the services, config and current world that the tests
 * share, and tears the world down after each test. Besides the good map, the tests cover refused
 * maps, refused level names and what a dump lists.
 */
#include "LaunchTestActor.h"

#include "Engine/World/GameModeBase.h"
#include "Engine/Launch/GameConfig.h"
#include "Engine/Launch/MapLoader.h"
#include "Engine/Launch/StateDump.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

namespace
{
// The map names one class in two ways, by path and as LaunchTestActor_C. First points to Second,
// which is placed after it, so references can only be resolved once all actors are known. The
// second entry leaves out Class to show that a missing field keeps its default.
const char* GoodMap = R"({
  "worldSettings": { "gameMode": "GameModeBase" },
  "actors": [
    { "name": "First", "class": "/Game/Tests/LaunchTestActor", "location": [10, 20, 30], "rotation": [0, 45, 0],
      "scale": [2, 2, 2],
      "properties": { "Count": 3, "Small": 200, "Tag": "Blue", "Words": "hello", "Shown": "Shown text",
                      "Offset": [1, 2, 3], "Mobility": "Static", "Partner": "Second",
                      "Entries": [ { "Class": "LaunchTestActor_C", "Index": 4 }, { "Index": 5 } ] } },
    { "name": "Second", "class": "LaunchTestActor_C", "properties": { "Partner": null } },
    { "name": "Bare", "class": "Actor", "location": [5, 0, 0] },
    { "name": "Player", "class": "Pawn", "possessedBy": 0 }
  ]
})";

class MapLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FClassRegistry::Get().ProcessDeferredRegistrations();
        LaunchTestActor::StaticClass();
    }
    // Runs before the fixture's members are destroyed, so Services still exists while the world
    // shuts down. World stays null in tests whose map was refused.
    void TearDown() override
    {
        if (World)
            UWorld::DestroyWorld(World);
    }
    // Builds the map from Text and, when it was accepted, begins its play.
    UWorld* Load(const std::string& Text, std::string& Error)
    {
        // The caller must store the result in World, because TearDown and Find look only there. A
        // refused map returns null and never reaches StartWorld.
        UWorld* Loaded = FMapLoader::LoadMapFromText(Text, "Maps/Test.json", "Test", Config, Error);
        if (Loaded)
            StartWorld(Loaded);
        return Loaded;
    }
    // Needs a non-null World, so call it only after a load has been asserted. Empty slots in the
    // actor list are skipped, and null means no actor has that name.
    AActor* Find(const char* Name) const
    {
        for (const TObjectPtr<AActor>& Actor : World->GetActors())
            if (Actor && Actor->GetFName() == FName(Name))
                return Actor.Get();
        return nullptr;
    }

    FScopedEngineServices Services;
    FGameConfig Config;
    UWorld* World = nullptr;
};

TEST_F(MapLoaderTest, AGoodMapIsBuiltWithoutPlayPlacesItsActorsSetsTheirPropertiesAndThenBegins)
{
    std::string Error;
    // Calls the loader directly instead of Load, which would also start the world and hide the
    // state before play.
    World = FMapLoader::LoadMapFromText(GoodMap, "Maps/Test.json", "Test", Config, Error);
    ASSERT_NE(World, nullptr) << Error;
    // A travel builds the next level while the current one plays, so the loader begins nothing.
    EXPECT_FALSE(World->HasBegunPlay());
    // The streamed name is evaluated only when the expectation fails, and that requires a non-null
    // Actor, so an empty slot is never dereferenced here.
    for (const TObjectPtr<AActor>& Actor : World->GetActors())
        EXPECT_FALSE(Actor && Actor->HasActorBegunPlay()) << Actor->GetFName().ToString();
    StartWorld(World);
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_EQ(World->GetMapName(), FName("Test"));
    ASSERT_NE(World->GetAuthGameMode(), nullptr);

    auto* First = Cast<LaunchTestActor>(Find("First"));
    auto* Second = Cast<LaunchTestActor>(Find("Second"));
    // Cast gives null both for a missing actor and for one of another class, so this one check
    // covers both before the members are read.
    ASSERT_TRUE(First && Second);
    EXPECT_TRUE(First->HasActorBegunPlay());
    EXPECT_EQ(First->GetActorLocation(), FVector(10, 20, 30));
    EXPECT_FLOAT_EQ(First->GetActorRotation().Yaw, 45.f);
    EXPECT_EQ(First->GetActorScale3D(), FVector(2, 2, 2));
    EXPECT_EQ(First->Count, 3);
    EXPECT_EQ(First->Small, 200);
    EXPECT_EQ(First->Tag, FName("Blue"));
    EXPECT_EQ(First->Words, "hello");
    EXPECT_EQ(First->Shown.ToString(), "Shown text");
    EXPECT_EQ(First->Offset, FVector(1, 2, 3));
    EXPECT_EQ(First->Mobility, EComponentMobility::Static);
    EXPECT_EQ(First->Partner.Get(), Second) << "a reference to an actor placed later in the file";
    ASSERT_EQ(First->Entries.Num(), 2);
    EXPECT_EQ(First->Entries[0].Class.Get(), LaunchTestActor::StaticClass());
    EXPECT_EQ(First->Entries[0].Index, 4);
    EXPECT_EQ(First->Entries[1].Class.Get(), nullptr);
    // The map does not mention Tuning, so the value from the class must survive the load.
    EXPECT_FLOAT_EQ(First->Tuning, 1.5f);

    AActor* Bare = Find("Bare");
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->GetActorLocation(), FVector(5, 0, 0)) << "a bare actor placed somewhere gets a scene root";

    auto* Player = Cast<APawn>(Find("Player"));
    ASSERT_NE(Player, nullptr);
    // The map's possessedBy 0 has to end with the first player controller holding this placed
    // pawn, not another one.
    EXPECT_EQ(World->GetFirstPlayerController()->GetPawn(), Player);
}

TEST_F(MapLoaderTest, BadMapsAreRefusedWithOneLineNamingFileActorPropertyAndValue)
{
    // Every string in Mentions must occur somewhere in the error; their order and the text between
    // them are left open.
    struct FCase
    {
        const char* Map;
        std::vector<const char*> Mentions;
    };
    // The cases run from broken JSON through actor fields to single property values. Names that
    // differ only in case, A and a, count as duplicates. Where the name is unusable, or a field is
    // unknown, the error gives the actor's index, as in actor #0. Nested values are located by
    // path, such as Entries[0].Class or Offset[1]. Small is tried with 256, one past the largest
    // uint8.
    const FCase Cases[] = {
        {R"({ "actors": [ { "name": "A", "class": "Actor" }, ])", {"Maps/Test.json", "line 1", "not valid JSON"}},
        {"[1, 2]", {"Maps/Test.json", "expected an object"}},
        {R"({ "actor": [] })", {"unknown field 'actor'"}},
        {R"({ "worldSettings": { "gameMode": "NoSuchMode" } })", {"worldSettings.gameMode", "NoSuchMode"}},
        {R"({ "worldSettings": { "gameMode": "Actor" } })", {"not a game mode"}},
        {R"({ "actors": [ { "name": "A", "class": "NoSuchClass" } ] })", {"actor 'A'", "unknown class 'NoSuchClass'"}},
        {R"({ "actors": [ { "name": "A", "class": "PlayerController" } ] })", {"actor 'A'", "cannot be placed"}},
        {R"({ "actors": [ { "name": "A", "class": "SceneComponent" } ] })", {"actor 'A'", "not an actor class"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor" }, { "name": "a", "class": "Actor" } ] })", {"actor 'a'", "used by another"}},
        {R"({ "actors": [ { "name": "../A", "class": "Actor" } ] })", {"actor #0", "field 'name'"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor", "colour": 1 } ] })", {"actor #0", "unknown field 'colour'"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor", "location": [1, 2] } ] })", {"actor 'A'", "'location'", "[1,2]"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor", "possessedBy": 0 } ] })", {"actor 'A'", "not a pawn"}},
        {R"({ "actors": [ { "name": "A", "class": "Pawn", "possessedBy": 1 } ] })", {"actor 'A'", "possessedBy"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Tuning": 2 } } ] })",
            {"Maps/Test.json", "actor 'A'", "property 'Tuning'", "not editable on instances", "2"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Nope": 2 } } ] })",
            {"actor 'A'", "property 'Nope'", "no such property"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Count": "three" } } ] })",
            {"actor 'A'", "property Count", "whole number", "\"three\""}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Count": 2.5 } } ] })",
            {"property Count", "whole number", "2.5"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Small": 256 } } ] })",
            {"property Small", "0 to 255"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Offset": [1, "x", 3] } } ] })",
            {"property Offset[1]", "number"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Mobility": "Flying" } } ] })",
            {"property Mobility", "Static, Stationary, Movable", "Flying"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Entries": [ { "Class": "Nope_C" } ] } } ] })",
            {"property Entries[0].Class", "unknown class", "Nope_C"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Entries": [ { "Class": "SceneComponent" } ] } } ] })",
            {"property Entries[0].Class", "not a"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Entries": [ { "Slot": 1 } ] } } ] })",
            {"Entries[0]", "no field 'Slot'"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Partner": "Ghost" } } ] })",
            {"property Partner", "no placed actor", "Ghost"}},
        {R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C", "properties": { "Partner": 3 } } ] })",
            {"property Partner", "placed actor"}},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        World = Load(Case.Map, Error);
        EXPECT_EQ(World, nullptr) << Case.Map;
        for (const char* Mention : Case.Mentions)
            EXPECT_NE(Error.find(Mention), std::string::npos) << Case.Map << "\n -> " << Error << "\n missing: " << Mention;
        // The error must stay on one line even for maps whose faulty value is nested or quoted
        // back.
        EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
        // The expectations above do not stop the loop, so a map that was wrongly accepted is
        // destroyed here. Otherwise the next case would overwrite the pointer and the world would
        // never be torn down.
        if (World)
        {
            UWorld::DestroyWorld(World);
            World = nullptr;
        }
    }
}

TEST_F(MapLoaderTest, ARefusedMapBeginsNoPlayAndLeavesNoActorBehind)
{
    // The log is static and outlives each test, so entries from worlds torn down earlier must go
    // before emptiness means anything.
    LaunchTestActor::EndPlayLog().clear();
    std::string Error;
    // Actor A is valid and only B fails, since true is not a whole number. The refusal therefore
    // comes with a good actor already described, and that actor must not see an end of play
    // either.
    World = Load(R"({ "actors": [ { "name": "A", "class": "LaunchTestActor_C" },
                                  { "name": "B", "class": "LaunchTestActor_C", "properties": { "Count": true } } ] })",
        Error);
    EXPECT_EQ(World, nullptr);
    EXPECT_TRUE(LaunchTestActor::EndPlayLog().empty()) << "nothing began play, so nothing ends it";
}

TEST_F(MapLoaderTest, LevelNamesThatAreNotPlainNamesNeverReachTheFileSystem)
{
    // Each of these has to fail on the name itself. The checks below want an error about the level
    // and none about reading a file, which is how a rejected name is told apart from a failed
    // read.
    for (const char* Bad : {"../x", "x/y", "", "/etc/passwd", "..", "Menu.json"})
    {
        std::string Error;
        World = FMapLoader::LoadMap(Bad, Config, Error);
        EXPECT_EQ(World, nullptr) << Bad;
        EXPECT_NE(Error.find("level"), std::string::npos) << Error;
        EXPECT_EQ(Error.find("cannot be read"), std::string::npos) << "refused before any file access: " << Error;
    }
    std::string Error;
    // This name is well formed, so it passes the name check and must get the different error for a
    // level that does not exist.
    World = FMapLoader::LoadMap("NoSuchLevelAnywhere", Config, Error);
    EXPECT_EQ(World, nullptr);
    EXPECT_NE(Error.find("no such level"), std::string::npos) << Error;
}

TEST_F(MapLoaderTest, TheDumpListsLiveActorsWithTransformsPropertiesAndComponents)
{
    std::string Error;
    World = Load(GoodMap, Error);
    ASSERT_NE(World, nullptr) << Error;
    // Recorded after the load and before the dump, so the dump has exactly one message to show.
    // Any extra warning from loading or starting the map would break the size check further down.
    ScriptMessages().Warning("Divide by zero");
    // The frame number and time come from the caller, so 7 and 1.5 must appear unchanged although
    // the world never ticked in this test.
    const nlohmann::json Dump = BuildStateDump(World, {7, 1.5});
    EXPECT_EQ(Dump["frame"], 7);
    EXPECT_EQ(Dump["time"], 1.5);
    EXPECT_EQ(Dump["level"], "Test");
    EXPECT_EQ(Dump["build"], GBuildName);
    EXPECT_EQ(Dump["gameMode"], World->GetAuthGameMode()->GetName());

    // Points into Dump, which is not modified afterwards, so it stays valid for the rest of the
    // test, even after the second dump is built.
    const nlohmann::json* First = nullptr;
    std::vector<std::string> Names;
    for (const nlohmann::json& Actor : Dump["actors"])
    {
        Names.push_back(Actor["name"]);
        if (Actor["name"] == "First")
            First = &Actor;
    }
    ASSERT_NE(First, nullptr);
    EXPECT_EQ((*First)["class"], "LaunchTestActor_C");
    EXPECT_EQ((*First)["location"], nlohmann::json({10, 20, 30}));
    EXPECT_EQ((*First)["scale"], nlohmann::json({2, 2, 2}));
    EXPECT_EQ((*First)["hidden"], false);
    const nlohmann::json& P = (*First)["properties"];
    EXPECT_EQ(P["Count"], 3);
    // Tuning cannot be set from a map, yet the dump still lists it with its class value.
    EXPECT_EQ(P["Tuning"], 1.5);
    EXPECT_EQ(P["Tag"], "Blue");
    EXPECT_EQ(P["Offset"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(P["Mobility"], "Static");
    EXPECT_EQ(P["Partner"], "Second");
    EXPECT_EQ(P["Entries"][0]["Class"], "/Game/Tests/LaunchTestActor.LaunchTestActor_C");
    // An unset class reference is written as JSON null, not left out or written as an empty name.
    EXPECT_EQ(P["Entries"][1]["Class"], nullptr);
    EXPECT_EQ(P["Root"], "Root");
    ASSERT_FALSE((*First)["components"].empty());
    EXPECT_EQ((*First)["components"][0]["name"], "Root");
    EXPECT_EQ((*First)["components"][0]["class"], "SceneComponent");
    EXPECT_EQ((*First)["components"][0]["visible"], true);

    // The dump may hold further actors, so this checks relative order only. Each search starts
    // where the last one matched: if Second came before First, the search from First onward would
    // reach the end and fail. After one miss the remaining names fail too.
    const std::vector<std::string> Placed = {"First", "Second", "Bare", "Player"};
    auto It = Names.begin();
    for (const std::string& Name : Placed)
    {
        It = std::find(It, Names.end(), Name);
        EXPECT_NE(It, Names.end()) << Name << " missing or out of registration order";
    }

    ASSERT_EQ(Dump["messages"].size(), 1u);
    EXPECT_EQ(Dump["messages"][0]["kind"], LexToString(EScriptMessageKind::Warning));
    EXPECT_EQ(Dump["messages"][0]["text"], "Divide by zero");
    EXPECT_TRUE(Dump["sounds"].is_array());
    EXPECT_TRUE(Dump["viewport"].is_array());

    Find("Second")->K2_DestroyActor();
    // The first dump is a finished snapshot, so a new one is needed to see the destruction. The
    // world has not ticked in between, so the actor must disappear from the list at once.
    const nlohmann::json After = BuildStateDump(World, {8, 1.6});
    for (const nlohmann::json& Actor : After["actors"])
        EXPECT_NE(Actor["name"], "Second") << "a destroyed actor is not listed";
}
} // namespace
