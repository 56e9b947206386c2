// Hostile content and input, one table per class of problem: every bad file, value or argument is
// refused with one message naming the file (and field and value), within seconds and without a
// crash, and values inside the limits keep working. Crashes the fuzzers (Fuzz/) find become rows here.
#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Launch/GameConfig.h"
#include "Engine/Launch/InputScript.h"
#include "Engine/Launch/MapLoader.h"
#include "Engine/Launch/StateDump.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/Object/Reflection.h"
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/World/World.h"
#include "Source/Board/Sun.h"
#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
// Builds oversized input that would be unreadable as a literal; an N of 0 gives an empty string.
std::string Repeat(const std::string& Text, int N)
{
    std::string Out;
    for (int I = 0; I < N; ++I)
        Out += Text;
    return Out;
}

// A level with one Sun whose properties are Properties (JSON object members, without braces).
std::string BoardMap(const std::string& Properties)
{
    // Properties is pasted in unchanged, so the caller has to supply members that are already
    // separated by commas. Broken text would be refused by the JSON parser before the limit under
    // test is reached.
    return R"({ "actors": [ { "name": "Sun", "class": "/Game/Blueprints/Sun.Sun_C", "possessedBy": 0,
        "properties": { )" + Properties + R"( } } ] })";
}

std::string Bodies(int Count, bool bDistinctSlots)
{
    std::string List;
    for (int I = 0; I < Count; ++I)
        List += std::string(I ? "," : "") + R"({"Class": "/Game/Blueprints/Asteroid.Asteroid_C", "OrbitIndex": )"
            + std::to_string(bDistinctSlots ? I / 64 : 0) + R"(, "SliceIndex": )" + std::to_string(bDistinctSlots ? I % 64 : 0) + "}";
    return "[" + List + "]";
}

// Checks parts of the message instead of its full wording, so the text may be rephrased as long as
// it stays on one line and keeps the file, field and value. An empty message fails as well, so a
// refusal without a reason is caught.
void ExpectMentions(const std::string& Error, const std::vector<std::string>& Mentions, const std::string& Case)
{
    EXPECT_FALSE(Error.empty()) << Case;
    EXPECT_EQ(Error.find('\n'), std::string::npos) << Case << ": one line: " << Error;
    for (const std::string& M : Mentions)
        EXPECT_NE(Error.find(M), std::string::npos) << Case << ": expected '" << M << "' in: " << Error;
}

class HostileContentTest : public ::testing::Test
{
protected:
    // The maps name their classes by path, and the loader can resolve them only once the deferred
    // registrations have run.
    void SetUp() override { FClassRegistry::Get().ProcessDeferredRegistrations(); }
    FScopedEngineServices Services;
    FGameConfig Config;
};

// Child processes: the real executable on a copy of Content/ with one file replaced, under the
// shared runner's frame and wall-clock limits (an address-space limit would stop the sanitizer
// build's executable, which reserves terabytes of address space).
struct FRun
{
    int Exit = -1;
    // After a timeout this holds the runner's description of the run instead of the process's own
    // error output.
    std::string Stderr;
};

// Replace is a path relative to the Content folder. Args is split at blanks, so an argument with a
// space in it cannot be passed.
FRun RunGame(const FTestDirectory& Dir, const std::string& Args, const std::string& Replace = {}, const std::string& Text = {})
{
    const std::string Content = Dir.Path("Content");
    // One test runs many cases in the same directory. Without a fresh copy, the file broken by one
    // case would still be broken in the next.
    std::filesystem::remove_all(Content);
    std::filesystem::copy(SOLVANTA_CONTENT_DIR, Content, std::filesystem::copy_options::recursive);
    // An empty Replace means unchanged content, whereas an empty Text with a Replace writes an
    // empty file, which is a case of its own. The temporary stream closes at the end of the
    // statement, so the text is on disk before the process starts.
    if (!Replace.empty())
        std::ofstream(Content + "/" + Replace, std::ios::binary | std::ios::trunc) << Text;
    GameRun::FProcess Process;
    std::istringstream Words(Args);
    for (std::string Word; Words >> Word;)
        Process.Arguments.push_back(Word);
    // The two display options exclude each other, so --headless is added only when the case does
    // not ask for --offscreen.
    if (Args.find("--offscreen") == std::string::npos)
        Process.Arguments.push_back("--headless");
    // Three frames end a run that starts properly; the 20 seconds are for one that hangs while
    // reading its content.
    Process.Frames = 3;
    Process.WallLimit = std::chrono::seconds(20);
    Process.ContentDir = Content;
    const GameRun::FProcessResult Result = GameRun::Run(Dir, Process);
    return {Result.ExitCode, Result.bTimedOut ? Result.Describe() : Result.Err};
}
} // namespace

