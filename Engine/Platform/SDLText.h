// FSDLTextRenderer: the SDL backend's text, rasterised with SDL_ttf.
//
// Fonts are opened once per file, point size and outline width (an outline is a font state in
// SDL_ttf, so an outlined style gets its own font). A drawn string is kept as a texture for as
// long as it is drawn every few frames, since widgets redraw the same texts each frame and
// rasterising is the slow part. A font that cannot be opened is reported once and replaced by the
// default font; if that fails too, nothing is drawn and sizes come from the approximate metrics.
#pragma once

#include "Engine/Platform/Platform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

class FSDLTextRenderer
{
public:
    explicit FSDLTextRenderer(SDL_Renderer* InRenderer);
    ~FSDLTextRenderer();
    FSDLTextRenderer(const FSDLTextRenderer&) = delete;
    FSDLTextRenderer& operator=(const FSDLTextRenderer&) = delete;

    void Draw(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position);
    FVector2D Measure(const FPlatformTextStyle& Style, std::string_view Text);
    // Frees the texts not drawn for a while; called once per presented frame.
    void EndFrame();

private:
    using FFontKey = std::tuple<std::string, int32, int32>; // path, point size, outline
    using FTextKey = std::tuple<std::string, int32, int32, uint32, uint32, std::string>;
    struct FCachedText
    {
        SDL_Texture* Texture = nullptr;
        int32 Width = 0;       // pixels
        int32 Height = 0;      // pixels
        int64 LastUsedFrame = 0;
    };

    TTF_Font* GetFont(const std::string& Path, int32 Size, int32 Outline);
    const FCachedText* GetText(const FPlatformTextStyle& Style, std::string_view Text);

    SDL_Renderer* Renderer = nullptr;
    bool bTtfStarted = false;
    std::map<FFontKey, TTF_Font*> Fonts;       // null entries: tried and failed
    std::set<std::string> ReportedPaths;        // fonts already reported as unloadable
    std::map<FTextKey, FCachedText> Texts;
    int64 Frame = 0;
    static constexpr int64 KeepFrames = 120;     // a text unused this long is freed
};
