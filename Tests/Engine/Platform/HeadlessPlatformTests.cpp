/*
 * Checks what a platform without a screen or sound still owes its callers. Each test creates its
 * own platform through CreatePlatform, so no state passes between them. Drawing and playing are
 * accepted without effect, while viewport size, text measurement and resource handles must still
 * give usable answers. Requests that cannot be met, a screenshot or a bad resolution, must fail
 * with an error text that tells the user what to do instead.
 */
#include "Engine/Platform/Platform.h"
#include "Tests/Support/TestDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::unique_ptr<IPlatform> MakeHeadless(int32 Width = 640, int32 Height = 360)
{
    FPlatformConfig Config;
    Config.Mode = EPlatformMode::Headless;
    Config.Width = Width;
    Config.Height = Height;
    std::string Error;
    auto Platform = CreatePlatform(Config, Error);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(Platform) << Error;
    return Platform;
}
}

TEST(PlatformHeadless, HasTheConfiguredViewportAndDrawsNothing)
{
    auto Platform = MakeHeadless(640, 360);
    EXPECT_EQ(Platform->GetMode(), EPlatformMode::Headless);
    EXPECT_FALSE(Platform->CanDraw());
    EXPECT_EQ(Platform->GetViewportSize(), (FPlatformSize{640, 360})) << "projection and widget layout need the size even headless";

    // The triangle goes out with an empty index list and no texture; the frame calls must simply
    // accept it.
    const FPlatformVertex Triangle[3] = {{{0, 0}, {255, 0, 0, 255}, {}}, {{10, 0}, {255, 0, 0, 255}, {}}, {{0, 10}, {255, 0, 0, 255}, {}}};
    Platform->BeginFrame(FLinearColor::Black);
    Platform->DrawTriangles(Triangle, {}, {}, EPlatformBlend::Alpha);
    Platform->DrawText({}, "Pressed", {0, 0});
    Platform->Present();
    std::vector<FPlatformEvent> Events;
    Platform->PollEvents(Events);
    EXPECT_TRUE(Events.empty());
}

TEST(PlatformHeadless, RefusesScreenshotsNamingTheModeThatTakesThem)
{
    const FTestDirectory Dir;
    const std::string Path = Dir.Path("never-written.png");
    auto Platform = MakeHeadless();
    std::string Error;
    EXPECT_FALSE(Platform->SaveScreenshot(Path, Error));
    EXPECT_NE(Error.find("--offscreen"), std::string::npos) << Error;
    // The message has to carry both the mode to use and the path that was asked for.
    EXPECT_NE(Error.find(Path), std::string::npos) << Error;
    EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST(PlatformHeadless, TextSizesGrowWithLengthPointSizeAndOutline)
{
    auto Platform = MakeHeadless();
    FPlatformTextStyle Small;
    Small.Size = 20;
    // Copying Small leaves a single property different in each style, so a change in size can be
    // traced to it.
    FPlatformTextStyle Large = Small;
    Large.Size = 40;
    FPlatformTextStyle Outlined = Small;
    Outlined.OutlineSize = 6;

    const FVector2D Short = Platform->MeasureText(Small, "Start");
    EXPECT_GT(Short.X, 0.f);
    EXPECT_GT(Short.Y, 0.f);
    EXPECT_GT(Platform->MeasureText(Small, "Press Space to begin").X, Short.X);
    EXPECT_GT(Platform->MeasureText(Large, "Start").Y, Short.Y);
    EXPECT_FLOAT_EQ(Platform->MeasureText(Outlined, "Start").X, Short.X + 12.f) << "an outline adds its width on both sides";
}

TEST(PlatformHeadless, HandlesAreValidUntilDestroyedThenStale)
{
    auto Platform = MakeHeadless();
    // Four bytes for each of 2 x 2 pixels makes 16 bytes; the 4 x 4 request further down would
    // need 64.
    const std::vector<uint8> Pixels(2 * 2 * 4, 255);
    const FTextureHandle Texture = Platform->CreateTexture(2, 2, Pixels);
    ASSERT_TRUE(Texture.IsValid());
    EXPECT_TRUE(Platform->UpdateTexture(Texture, 2, 2, Pixels));
    Platform->DestroyTexture(Texture);
    EXPECT_FALSE(Platform->UpdateTexture(Texture, 2, 2, Pixels)) << "a destroyed texture's handle must read as stale";
    const FTextureHandle Reused = Platform->CreateTexture(2, 2, Pixels);
    // If the two handles were equal, a holder of the old one could overwrite the new texture.
    EXPECT_NE(Reused, Texture) << "a reused slot gets a new generation";

    EXPECT_FALSE(Platform->CreateTexture(4, 4, Pixels).IsValid()) << "too few bytes for the size";

    const std::vector<int16> Samples(100, 1000);
    const FSoundBufferHandle Buffer = Platform->CreateSoundBuffer(Samples, 1, 44100);
    ASSERT_TRUE(Buffer.IsValid());
    EXPECT_FALSE(Platform->HasAudioDevice());
    const FVoiceHandle Voice = Platform->PlaySound(Buffer, {});
    EXPECT_TRUE(Voice.IsValid()) << "playing without audio succeeds silently";
    // The handle is valid, yet the voice does not count as playing because there is no device to
    // play it.
    EXPECT_FALSE(Platform->IsVoicePlaying(Voice));
    Platform->StopAllSounds();
}

TEST(PlatformCreate, RefusesANonPositiveResolution)
{
    // One bad dimension is enough to refuse. Neither pair would itself print as 1280x720, so
    // finding that text proves the error offers an example.
    for (const auto& [Width, Height] : {std::pair{0, 720}, std::pair{1280, -1}})
    {
        FPlatformConfig Config;
        Config.Mode = EPlatformMode::Headless;
        Config.Width = Width;
        Config.Height = Height;
        std::string Error;
        EXPECT_FALSE(CreatePlatform(Config, Error));
        EXPECT_NE(Error.find("1280x720"), std::string::npos) << "the error shows an accepted form: " << Error;
    }
}
