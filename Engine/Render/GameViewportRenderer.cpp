/*
 * Draws a frame by sending the scene and then the widgets through one shared batcher, and the
 * screen messages straight to the platform afterwards. The batcher's counts are reset at the start
 * and read after the last flush, so they cover exactly one frame.
 */
#include "Engine/Render/GameViewportRenderer.h"

#include "Engine/Core/Messages.h"
#include "Engine/Render/PlatformPaintContext.h"
#include "Engine/Render/ScreenColor.h"
#include "Engine/UMG/WidgetViewport.h"
#include "Engine/World/World.h"

// The platform must outlive this object, since the batcher's destructor flushes to it.
FGameViewportRenderer::FGameViewportRenderer(IPlatform& InPlatform)
    : Platform(InPlatform), Textures(InPlatform), Scene(Textures), Batcher(InPlatform)
{
}

FFrameRenderStats FGameViewportRenderer::RenderFrame(UWorld* World)
{
    FFrameRenderStats Stats;
    const FPlatformSize Size = Platform.GetViewportSize();
    const FVector2D ViewportSize(static_cast<float>(Size.Width), static_cast<float>(Size.Height));
    Batcher.ResetCounts();
    MeasuredTexts.BeginFrame();
    FPlatformPaintContext Paint(Platform, Batcher, Textures, &MeasuredTexts);
    if (Platform.CanDraw())
    {
        Platform.BeginFrame(ClearColor);
        if (World)
        {
            // The temporary view lives until Render returns, which is as long as the scene
            // renderer points to it.
            Stats.Scene = Scene.Render(World, FSceneRenderer::MakeView(World, ViewportSize), Batcher);
        }
    }
    if (World)
    {
        // Laid out for the size actually drawn, which the loop also writes into the viewport state.
        PaintViewport(GetViewportLayers(World->ViewportWidgets), ViewportSize, Paint);
    }
    // Whatever is still waiting must go out now: later it would cover the messages and be missing
    // from the counts below.
    Batcher.Flush();
    if (Platform.CanDraw())
    {
        Stats.ScreenMessages = DrawScreenMessages();
    }
    Stats.DrawCalls = Batcher.GetNumDrawCalls();
    Stats.Triangles = Batcher.GetNumTriangles();
    return Stats;
}

int32 FGameViewportRenderer::DrawScreenMessages()
{
    if constexpr (GIsShipping)
    {
        return 0;
    }
    else
    {
        // Newest on top, as a developer reading the latest print expects.
        const std::vector<const FScriptMessage*> Messages = ScriptMessages().OnScreen();
        FPlatformTextStyle Style;
        Style.Size = ScreenMessageSize;
        Style.OutlineSize = 1; // readable over any scene
        // Each line starts where the one above ends: with texts 20 pixels high, Y runs 8, 28, 48.
        float Y = 8.f;
        for (auto It = Messages.rbegin(); It != Messages.rend(); ++It)
        {
            Style.Color = ToScreenColor((*It)->Color);
            Platform.DrawText(Style, (*It)->Text, {8.f, Y});
            Y += Platform.MeasureText(Style, (*It)->Text).Y;
        }
        return static_cast<int32>(Messages.size());
    }
}
