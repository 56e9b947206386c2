// The content cache gives back exactly what generating the content gives, makes a damaged entry
// afresh, a load inside an on-demand scope leaves the content until it is first used, and the
// directory is held to its budget.
#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/ContentCache.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/Messages.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TestDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

// The text "0.5, 1]" occurs once, in the background's blue, which lets a test below swap it for
// another recipe. Width times height gives 24 * 16 = 384 pixels.
constexpr const char* TextureJson = R"({"class": "Texture2D", "width": 24, "height": 16, "background": [0, 0, 0.5, 1],
    "shapes": [{"kind": "ellipse", "center": [12, 8], "radii": [7, 5], "color": [1, 0.5, 0, 1]}]})";
constexpr const char* SoundJson = R"({"class": "SoundWave", "duration": 0.05, "tempo": 120,
    "voices": [{"waveform": "triangle", "notes": [[0, 0.05, "A4"]]}]})";

// Takes an asset through two steps: LoadRecipe reads the parsed fields, then MakeContent fills the
// pixels or samples. Count gives each asset of a type its own name, so a second call with the same
// JSON makes a second object. A recipe that fails to load is reported, but the function goes on.
template <class T>
T* MakeAsset(const char* Json)
{
    const nlohmann::json Recipe = nlohmann::json::parse(Json);
    FAssetRecipe Reader("test.json", Recipe, "/Game/Tests/Cached");
    static int32 Count = 0;
    T* Asset = NewObject<T>(nullptr, T::StaticClass(), FName("Cached" + std::to_string(Count++)), RF_Public);
    EXPECT_TRUE(Asset->LoadRecipe(Reader)) << Reader.GetError();
    Asset->MakeContent();
    return Asset;
}

// A directory that does not exist yet counts as having no entries; without the exists check,
// directory_iterator would throw. The order is unspecified, so callers use the count, or front()
// when one file is expected.
std::vector<fs::path> Entries(const fs::path& Dir)
{
    std::vector<fs::path> Files;
    if (fs::exists(Dir))
        for (const fs::directory_entry& Entry : fs::directory_iterator(Dir))
            Files.push_back(Entry.path());
    return Files;
}

std::string ReadBytes(const fs::path& File)
{
    std::ifstream Stream(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

// Members are built in declaration order: Cache takes its value from CachePath, which is made from
// Scratch, so this order must hold. Destruction runs the other way, and Cache goes before the
// string and the directory it refers to.
class ContentCacheTest : public testing::Test
{
protected:
    FScopedEngineServices Services;
    FTestDirectory Scratch;
    const std::string CachePath = Scratch.Path("cache");
    const FScopedEnv Cache{"SOLVANTA_CACHE_DIR", CachePath.c_str()};
};

TEST_F(ContentCacheTest, TheCacheGivesTheTextureAndSoundThatGeneratingThemGives)
{
    const UTexture2D* Fresh = MakeAsset<UTexture2D>(TextureJson);
    const USoundWave* FreshSound = MakeAsset<USoundWave>(SoundJson);
    ASSERT_EQ(Entries(Scratch.Path("cache")).size(), 2u) << "one entry each";
    ASSERT_EQ(Fresh->Pixels.size(), 24u * 16u);
    ASSERT_FALSE(FreshSound->PCM.IsEmpty());

    // These are new objects under new names but from the same two recipes, so an unchanged entry
    // count shows that an entry does not depend on the object's name.
    const UTexture2D* Cached = MakeAsset<UTexture2D>(TextureJson);
    const USoundWave* CachedSound = MakeAsset<USoundWave>(SoundJson);
    EXPECT_EQ(Cached->Pixels, Fresh->Pixels);
    EXPECT_EQ(CachedSound->PCM, FreshSound->PCM);
    EXPECT_EQ(Entries(Scratch.Path("cache")).size(), 2u) << "read, not written again";

    // Seven characters, "0.5, 1]", become "0.2, 1]", which changes just the background's blue.
    const std::string Other = std::string(TextureJson).replace(std::string(TextureJson).find("0.5, 1]"), 7, "0.2, 1]");
    const UTexture2D* Different = MakeAsset<UTexture2D>(Other.c_str());
    EXPECT_NE(Different->Pixels, Fresh->Pixels) << "another recipe is another entry";
    EXPECT_EQ(Entries(Scratch.Path("cache")).size(), 3u);
}

TEST_F(ContentCacheTest, ADamagedEntryIsMadeAfreshAndWrittenAgain)
{
    const UTexture2D* Fresh = MakeAsset<UTexture2D>(TextureJson);
    ASSERT_EQ(Entries(Scratch.Path("cache")).size(), 1u);
    const fs::path Entry = Entries(Scratch.Path("cache")).front();
    const std::string Good = ReadBytes(Entry);

    // Each damage is a function from the good bytes to bad ones. The changed byte is the 40th from
    // the end, so the entry must be at least 40 bytes long; XOR with a non-zero value is sure to
    // alter it.
    const std::pair<const char*, std::function<std::string(std::string)>> Damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string Bytes) { return Bytes.substr(0, Bytes.size() / 2); }},
        {"a pixel changed", [](std::string Bytes) { Bytes[Bytes.size() - 40] ^= 0x5a; return Bytes; }},
        {"a byte more", [](std::string Bytes) { return Bytes + "x"; }},
        {"not an entry", [](std::string) { return std::string("GIF89a, or anything else at all"); }},
    };
    for (const auto& [Name, Damage] : Damages)
    {
        SCOPED_TRACE(Name);
        // Damage starts from Good on each pass, so the cases do not add up. The stream is a
        // temporary that closes at the end of the statement, so the bytes are written out before
        // MakeAsset looks for the entry.
        std::ofstream(Entry, std::ios::binary | std::ios::trunc) << Damage(Good);
        const UTexture2D* Again = MakeAsset<UTexture2D>(TextureJson);
        EXPECT_EQ(Again->Pixels, Fresh->Pixels);
        EXPECT_EQ(ReadBytes(Entry), Good) << "the entry is whole again";
    }
}