TEST(HostileJsonTest, ParsingNeverThrowsAndMessagesNeverWalkAWholeValue)
{
    struct FCase
    {
        std::string Text;
        std::string Mention;
    };
    // 1e400 follows the JSON grammar but exceeds the largest double, about 1.8e308, so it is
    // reported as an overflow and not as bad syntax. The object row opens 70 repeated levels plus
    // the outer one, hence 71 closing braces. In the last row the first document is complete and
    // the text after it is the fault.
    const FCase Cases[] = {
        {"[1e400]", "number overflow"},
        {"{\"a\": -1e400}", "number overflow"},
        {Repeat("[", 100000) + Repeat("]", 100000), "nested deeper than 64 levels"},
        {"{\"a\":" + Repeat("{\"a\":", 70) + "1" + Repeat("}", 71), "nested deeper than 64 levels"},
        {"", "not valid JSON"},
        {"{\"channels\": [ { \"name\": \"Floor\"", "not valid JSON"},
        {"\"\xff\xfe\"", "not valid JSON"},
        {"{} {}", "not valid JSON"},
    };
    for (const FCase& Case : Cases)
    {
        nlohmann::json Out;
        std::string Error;
        EXPECT_FALSE(ParseJsonText(Case.Text, Out, Error)) << Case.Text.substr(0, 40);
        EXPECT_NE(Error.find(Case.Mention), std::string::npos) << Error;
        // A refused text leaves null behind, so a caller cannot go on with a partly filled tree.
        EXPECT_TRUE(Out.is_null());
    }
    nlohmann::json Deep;
    std::string Error;
    ASSERT_TRUE(ParseJsonText(Repeat("[", 64) + Repeat("]", 64), Deep, Error)) << "64 levels are within the limit: " << Error;
    // The full text has 64 + 64 = 128 characters. It is cut to 60, of which the last three are
    // dots.
    EXPECT_EQ(DescribeJsonValue(Deep).size(), 60u);
    nlohmann::json Long = nlohmann::json::array();
    for (int I = 0; I < 100000; ++I)
        Long.push_back(I);
    // The full dump serves as the reference: the description has to be its first 57 characters
    // plus the dots.
    EXPECT_EQ(DescribeJsonValue(Long), Long.dump().substr(0, 57) + "...");
    EXPECT_EQ(DescribeJsonValue(nlohmann::json::parse(R"({"a":[1,2.5,"x"],"b":null})")), R"({"a":[1,2.5,"x"],"b":null})");
    // A long key or string of multi-byte characters is cut inside a character without throwing.
    const std::string Wide = Repeat("\xc3\xa9", 100);
    // nlohmann/json throws when it dumps a string that is not valid UTF-8, so shortening a string
    // first and dumping the piece afterwards would fail here.
    EXPECT_NO_THROW(DescribeJsonValue(nlohmann::json{{Wide, Wide}}));
    EXPECT_NO_THROW(DescribeJsonValue(nlohmann::json(Wide), 61));
}

