// How much of the screen each kind of body takes at the default view, so that a later change of
// its assets cannot make it vanish again. The real executable draws, offscreen at 1280 x 720, a
// 4-ring, 12-slice board with one body, after the camera has settled; the picture is compared
// with the same board drawn without the body, counting the pixels where any channel differs by
// more than 48 of 255. The maps are written into the test's own content folder, beside the
// shipped configuration and assets.
#include "Engine/Platform/ImageFile.h"
#include "Tests/Support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr int32 SettledFrame = 300; // the camera's zoom has eased in from the opening swing
constexpr int32 ClearDifference = 48;

struct FBodyCase
{
    const char* Map;
    const char* Body;  // the body's entry in the sun's list, or empty for the bare board
    int32 MinPixels;
};

void WriteBoardMap(const std::filesystem::path& MapsDir, const FBodyCase& Case)
{
    std::ofstream(MapsDir / (std::string(Case.Map) + ".json"))
        << R"({ "worldSettings": { "gameMode": "/Game/Blueprints/SolvantaGameMode.SolvantaGameMode_C" },
  "actors": [ { "name": "Sun", "class": "/Game/Blueprints/Sun.Sun_C", "location": [0, 0, 0], "possessedBy": 0,
    "properties": { "OrbitAmount": 4, "SliceAmount": 12, "OrbitMargin": 200, "OrbiterData": [ )"
        << Case.Body << " ] } } ] }\n";
}

// Draws Map offscreen from the test's content folder into Picture.
GameRun::FProcessResult DrawMap(const FTestDirectory& Dir, const std::string& Map, const std::string& Picture)
{
    GameRun::FProcess Process;
    Process.Arguments = {"--offscreen", "--resolution", "1280x720", "--fixed-dt", GameRun::FixedStepArgument(), "--seed", "11",
        "--level", Map, "--screenshot", Picture};
    Process.Frames = SettledFrame;
    Process.ContentDir = Dir.Path("Content");
    return GameRun::Run(Dir, Process);
}

int32 ClearlyDifferentPixels(const FImageRgba8& A, const FImageRgba8& B)
{
    int32 Count = 0;
    for (int32 Y = 0; Y < A.Height; ++Y)
        for (int32 X = 0; X < A.Width; ++X)
        {
            const uint8* P = A.At(X, Y);
            const uint8* Q = B.At(X, Y);
            bool bDiffers = false;
            for (int32 Channel = 0; Channel < 3; ++Channel)
                bDiffers |= std::abs(P[Channel] - Q[Channel]) > ClearDifference;
            Count += bDiffers ? 1 : 0;
        }
    return Count;
}

TEST(BodyFootprintTest, EveryKindOfBodyIsClearlyVisibleAtTheDefaultView)
{
    const FBodyCase Empty{"FootprintEmpty", "", 0};
    const FBodyCase Cases[] = {
        {"FootprintPlanet", R"({"Class": "/Game/Blueprints/SpuckPlanet.SpuckPlanet_C", "OrbitIndex": 2, "SliceIndex": 2})", 300},
        {"FootprintAsteroid", R"({"Class": "/Game/Blueprints/Asteroid.Asteroid_C", "OrbitIndex": 2, "SliceIndex": 2})", 300},
        {"FootprintMagnetZone",
            R"({"Class": "/Game/Blueprints/MagnetZone.MagnetZone_C", "OrbitIndex": 2, "SliceIndex": 2, "PartnerSliceIndex": 2})", 300},
        {"FootprintWormhole", R"({"Class": "/Game/Blueprints/Wormhole.Wormhole_C", "OrbitIndex": 2, "SliceIndex": 2})", 300},
    };

    const FTestDirectory Dir;
    const std::filesystem::path Content = Dir.Root() / "Content";
    std::filesystem::create_directories(Content / "Maps");
    std::filesystem::create_directory_symlink(SOLVANTA_CONTENT_DIR "/Config", Content / "Config");
    std::filesystem::create_directory_symlink(SOLVANTA_CONTENT_DIR "/Assets", Content / "Assets");

    auto Draw = [&](const FBodyCase& Case, FImageRgba8& Image) {
        WriteBoardMap(Content / "Maps", Case);
        const std::string Picture = Dir.Path(std::string(Case.Map) + ".png");
        const GameRun::FProcessResult Run = DrawMap(Dir, Case.Map, Picture);
        ASSERT_EQ(Run.ExitCode, 0) << Run.Describe();
        std::string Error;
        ASSERT_TRUE(LoadPngFile(Picture, Image, Error)) << Error;
        ASSERT_EQ(Image.Width, 1280);
        ASSERT_EQ(Image.Height, 720);
    };

    FImageRgba8 Board;
    Draw(Empty, Board);
    if (HasFatalFailure())
        return;
    for (const FBodyCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Map);
        FImageRgba8 WithBody;
        Draw(Case, WithBody);
        if (HasFatalFailure())
            return;
        const int32 Pixels = ClearlyDifferentPixels(Board, WithBody);
        EXPECT_GE(Pixels, Case.MinPixels) << "the body changes " << Pixels << " pixels clearly";
        RecordProperty(Case.Map, Pixels);
    }
}
} // namespace
