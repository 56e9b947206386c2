// FGameViewportRenderer: one frame of the game's picture, in the order the frame needs it.
//
// The engine loop calls RenderFrame once per frame after the world has ticked: the scene through
// the player's view, then the viewport's widgets by Z order (UMG's PaintViewport through an
// FPlatformPaintContext), then the development build's on-screen messages over everything. It
// neither presents nor takes screenshots: the loop calls the platform's SaveScreenshot when asked
// and then Present. On the headless platform nothing is drawn, but the widgets are still laid out
// (text measured), since the cursor's hit tests use that layout.
#pragma once

#include "Engine/Platform/Platform.h"
#include "Engine/Render/DrawBatcher.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Render/TextMeasureCache.h"
#include "Engine/Render/TextureCache.h"

class UWorld;

struct FFrameRenderStats
{
    FSceneRenderStats Scene;
    int32 DrawCalls = 0;     // DrawTriangles calls this frame
    int32 Triangles = 0;     // triangles this frame
    int32 ScreenMessages = 0; // on-screen messages drawn
};

class FGameViewportRenderer
{
public:
    explicit FGameViewportRenderer(IPlatform& InPlatform);

    FFrameRenderStats RenderFrame(UWorld* World);

    FTextureCache& GetTextureCache() { return Textures; }

    FLinearColor ClearColor = FLinearColor::Black; // behind everything
    int32 ScreenMessageSize = 16;                  // pixels

private:
    int32 DrawScreenMessages();

    IPlatform& Platform;
    FTextureCache Textures;
    FSceneRenderer Scene;
    FDrawBatcher Batcher; // kept across frames for its arrays' capacity; empty between frames
    FTextMeasureCache MeasuredTexts; // the widget texts of this frame and the last, as this platform measures them
};