TEST_F(HostileContentTest, ConfigurationFilesAreRefusedNamingTheFile)
{
    struct FCase
    {
        bool bCollision;
        std::string Text;
        std::vector<std::string> Mentions;
    };
    // The "(file)" in the collision rows stands where a field name would be, since text that does
    // not parse has no field to blame. The second row is valid JSON of the wrong type, so it has
    // to name startMap and shorten the value.
    const FCase Cases[] = {
        {false, "{\"startMap\": " + Repeat("[", 100000) + Repeat("]", 100000) + "}", {"Game.json", "nested deeper"}},
        {false, "{\"startMap\": [" + Repeat("1,", 100000) + "1]}", {"Game.json", "field 'startMap'", "..."}},
        {false, "{\"startMap\": 1e400}", {"Game.json", "number overflow"}},
        {true, "", {"Collision.json", "(file)", "not valid JSON"}},
        {true, "{\"channels\": [ { \"name\": \"Floor\"", {"Collision.json", "(file)", "not valid JSON"}},
        {true, "{\"channels\": " + Repeat("[", 100000), {"Collision.json", "nested deeper"}},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        if (Case.bCollision)
        {
            FCollisionConfig Out;
            EXPECT_FALSE(FCollisionConfig::Parse(Case.Text, "Config/Collision.json", Out, Error));
        }
        else
        {
            FGameConfig Out;
            EXPECT_FALSE(FGameConfig::Parse(Case.Text, "Config/Game.json", Out, Error));
        }
        ExpectMentions(Error, Case.Mentions, Case.Text.substr(0, 40));
        // Shows that a huge value is not copied into the message: the text of the second row alone
        // has more than 200,000 characters.
        EXPECT_LT(Error.size(), 300u);
    }
}

TEST_F(HostileContentTest, LevelValuesOutsideTheirLimitsAreRefusedBeforeAnythingIsMade)
{
    struct FCase
    {
        std::string Map;
        std::vector<std::string> Mentions;
    };
    // 1e400 is already refused as JSON, while 1e39 fits a double but not a float, whose largest
    // value is about 3.4e38, so that row has to name the actor and field. 3e38 does fit a float
    // and is refused by the property's own limit. The row with 64 orbits and 360 slices names the
    // actor but no property, because a total is too large there. Bodies(9, false) fails at index
    // 8, the ninth body in the slot.
    const FCase Cases[] = {
        {R"({ "actors": [ { "name": "A", "class": "Actor", "location": [1e400, 0, 0] } ] })", {"Maps/Bad.json", "number overflow"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor", "location": [1e39, 0, 0] } ] })", {"Maps/Bad.json", "actor 'A'", "'location'", "1e+39"}},
        {R"({ "actors": [ { "name": "A", "class": "Actor", "scale": [1, 1e5, 1] } ] })", {"actor 'A'", "'scale'"}},
        {R"({ "actors": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}", {"Maps/Bad.json", "nested deeper"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 100000)"), {"Maps/Bad.json", "actor 'Sun'", "property 'SliceAmount'", "100000"}},
        {BoardMap(R"("OrbitAmount": 10000, "SliceAmount": 8)"), {"property 'OrbitAmount'", "10000"}},
        {BoardMap(R"("OrbitAmount": -1, "SliceAmount": 8)"), {"property 'OrbitAmount'", "-1"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbitMargin": 3e38)"), {"property 'OrbitMargin'", "3e+38"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbitMargin": 1e6)"), {"property 'OrbitMargin'"}},
        {BoardMap(R"("OrbitAmount": 64, "SliceAmount": 360, "OrbitMargin": 100000)"), {"actor 'Sun'", "more than the 50000"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbiterData": [ { "Class": "/Game/Blueprints/MagnetZone.MagnetZone_C",
            "OrbitIndex": 0, "SliceIndex": 1, "PartnerSliceIndex": 2147483647 } ])"), {"property 'OrbiterData[0].PartnerSliceIndex'", "2147483647"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbiterData": )" + Bodies(9, false)), {"property 'OrbiterData[8]'", "8 bodies in one slot"}},
        {BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbiterData": )" + Bodies(10001, true)), {"property 'OrbiterData'", "10001"}},
        {R"({ "actors": [)" + Repeat(R"({"name": "A", "class": "Actor"},)", 10000) + R"({"name": "B", "class": "Actor"}] })", {"10001 actors"}},
    };
    for (const FCase& Case : Cases)
    {
        std::string Error;
        UWorld* World = FMapLoader::LoadMapFromText(Case.Map, "Maps/Bad.json", "Level1", Config, Error);
        EXPECT_EQ(World, nullptr) << Case.Map.substr(0, 120);
        // Reached only after the expectation above has failed. It keeps the unwanted world from
        // staying around for the remaining rows.
        if (World)
            UWorld::DestroyWorld(World);
        ExpectMentions(Error, Case.Mentions, Case.Map.substr(0, 120));
    }
}

