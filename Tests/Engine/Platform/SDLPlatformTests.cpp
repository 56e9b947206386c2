// The SDL backend, offscreen: what is drawn is read back and checked at known places. SDL is
// included here only to push synthetic input through the backend's event translation.
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/Platform.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TestDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{
// Audio is off unless a test asks for it, so the drawing and input tests do not depend on a sound
// device.
std::unique_ptr<IPlatform> MakeOffscreen(int32 Width, int32 Height, bool bAudio = false)
{
    FPlatformConfig Config;
    Config.Mode = EPlatformMode::Offscreen;
    Config.Width = Width;
    Config.Height = Height;
    Config.bAudio = bAudio;
    std::string Error;
    auto Platform = CreatePlatform(Config, Error);
    EXPECT_TRUE(Platform) << Error;
    return Platform;
}

void AddQuad(std::vector<FPlatformVertex>& Vertices, std::vector<int32>& Indices, float X0, float Y0, float X1, float Y1, FColor Color)
{
    // Taken before the corners are added, so indices point at this quad even when the list already
    // holds others: a second quad would start at 4.
    const int32 Base = static_cast<int32>(Vertices.size());
    Vertices.push_back({{X0, Y0}, Color, {0, 0}});
    Vertices.push_back({{X1, Y0}, Color, {1, 0}});
    Vertices.push_back({{X1, Y1}, Color, {1, 1}});
    Vertices.push_back({{X0, Y1}, Color, {0, 1}});
    // Two triangles share the diagonal from the first corner to the third.
    for (const int32 Corner : {0, 1, 2, 0, 2, 3})
    {
        Indices.push_back(Base + Corner);
    }
}

// A frame read back from the platform, stored row by row. In a frame 320 wide, pixel (20, 40) is
// element 40 * 320 + 20 = 12820. Coordinates passed in must lie inside Size.
struct FFrame
{
    std::vector<FColor> Pixels;
    FPlatformSize Size;
    FColor At(int32 X, int32 Y) const { return Pixels[static_cast<size_t>(Y) * Size.Width + X]; }
    // The right and bottom limits are exclusive. Test is a plain function pointer, so it takes
    // lambdas that capture nothing.
    bool AnyIn(int32 X0, int32 Y0, int32 X1, int32 Y1, bool (*Test)(FColor)) const
    {
        for (int32 Y = Y0; Y < Y1; ++Y)
            for (int32 X = X0; X < X1; ++X)
                if (Test(At(X, Y)))
                    return true;
        return false;
    }
};

// Red quad, an additive green quad over half of it, a blue texture, white text with a red outline.
void DrawTestScene(IPlatform& Platform)
{
    // The scene begins a frame but does not present it, which leaves callers free to read it back
    // or save it first.
    Platform.BeginFrame(FLinearColor::Black);
    std::vector<FPlatformVertex> Vertices;
    std::vector<int32> Indices;
    AddQuad(Vertices, Indices, 0, 0, 100, 80, {255, 0, 0, 255});
    Platform.DrawTriangles(Vertices, Indices, {}, EPlatformBlend::Alpha);
    // Both lists are cleared together, because AddQuad numbers its indices from the size of the
    // vertex list.
    Vertices.clear();
    Indices.clear();
    // Overlaps the red quad between X = 50 and 100. There the sum is yellow; from 100 to 150 the
    // green falls on black.
    AddQuad(Vertices, Indices, 50, 0, 150, 80, {0, 255, 0, 255});
    Platform.DrawTriangles(Vertices, Indices, {}, EPlatformBlend::Additive);

    const std::vector<uint8> Blue = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const FTextureHandle Texture = Platform.CreateTexture(2, 2, Blue);
    Vertices.clear();
    Indices.clear();
    // White vertices leave the texture's own colour unchanged.
    AddQuad(Vertices, Indices, 200, 0, 260, 60, {255, 255, 255, 255});
    Platform.DrawTriangles(Vertices, Indices, Texture, EPlatformBlend::Alpha);

    FPlatformTextStyle Style;
    Style.Size = 40;
    Style.OutlineSize = 3;
    Style.OutlineColor = {255, 0, 0, 255};
    // Starts at Y = 90, below the quads, which end at 80, so the text can be checked on its own.
    Platform.DrawText(Style, "Hi", {10, 90});
}
}