TEST_F(ContentCacheTest, InsideAnOnDemandScopeContentWaitsForItsFirstUseAndALoadOutsideMakesIt)
{
    FTestDirectory Content;
    const FScopedEnv ContentDir("SOLVANTA_CONTENT_DIR", Content.Root().c_str());
    const std::string Package = "/Game/Tests/OnDemand" + std::to_string(getpid());
    fs::create_directories(Content.Root() / "Assets/Game/Tests");
    std::ofstream(Content.Path("Assets" + Package + ".json")) << TextureJson;
    {
        FAssetRegistry::FContentOnDemandScope OnDemand;
        const UTexture2D* Texture = LoadAsset<UTexture2D>(Package);
        ASSERT_NE(Texture, nullptr);
        EXPECT_EQ(Texture->Width, 24) << "the size is known at once";
        EXPECT_TRUE(Texture->Pixels.IsEmpty()) << "the pixels wait";
        EXPECT_TRUE(Entries(Scratch.Path("cache")).empty());
    }
    // The same package is asked for again after OnDemand has ended, so this load must deliver the
    // pixels that the first one left out.
    const UTexture2D* Texture = LoadAsset<UTexture2D>(Package);
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->Pixels.size(), 24u * 16u) << "a load outside every scope gives a whole asset";
}
} // namespace

namespace
{
TEST(ContentCacheTrim, TheLeastRecentlyUsedEntriesGoOnlyWhenTheDirectoryIsOverItsBudget)
{
    const FTestDirectory Dir;
    // Writes a 100-byte file last modified Age hours ago; the modification time stands for the
    // last use.
    const auto Write = [&](const std::string& Name, int Age) {
        std::ofstream(Dir.Path(Name), std::ios::binary) << std::string(100, 'x');
        fs::last_write_time(Dir.Path(Name), fs::file_time_type::clock::now() - std::chrono::hours(Age));
    };
    Write("a.bin", 4);
    Write("b.bin.Xq3Zp1", 3); // a write that never finished
    Write("c.bin", 2);
    Write("d.bin", 1);
    std::ofstream(Dir.Path("notes.txt")) << std::string(1000, 'n'); // not the cache's: never counted or removed

    FContentCache::Trim(Dir.Root().string(), 400);
    for (const char* Name : {"a.bin", "b.bin.Xq3Zp1", "c.bin", "d.bin", "notes.txt"})
        EXPECT_TRUE(fs::exists(Dir.Path(Name))) << Name << ": 400 bytes of entries fit a budget of 400";

    // 400 bytes exceed 300, so trimming aims for 225. Without a.bin 300 bytes remain, still too
    // many; without b.bin.Xq3Zp1 200 remain, and c.bin and d.bin stay.
    FContentCache::Trim(Dir.Root().string(), 300);
    EXPECT_FALSE(fs::exists(Dir.Path("a.bin"))) << "the oldest entry goes first";
    EXPECT_FALSE(fs::exists(Dir.Path("b.bin.Xq3Zp1"))) << "down to three quarters of the budget";
    EXPECT_TRUE(fs::exists(Dir.Path("c.bin")));
    EXPECT_TRUE(fs::exists(Dir.Path("d.bin")));
    EXPECT_TRUE(fs::exists(Dir.Path("notes.txt")));
}
} // namespace