TEST_F(HostileContentTest, ValuesInsideTheLimitsStillLoadAndTheQuirksStay)
{
    // Negative slot indices and entries naming no body are quirks levels keep; the largest board
    // within the budget and 4,000 bodies in their own slots load (in linear time: this is quick).
    const std::string Maps[] = {
        BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbiterData": [ { "Class": null, "OrbitIndex": -1, "SliceIndex": -3 },
            { "Class": "/Game/Blueprints/MagnetZone.MagnetZone_C", "OrbitIndex": 0, "SliceIndex": 7, "PartnerSliceIndex": 100000 } ])"),
        BoardMap(R"("OrbitAmount": 24, "SliceAmount": 96, "OrbitMargin": 250)"),
        BoardMap(R"("OrbitAmount": 64, "SliceAmount": 64, "OrbitMargin": 100, "OrbiterData": )" + Bodies(4000, true)),
        BoardMap(R"("OrbitAmount": 2, "SliceAmount": 8, "OrbiterData": )" + Bodies(8, false)),
    };
    // These maps are the counterpart of the refused ones. Bodies(8, false) sits exactly on the
    // limit of eight per slot, and the last of the 4,000 bodies has index 3999, which is orbit 62,
    // slice 31, inside the 64 by 64 board.
    for (const std::string& Map : Maps)
    {
        std::string Error;
        UWorld* World = FMapLoader::LoadMapFromText(Map, "Maps/Good.json", "Level1", Config, Error);
        EXPECT_NE(World, nullptr) << Error;
        if (World)
        {
            // Loading alone would not show that accepted values work. Play has to begin before the
            // tick, so that one frame runs with them.
            StartWorld(World);
            World->Tick(1.f / 60.f);
            UWorld::DestroyWorld(World);
        }
    }
}