TEST(PlatformSDL, OffscreenDrawsTrianglesBlendsTexturesAndText)
{
    auto Platform = MakeOffscreen(320, 160);
    ASSERT_TRUE(Platform);
    EXPECT_TRUE(Platform->CanDraw());
    EXPECT_EQ(Platform->GetViewportSize(), (FPlatformSize{320, 160}));
    DrawTestScene(*Platform);

    FFrame Frame;
    std::string Error;
    // Read while the frame is still open; Present comes at the end of the test. The checks below
    // index into the pixels, so a failed read has to stop the test here.
    ASSERT_TRUE(Platform->ReadPixels(Frame.Pixels, Frame.Size, Error)) << Error;
    ASSERT_EQ(Frame.Size, (FPlatformSize{320, 160}));
    EXPECT_EQ(Frame.At(20, 40), (FColor{255, 0, 0, 255})) << "alpha-blended red quad";
    EXPECT_EQ(Frame.At(75, 40), (FColor{255, 255, 0, 255})) << "additive green adds to the red below";
    EXPECT_EQ(Frame.At(125, 40), (FColor{0, 255, 0, 255})) << "additive green over black";
    EXPECT_EQ(Frame.At(230, 30), (FColor{0, 0, 255, 255})) << "textured quad";
    EXPECT_EQ(Frame.At(300, 150), (FColor{0, 0, 0, 255})) << "clear colour where nothing is drawn";

    // Glyph shapes and smoothed edges depend on the font, so the test looks for some nearly pure
    // pixel in the area instead of naming one.
    EXPECT_TRUE(Frame.AnyIn(10, 90, 110, 150, [](FColor C) { return C.R > 220 && C.G > 220 && C.B > 220; })) << "white text fill";
    EXPECT_TRUE(Frame.AnyIn(10, 90, 110, 150, [](FColor C) { return C.R > 220 && C.G < 40 && C.B < 40; })) << "red outline";
    // This area lies right of the text and below all quads, so it must stay black.
    EXPECT_FALSE(Frame.AnyIn(150, 90, 320, 160, [](FColor C) { return C.R > 0 || C.G > 0 || C.B > 0; })) << "text stays where it was put";

    FPlatformTextStyle Style;
    Style.Size = 40;
    const FVector2D Measured = Platform->MeasureText(Style, "Hi");
    // Loose bounds, since exact widths depend on the font.
    EXPECT_GT(Measured.X, 20.f);
    EXPECT_LT(Measured.X, 100.f);
    EXPECT_GT(Measured.Y, 30.f);
    Platform->Present();
}

TEST(PlatformSDL, ScreenshotIsADecodablePngOfTheFrame)
{
    auto Platform = MakeOffscreen(320, 160);
    ASSERT_TRUE(Platform);
    DrawTestScene(*Platform);
    const FTestDirectory Dir;
    const std::string Path = Dir.Path("frame.png");
    // Removes any file already at this path, so the image decoded below can only come from this
    // call.
    std::filesystem::remove(Path);
    std::string Error;
    ASSERT_TRUE(Platform->SaveScreenshot(Path, Error)) << Error;
    Platform->Present();

    FImageRgba8 Image;
    ASSERT_TRUE(LoadPngFile(Path, Image, Error)) << Error;
    EXPECT_EQ(Image.Width, 320);
    EXPECT_EQ(Image.Height, 160);
    // Channels are in red, green, blue, alpha order. The points are ones the read-back test also
    // uses: the red quad and the blue texture.
    EXPECT_EQ(Image.At(20, 40)[0], 255);
    EXPECT_EQ(Image.At(20, 40)[1], 0);
    EXPECT_EQ(Image.At(230, 30)[2], 255);
}

TEST(PlatformSDL, ScreenshotToAnUnwritablePathSaysWhere)
{
    auto Platform = MakeOffscreen(64, 64);
    ASSERT_TRUE(Platform);
    Platform->BeginFrame(FLinearColor::Black);
    std::string Error;
    // The folder does not exist, so opening the file fails, and the error must repeat the full
    // path.
    EXPECT_FALSE(Platform->SaveScreenshot("/nonexistent-dir/shot.png", Error));
    EXPECT_NE(Error.find("/nonexistent-dir/shot.png"), std::string::npos) << Error;
}

