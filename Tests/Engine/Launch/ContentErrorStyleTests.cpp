// The content readers (maps, the game configuration, the collision configuration) refuse a bad
// file with one line of one shape: the file, the place, the field, what was expected and the value.
#include "Engine/Launch/GameConfig.h"
#include "Engine/Launch/MapLoader.h"
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

namespace
{
// Selects the parser that Refusal runs, so rows for all three readers can share one table.
enum class EReader
{
    Map,
    Game,
    Collision
};

// Returns the reader's error, or "(accepted)" when it took the text. A bad file that gets through
// therefore shows up as a clear mismatch in the comparison, not as an empty message.
std::string Refusal(EReader Reader, const std::string& Text)
{
    std::string Error;
    switch (Reader)
    {
    case EReader::Map:
    {
        FGameConfig Config;
        // The path is only a label for the messages, as the content comes from Text. A world that
        // does load belongs to the caller, so it is destroyed before returning.
        if (UWorld* World = FMapLoader::LoadMapFromText(Text, "Maps/Bad.json", "Bad", Config, Error))
        {
            UWorld::DestroyWorld(World);
            return "(accepted)";
        }
        return Error;
    }
    case EReader::Game:
    {
        FGameConfig Out;
        return FGameConfig::Parse(Text, "Config/Game.json", Out, Error) ? "(accepted)" : Error;
    }
    case EReader::Collision:
    {
        FCollisionConfig Out;
        return FCollisionConfig::Parse(Text, "Config/Collision.json", Out, Error) ? "(accepted)" : Error;
    }
    }
    // The cases all return, so this is reached only by a value that is not one of the enumerators.
    return {};
}
} // namespace

TEST(ContentErrorStyle, EveryReaderNamesFileFieldExpectationAndValueTheSameWay)
{
    // The map rows name the class Actor, and the loader can find it only after the deferred
    // registrations have run.
    FClassRegistry::Get().ProcessDeferredRegistrations();
    struct FCase
    {
        EReader Reader;
        std::string Text;
        std::string Message;
    };
    // Messages are compared whole, so quotes and punctuation count as well. The offending value is
    // printed as compact JSON: [1, "x", 1] is reported as [1,"x",1], and a missing field as
    // "nothing". An actor is identified by its name when it has one and by its index otherwise, as
    // in "actor #0". A misspelt field such as startMenu is an error that lists the valid fields,
    // not something to ignore.
    const FCase Cases[] = {
        {EReader::Map, R"({ "actors": {} })", "Maps/Bad.json: field 'actors': expected an array of actors, got {}"},
        {EReader::Map, R"({ "actors": [ { "name": "A", "class": "Actor", "scale": [1, "x", 1] } ] })",
            R"(Maps/Bad.json: actor 'A': field 'scale': expected an array of 3 numbers, got [1,"x",1])"},
        {EReader::Map, R"({ "actors": [ { "class": "Actor" } ] })",
            "Maps/Bad.json: actor #0: field 'name': expected a name of letters, digits and underscores, got nothing"},
        {EReader::Map, R"({ "actors": [], "colour": 1 })", "Maps/Bad.json: unknown field 'colour' (fields: worldSettings, actors)"},
        {EReader::Game, R"({ "mapGameModes": [] })",
            "Config/Game.json: field 'mapGameModes': expected an object of map name to game mode class, got []"},
        {EReader::Game, R"({ "mapGameModes": { "Menu": 3 } })",
            "Config/Game.json: field 'mapGameModes.Menu': expected a level name and a class name, got 3"},
        {EReader::Game, R"({ "startMap": "" })", R"(Config/Game.json: field 'startMap': expected a non-empty string, got "")"},
        {EReader::Game, R"({ "startMenu": "Menu" })",
            "Config/Game.json: unknown field 'startMenu' (fields: gameInstanceClass, startMap, defaultGameMode, mapGameModes)"},
        {EReader::Collision, R"({ "channels": {} })", "Config/Collision.json: field 'channels': expected an array of channels, got {}"},
        {EReader::Collision, R"({ "channels": [ { "name": "Lava", "slot": "Camera" } ] })",
            R"(Config/Collision.json: field 'channels[0].slot': expected one of GameTraceChannel1..GameTraceChannel8, got "Camera")"},
        {EReader::Collision, R"({ "channels": [ { "name": "Lava", "slot": "GameTraceChannel1", "colour": 1 } ] })",
            "Config/Collision.json: field 'channels[0]': unknown field 'colour' (fields: name, slot, defaultResponse)"},
        {EReader::Collision, R"({ "traceTypes": { "TraceTypeQuery1": "Lava" } })",
            R"(Config/Collision.json: field 'traceTypes.TraceTypeQuery1': expected an engine channel or a channel of 'channels', got "Lava")"},
        {EReader::Collision, R"({ "colour": 1 })", "Config/Collision.json: unknown field 'colour' (fields: channels, traceTypes)"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Refusal(Case.Reader, Case.Text), Case.Message) << Case.Text;
}

// Holds four tables together by index: the enum's entries, their values, the properties of the
// response container and the slot names of the configuration. A channel added to or moved in just
// one of them fails here.
TEST(ContentErrorStyle, ChannelSlotNamesAreOneTableForTheEnumTheResponsesAndTheConfiguration)
{
    const UEnum* Enum = StaticEnum<ECollisionChannel>();
    const UScriptStruct* Responses = TypeOf<FCollisionResponseContainer>()->GetStruct();
    // Has to stop the test on failure, because the loop below indexes Entries up to this count.
    ASSERT_EQ(Enum->Entries.size(), size_t(NumCollisionChannels));
    for (int32 I = 0; I < NumCollisionChannels; ++I)
    {
        const std::string Slot = CollisionChannelSlotNames[I];
        EXPECT_EQ(Enum->Entries[I].Name, FName("ECC_" + Slot));
        EXPECT_EQ(Enum->Entries[I].Value, I);
        EXPECT_NE(Responses->FindProperty(FName(Slot)), nullptr) << Slot;
        // Starts at a value that matches no index, so a lookup that returned true without writing
        // its result would still fail. The && makes sure Channel is compared only after the lookup
        // has run.
        ECollisionChannel Channel = ECC_MAX;
        EXPECT_TRUE(FindCollisionChannelSlot(Slot, Channel) && Channel == I) << Slot;
        // Engine channels come first in the numbering. Only the game slots after them can be given
        // a name by a configuration, so the rest of the loop is for those.
        if (I < NumEngineCollisionChannels)
            continue;
        // A game slot the configuration leaves unnamed reads as its slot name; one it names takes it.
        FScopedCollisionConfig Empty{FCollisionConfig()};
        EXPECT_EQ(GetCollisionChannelName(Channel), FName(Slot));
        FCollisionConfig Named;
        std::string Error;
        // The slot name is spliced between two raw strings. For GameTraceChannel1 the text becomes
        // {"channels": [{"name": "Lava", "slot": "GameTraceChannel1"}]}.
        ASSERT_TRUE(FCollisionConfig::Parse(R"({"channels": [{"name": "Lava", "slot": ")" + Slot + R"("}]})", "Collision.json", Named, Error))
            << Error;
        // Named is asked directly and has to lead from the new name back to the same channel that
        // the slot name gave above.
        ECollisionChannel Found = ECC_MAX;
        EXPECT_TRUE(Named.FindChannel("Lava", Found) && Found == Channel) << Slot;
    }
}