TEST_F(HostileContentTest, RecipesThatAskForTooMuchAreRefusedAtTheRead)
{
    struct FCase
    {
        std::string Recipe;
        std::vector<std::string> Mentions;
    };
    // One frame has 4096 * 4096 = 16777216 pixels. The error is expected at the second frame, so
    // the budget is counted over the whole flipbook and not for each picture.
    const std::string Frame = R"({"width": 4096, "height": 4096})";
    // Some rows pass the limits on single values and fail on their sum. The 2000 circles are far
    // below the 10001 entries refused further down, yet each covers the whole 1024 by 1024
    // picture, about 2.1 billion pixels together. For the sound, 600 seconds at 96000 samples make
    // 57,600,000 samples for one tone, and the ten voices list 9 * 5 + 1 = 46 tones.
    const FCase Cases[] = {
        {R"({"class": "PaperFlipbook", "frames": [)" + Frame + "," + Frame + "]}", {"Textures/Bad.json", "frames[1].width", "16777216 pixels"}},
        {R"({"class": "Texture2D", "width": 1024, "height": 1024, "shapes": [)"
                + Repeat(R"({"kind": "circle", "center": [0, 0], "radius": 1e5},)", 1999) + R"({"kind": "circle", "radius": 1e5}]})",
            {"Textures/Bad.json", "field \"shapes\"", "drawing work"}},
        {R"({"class": "Texture2D", "width": 8, "height": 8, "shapes": [{"kind": "circle", "center": [1e39, 0], "radius": 2}]})",
            {"center", "not a point"}},
        {R"({"class": "Texture2D", "width": 256, "height": 256, "shapes": [{"kind": "ellipse", "radii": [80, 9677777777777777777777777777]}]})",
            {"shapes[0].radii", "above the limit"}},
        {R"({"class": "Texture2D", "width": 8, "height": 8, "shapes": [)" + Repeat(R"({"kind": "circle", "radius": 1},)", 10000)
                + R"({"kind": "circle", "radius": 1}]})",
            {"field \"shapes\"", "10001 entries"}},
        {R"({"class": "SoundWave", "voices": [{"notes": [[1e39, 1, 60]]}]})", {"voices[0].notes[0]", "not a note"}},
        {R"({"class": "SoundWave", "duration": 600, "sampleRate": 96000, "voices": [)"
                + Repeat(R"({"notes": [[0, 1000, [60, 62, 64, 65, 67]]]},)", 9) + R"({"notes": [[0, 1000, 60]]}]})",
            {"field \"voices\"", "sound samples"}},
    };
    for (const FCase& Case : Cases)
    {
        nlohmann::json Json;
        std::string Error;
        // The text has to parse, or the row would test the JSON limits instead of those of the
        // recipe.
        ASSERT_TRUE(ParseJsonText(Case.Recipe, Json, Error)) << Error;
        // Collects the first error while an asset reads its fields. LoadRecipe is called for its
        // effect alone, and the outcome is read from Ok and GetError.
        FAssetRecipe Recipe("Textures/Bad.json", Json, "/Game/Textures/Bad");
        const std::string Class = Recipe.String("class");
        UObject* Asset = nullptr;
        if (Class == "PaperFlipbook")
        {
            auto* Flipbook = NewObject<UPaperFlipbook>(nullptr, UPaperFlipbook::StaticClass(), "HostileFlipbook");
            Flipbook->LoadRecipe(Recipe);
            // Frames read before the refusal are texture objects of their own. They are destroyed
            // first, while the flipbook that lists them still exists.
            for (UTexture2D* F : Flipbook->Frames)
                DestroyObject(F);
            Asset = Flipbook;
        }
        else if (Class == "Texture2D")
        {
            Asset = NewObject<UTexture2D>(nullptr, UTexture2D::StaticClass(), "HostileTexture");
            Cast<UTexture2D>(Asset)->LoadRecipe(Recipe);
        }
        else
        {
            Asset = NewObject<USoundWave>(nullptr, USoundWave::StaticClass(), "HostileSound");
            Cast<USoundWave>(Asset)->LoadRecipe(Recipe);
        }
        // The outcome lives in Recipe and not in the asset, so the asset can go before the checks
        // and is cleaned up even when they fail.
        DestroyObject(Asset);
        EXPECT_FALSE(Recipe.Ok()) << Case.Recipe.substr(0, 80);
        ExpectMentions(Recipe.GetError(), Case.Mentions, Case.Recipe.substr(0, 80));
    }
}