TEST(PlatformSDL, TranslatesSDLInputIntoEngineEvents)
{
    auto Platform = MakeOffscreen(320, 160);
    ASSERT_TRUE(Platform);
    std::vector<FPlatformEvent> Events;
    Platform->PollEvents(Events); // drop what window creation queued
    Events.clear();

    SDL_Event Event{};
    auto PushKey = [&](Uint32 Type, SDL_Keycode Key) {
        // SDL_PushEvent copies the event, so one variable serves for all of them. It is zeroed
        // each time because SDL_Event is a union, and fields of the previous kind would otherwise
        // show through.
        Event = {};
        Event.type = Type;
        Event.key.keysym.sym = Key;
        SDL_PushEvent(&Event);
    };
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushKey(SDL_KEYUP, SDLK_a);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_F13); // unnamed: dropped
    Event = {};
    Event.type = SDL_MOUSEBUTTONDOWN;
    Event.button.button = SDL_BUTTON_LEFT;
    Event.button.x = 12;
    Event.button.y = 34;
    SDL_PushEvent(&Event);
    Event = {};
    Event.type = SDL_MOUSEMOTION;
    Event.motion.x = 56;
    Event.motion.y = 78;
    SDL_PushEvent(&Event);
    Event = {};
    Event.type = SDL_MOUSEWHEEL;
    // Both the precise and the whole-step field are set, so they agree on one step down.
    Event.wheel.preciseY = -1.f;
    Event.wheel.y = -1;
    SDL_PushEvent(&Event);
    Event = {};
    Event.type = SDL_QUIT;
    SDL_PushEvent(&Event);

    Platform->PollEvents(Events);
    // Eight events were pushed and F13 is dropped, which leaves seven in the order they were
    // pushed. The assertion also guards the indexing below.
    ASSERT_EQ(Events.size(), 7u);
    EXPECT_EQ(Events[0].Type, EPlatformEventType::KeyDown);
    EXPECT_EQ(Events[0].Key, "SpaceBar");
    EXPECT_EQ(Events[1].Type, EPlatformEventType::KeyUp);
    EXPECT_EQ(Events[1].Key, "A");
    EXPECT_EQ(Events[2].Key, "Escape");
    EXPECT_EQ(Events[3].Type, EPlatformEventType::MouseButtonDown);
    EXPECT_EQ(Events[3].Key, "LeftMouseButton");
    EXPECT_EQ(Events[3].Position, FVector2D(12, 34));
    EXPECT_EQ(Events[4].Type, EPlatformEventType::MouseMove);
    EXPECT_EQ(Events[4].Position, FVector2D(56, 78));
    EXPECT_EQ(Events[5].Type, EPlatformEventType::MouseWheel);
    EXPECT_FLOAT_EQ(Events[5].WheelDelta, -1.f);
    EXPECT_EQ(Events[6].Type, EPlatformEventType::Quit);
}

TEST(PlatformSDL, NoAudioDeviceIsSilentNotAFailure)
{
    // Set before the platform is created, because SDL looks at the variable when it starts audio.
    // Being declared first, it is also destroyed last, after the platform has gone.
    const FScopedEnv NoDriver("SDL_AUDIODRIVER", "no-such-driver");
    auto Platform = MakeOffscreen(64, 64, /*bAudio=*/true);
    ASSERT_TRUE(Platform) << "a missing audio device must not stop the platform";
    EXPECT_FALSE(Platform->HasAudioDevice());
    const std::vector<int16> Samples(441, 1000);
    const FSoundBufferHandle Buffer = Platform->CreateSoundBuffer(Samples, 1, 44100);
    // Callers get a valid voice even without a device, so they need no special case for silent
    // machines.
    EXPECT_TRUE(Platform->PlaySound(Buffer, {1.f, 1.f, true}).IsValid());
    Platform->StopAllSounds();
}

TEST(PlatformSDL, DummyAudioDeviceOpensAndPlays)
{
    // SDL's dummy driver opens without sound hardware, so this path can run on a build machine.
    const FScopedEnv Dummy("SDL_AUDIODRIVER", "dummy");
    auto Platform = MakeOffscreen(64, 64, /*bAudio=*/true);
    ASSERT_TRUE(Platform);
    EXPECT_TRUE(Platform->HasAudioDevice());
    const std::vector<int16> Samples(44100, 1000);
    // One second of sound, looped so that it cannot run out before the check below.
    const FVoiceHandle Voice = Platform->PlaySound(Platform->CreateSoundBuffer(Samples, 1, 44100), {1.f, 1.f, true});
    EXPECT_TRUE(Platform->IsVoicePlaying(Voice));
    Platform->StopAllSounds();
    EXPECT_FALSE(Platform->IsVoicePlaying(Voice));
}

TEST(PlatformSDL, WindowedWithoutADisplayNamesTheWaysOut)
{
    const FScopedEnv NoX("DISPLAY", nullptr);
    const FScopedEnv NoWayland("WAYLAND_DISPLAY", nullptr);
    // Cleared as well, since a value such as "dummy" or "offscreen" would let SDL start without a
    // display.
    const FScopedEnv NoDriver("SDL_VIDEODRIVER", nullptr);
    // Mode keeps its default, which this test relies on being the windowed one.
    FPlatformConfig Config;
    Config.bAudio = false;
    std::string Error;
    auto Platform = CreatePlatform(Config, Error);
    // If a window could be opened after all, there is no error text to check, so the test is
    // skipped rather than failed.
    if (Platform)
    {
        GTEST_SKIP() << "this machine has a display device without X or Wayland";
    }
    EXPECT_NE(Error.find("--offscreen"), std::string::npos) << Error;
    EXPECT_NE(Error.find("xvfb-run"), std::string::npos) << Error;
}
