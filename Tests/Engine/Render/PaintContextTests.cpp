// The widgets' paint interface on the offscreen SDL backend and headless.
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/Messages.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/DrawBatcher.h"
#include "Engine/Render/PlatformPaintContext.h"
#include "Engine/Render/TextureCache.h"

#include <gtest/gtest.h>

namespace
{
// One small size for both modes; the pixel positions in the tests below assume 200 x 100.
std::unique_ptr<IPlatform> MakePlatform(EPlatformMode Mode)
{
    FPlatformConfig Config;
    Config.Mode = Mode;
    Config.Width = 200;
    Config.Height = 100;
    Config.bAudio = false;
    std::string Error;
    auto Platform = CreatePlatform(Config, Error);
    EXPECT_TRUE(Platform) << Error;
    return Platform;
}

// Reads back the whole frame for a single pixel, so it must be called while the frame is still
// open. The coordinates must lie inside the viewport.
FColor ReadPixel(IPlatform& Platform, int32 X, int32 Y)
{
    std::vector<FColor> Pixels;
    FPlatformSize Size;
    std::string Error;
    EXPECT_TRUE(Platform.ReadPixels(Pixels, Size, Error)) << Error;
    return Pixels[static_cast<size_t>(Y) * Size.Width + X];
}
}

TEST(RenderPaintContext, PaintsRectanglesTexturesAndTextInOrder)
{
    // Declared first so that it outlives the platform, the cache and the objects made in this
    // test.
    FScopedEngineServices Services;
    auto Platform = MakePlatform(EPlatformMode::Offscreen);
    ASSERT_TRUE(Platform);
    FTextureCache Textures(*Platform);
    // One white pixel, so the colour drawn is exactly the tint passed to DrawTexture.
    auto* White = NewObject<UTexture2D>(nullptr);
    White->Width = 1;
    White->Height = 1;
    White->Pixels = {FColor{255, 255, 255, 255}};

    Platform->BeginFrame(FLinearColor::Black);
    {
        // Nothing here flushes explicitly. The scope closes before the pixels are read, and by
        // then the queued shapes must have reached the platform.
        FDrawBatcher Batcher(*Platform);
        FPlatformPaintContext Paint(*Platform, Batcher, Textures);
        // Rectangles are given as position and size, so this one covers X from 0 to 100 and the
        // band below covers 50 to 100.
        Paint.FillRect({{0, 0}, {100, 100}}, {1.f, 0.f, 0.f, 1.f});
        Paint.FillRect({{50, 0}, {50, 100}}, {0.f, 0.f, 0.f, 0.5f}); // a translucent band over half of it
        Paint.DrawTexture({{120, 10}, {30, 30}}, White, {0.f, 1.f, 0.f, 1.f});
        FPaintFont Font;
        Font.Size = 30.f;
        Paint.DrawText({{100, 50}, {100, 40}}, "Go", Font, FLinearColor::White, ETextJustify::Center);
        Paint.FillRect({{190, 90}, {10, 10}}, {0.f, 0.f, 1.f, 1.f}); // after the text, still drawn
    }
    EXPECT_EQ(ReadPixel(*Platform, 25, 50), (FColor{255, 0, 0, 255}));
    const FColor Banded = ReadPixel(*Platform, 75, 50);
    // Half of 255 is about 128; the range leaves room for rounding and blending differences.
    EXPECT_GT(Banded.R, 100);
    EXPECT_LT(Banded.R, 160) << "half-transparent black darkens what is below";
    EXPECT_EQ(ReadPixel(*Platform, 135, 25), (FColor{0, 255, 0, 255})) << "a white texture tinted green";
    EXPECT_EQ(ReadPixel(*Platform, 195, 95), (FColor{0, 0, 255, 255}));
    // Just one texture asset was drawn. Plain rectangles and text must not add entries.
    EXPECT_EQ(Textures.Num(), 1);
}

TEST(RenderPaintContext, HeadlessMeasuresTextAndDrawsNothing)
{
    FScopedEngineServices Services;
    auto Platform = MakePlatform(EPlatformMode::Headless);
    FTextureCache Textures(*Platform);
    FDrawBatcher Batcher(*Platform);
    FPlatformPaintContext Paint(*Platform, Batcher, Textures);
    FPaintFont Font;
    Font.Size = 43.f;
    const FVector2D Size = Paint.MeasureText("Victory! Press Space to Continue", Font);
    EXPECT_GT(Size.X, 400.f);
    EXPECT_GT(Size.Y, 43.f);
    Paint.FillRect({{0, 0}, {10, 10}}, FLinearColor::White);
    Batcher.Flush();
    // The batcher counts calls in headless mode too, as the next test shows, so zero means the
    // paint context passed nothing on to it.
    EXPECT_EQ(Batcher.GetNumDrawCalls(), 0);
}

TEST(RenderBatcher, KeepsOrderAndMergesOnlyEqualState)
{
    FScopedEngineServices Services;
    auto Platform = MakePlatform(EPlatformMode::Headless);
    FDrawBatcher Batcher(*Platform);
    const FVector2D Quad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Batcher.AddQuad(Quad, {255, 0, 0, 255}, {}, EPlatformBlend::Alpha);
    Batcher.AddQuad(Quad, {255, 0, 0, 255}, {}, EPlatformBlend::Alpha);
    Batcher.AddDisc({5, 5}, 3, {255, 255, 255, 255}, {255, 255, 255, 0}, 8, EPlatformBlend::Additive);
    // Same state as the first two quads, but it may not join their batch: that would draw it
    // before the disc and change what covers what.
    Batcher.AddQuad(Quad, {255, 0, 0, 255}, {}, EPlatformBlend::Alpha);
    Batcher.Flush();
    EXPECT_EQ(Batcher.GetNumDrawCalls(), 3) << "alpha, additive, alpha: a change of state starts a new call";
    // Two triangles per quad and one per disc segment, 14 in all.
    EXPECT_EQ(Batcher.GetNumTriangles(), 2 + 2 + 8 + 2);
}