// Shapes centred far outside the picture are accepted and drawn as far as they reach into it; their
// bounds once overflowed the pixel arithmetic (found by the recipe fuzzer, with an ellipse radius of
// 1e28, which the recipe table above now refuses).
TEST_F(HostileContentTest, ShapesReachingFarOutsideThePictureAreDrawnWhereTheyCoverIt)
{
    struct FCase
    {
        std::string Shape;
        bool bCoversTheMiddle;
    };
    // The first three shapes lie about 1e28 pixels away, and even a radius of 100000 does not
    // bring them near the 8 by 8 picture. The last circle is centred in the picture and covers all
    // of it.
    const FCase Cases[] = {
        {R"({"kind": "circle", "center": [-1e28, 4], "radius": 2})", false},
        {R"({"kind": "circle", "center": [4, 1e28], "radius": 2})", false},
        {R"({"kind": "ellipse", "center": [4, -1e28], "radii": [100000, 100000]})", false},
        {R"({"kind": "circle", "center": [4, 4], "radius": 100000})", true},
    };
    for (const FCase& Case : Cases)
    {
        nlohmann::json Json;
        std::string Error;
        ASSERT_TRUE(ParseJsonText(R"({"class": "Texture2D", "width": 8, "height": 8, "shapes": [)" + Case.Shape + "]}", Json, Error))
            << Error;
        FAssetRecipe Recipe("Textures/Far.json", Json, "/Game/Textures/Far");
        auto* Texture = NewObject<UTexture2D>(nullptr, UTexture2D::StaticClass(), "FarTexture");
        Texture->LoadRecipe(Recipe);
        // LoadRecipe only reads the description and MakeContent fills Pixels from it, so the order
        // is fixed. The count below is 8 * 8 = 64, checked with ASSERT because GetPixel needs
        // those pixels.
        Texture->MakeContent();
        EXPECT_TRUE(Recipe.Ok()) << Case.Shape << ": " << Recipe.GetError();
        ASSERT_EQ(Texture->Pixels.Num(), 64) << Case.Shape;
        // Counts the pixel as covered when its alpha is above 128, about half of the full 255.
        EXPECT_EQ(Texture->GetPixel(4, 4).A > 128, Case.bCoversTheMiddle) << Case.Shape;
        DestroyObject(Texture);
    }
}

TEST(HostileFilesTest, SpecialFilesAreRefusedUnreadAndFailedWritesAreErrors)
{
    FTestDirectory Dir;
    const std::string Fifo = Dir.Path("fifo");
    // Opening a FIFO for reading normally blocks until a writer appears, so code that opened the
    // path before checking its type would hang here.
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const std::string Big = Dir.Path("big.txt");
    {
        // Writes 17 * 1024 lines of 1024 bytes, 17 MiB in all. The enclosing block closes the
        // stream, so the whole file is on disk before it is read.
        std::ofstream Out(Big);
        Out << Repeat(std::string(1023, '#') + "\n", 17 * 1024);
    }
    struct FCase
    {
        std::string Path;
        std::string Mention;
    };
    // /dev/zero never reaches an end, so it has to be turned away by its type and not by counting
    // the bytes read.
    const FCase Reads[] = {{"/dev/zero", "not a regular file"}, {Dir.Root().string(), "is a directory"}, {Fifo, "not a regular file"},
        {Dir.Path("missing.txt"), "cannot be read"}, {Big, "more than"}};
    for (const FCase& Case : Reads)
    {
        FInputScript Script;
        std::string Error;
        EXPECT_FALSE(Script.LoadFile(Case.Path, Error)) << Case.Path;
        ExpectMentions(Error, {Case.Path, "input script", Case.Mention}, Case.Path);
    }
    // Linux lets /dev/full be opened and fails only the write. The expected message is about the
    // type of file, so the refusal comes before anything is written.
    const FCase Writes[] = {{"/dev/full", "not a regular file"}, {Dir.Root().string(), "is a directory"}, {Fifo, "not a regular file"}};
    for (const FCase& Case : Writes)
    {
        std::string Error;
        EXPECT_FALSE(WriteStateDump(Case.Path, nlohmann::json::object(), Error));
        ExpectMentions(Error, {Case.Path, Case.Mention}, "dump " + Case.Path);
        // The smallest complete picture, one pixel of four bytes, so a failure can only come from
        // the path.
        FImageRgba8 Image;
        Image.Width = Image.Height = 1;
        Image.Pixels.assign(4, 255);
        // Removes the message of the state dump, which names the same path and would satisfy the
        // next check even if SavePngFile reported nothing.
        Error.clear();
        EXPECT_FALSE(SavePngFile(Case.Path, Image, Error));
        ExpectMentions(Error, {Case.Path, Case.Mention}, "screenshot " + Case.Path);
        FLog Log;
        EXPECT_FALSE(Log.OpenFile(Case.Path)) << Case.Path;
    }
    std::string Error;
    // The control case: the same writer succeeds on an ordinary path in the same folder.
    EXPECT_TRUE(WriteStateDump(Dir.Path("dump.json"), nlohmann::json::object(), Error)) << Error;
}

TEST(HostileRunTest, TheMessageHistoryStaysBounded)
{
    FScopedEngineServices Services;
    // 2500 messages less the 1500 dropped leave 1000. The oldest go first, so the kept ones run
    // from 1500 to 2499.
    for (int I = 0; I < 2500; ++I)
        ScriptMessages().Warning("warning " + std::to_string(I));
    EXPECT_EQ(ScriptMessages().All().size(), FScriptMessages::MaxKept);
    EXPECT_EQ(ScriptMessages().GetNumDropped(), 1500);
    EXPECT_EQ(ScriptMessages().All().back().Text, "warning 2499");
    EXPECT_EQ(ScriptMessages().All().front().Text, "warning 1500");
}

TEST(HostileRunTest, TheExecutableRefusesEachClassWithOneLineAndAnExitCode)
{
    FTestDirectory Dir;
    struct FCase
    {
        // Text matters only when Replace names a file; the rows without one run on unchanged
        // content and fail because of their arguments.
        std::string Args, Replace, Text;
        int Exit;
        std::vector<std::string> Mentions;
    };
    const std::string Board = R"({ "actors": [ { "name": "Sun", "class": "/Game/Blueprints/Sun.Sun_C", "possessedBy": 0,
        "properties": { "OrbitAmount": 2, "SliceAmount": 100000 } } ] })";
    // These rows repeat some refusals from the tests above through the real program, to check the
    // exit code and what reaches the user. A configuration without the needed channels is
    // well-formed, yet the program refuses to start without OrbitCollision and Floor. The last row
    // is the control: unchanged content has to run and exit with 0, or the failures above would
    // prove little.
    const FCase Cases[] = {
        {"", "Config/Collision.json", "", 1, {"Collision.json", "(file)", "not valid JSON"}},
        {"", "Config/Collision.json", R"({"channels": []})", 1, {"Collision.json", "channels", "OrbitCollision"}},
        {"--level Level1", "Config/Collision.json", R"({"channels": [{"name": "OrbitCollision", "slot": "GameTraceChannel2"}]})", 1,
            {"Collision.json", "channels", "\"Floor\""}},
        {"", "Config/Game.json", Repeat("[", 100000), 1, {"Game.json", "nested deeper"}},
        {"--level Level1", "Maps/Level1.json", Board, 1, {"Level1.json", "property 'SliceAmount'", "100000"}},
        {"--level Level1 --input /dev/zero", "", "", 1, {"/dev/zero", "input script"}},
        {"--level Level1 --log /dev/full", "", "", 1, {"/dev/full", "log file"}},
        {"--level Level1 --dump-state /dev/full", "", "", 1, {"/dev/full", "state dump"}},
        {"--level Level1 --offscreen --screenshot " + Dir.Root().string(), "", "", 1, {Dir.Root().string(), "directory"}},
        {"--level Level1", "Assets/Game/Textures/mouth_idle.json",
            R"({"class": "PaperFlipbook", "frames": [{"width": 4096, "height": 4096}, {"width": 4096, "height": 4096}]})", 1,
            {"mouth_idle.json", "frames[1].width", "pixels"}},
        {"--level Level1", "", "", 0, {}},
    };
    for (const FCase& Case : Cases)
    {
        const FRun Run = RunGame(Dir, Case.Args, Case.Replace, Case.Text);
        EXPECT_EQ(Run.Exit, Case.Exit) << Case.Args << " " << Case.Replace << ": " << Run.Stderr;
        if (Case.Exit == 0)
            continue;
        // Other output may come before the refusal, so the text is taken from the last occurrence
        // of the program's prefix and then cut at the end of that line. Without the prefix the
        // search starts at the beginning, and the expected mentions decide.
        const std::string Last = Run.Stderr.substr(Run.Stderr.rfind("Solvanta: ") == std::string::npos ? 0 : Run.Stderr.rfind("Solvanta: "));
        ExpectMentions(Last.substr(0, Last.find('\n')), Case.Mentions, Case.Args + " " + Case.Replace);
    }
}
