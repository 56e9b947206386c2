/*
 * Turns styled strings into textures and draws them through the SDL renderer. Draw asks GetText
 * for a cached texture; on a miss GetText takes fonts from GetFont, rasterises the string, lays
 * the fill over its outline and stores the result. Measure uses the same fonts but builds no
 * texture. EndFrame advances the frame counter that GetText stamps on entries and evicts the stale
 * ones, so it has to run once per frame for the cache to shrink.
 */
#include "Engine/Platform/SDLText.h"

#include "Engine/Core/Messages.h"
#include "Engine/Platform/TextMetrics.h"

#include <algorithm>

namespace
{
// Packs red into the top byte and alpha into the lowest, so a colour can be part of a cache key:
// 255, 128, 0, 255 becomes 0xFF8000FF.
uint32 PackColor(const FColor& C)
{
    return (uint32(C.R) << 24) | (uint32(C.G) << 16) | (uint32(C.B) << 8) | uint32(C.A);
}
}

FSDLTextRenderer::FSDLTextRenderer(SDL_Renderer* InRenderer) : Renderer(InRenderer)
{
    if (TTF_Init() != 0)
    {
        // A failed start leaves the object usable: GetFont then returns null, Draw does nothing
        // and Measure falls back to approximate sizes.
        EngineLog().Write("Platform", std::string("SDL_ttf did not start (") + TTF_GetError() + "); texts are not drawn");
        return;
    }
    bTtfStarted = true;
}

// The textures belong to the renderer passed in, so this object must be destroyed before that
// renderer. Fonts are closed before TTF_Quit, which ends the library they depend on.
FSDLTextRenderer::~FSDLTextRenderer()
{
    for (auto& [Key, Cached] : Texts)
    {
        SDL_DestroyTexture(Cached.Texture);
    }
    // A fallback shares the default font's pointer under a second key: close each font once.
    std::set<TTF_Font*> Unique;
    for (auto& [Key, Font] : Fonts)
    {
        if (Font && Unique.insert(Font).second)
        {
            TTF_CloseFont(Font);
        }
    }
    if (bTtfStarted)
    {
        TTF_Quit();
    }
}

TTF_Font* FSDLTextRenderer::GetFont(const std::string& Path, int32 Size, int32 Outline)
{
    if (!bTtfStarted)
    {
        return nullptr;
    }
    const std::string& Wanted = Path.empty() ? std::string(DefaultFontPath) : Path;
    const FFontKey Key{Wanted, Size, Outline};
    if (const auto It = Fonts.find(Key); It != Fonts.end())
    {
        return It->second;
    }
    TTF_Font* Font = TTF_OpenFont(Wanted.c_str(), Size);
    // The recursion goes one level deep at most, because the inner call asks for the default path
    // and so skips this branch.
    if (!Font && Wanted != DefaultFontPath)
    {
        if (ReportedPaths.insert(Wanted).second)
        {
            EngineLog().Write("Platform", "Cannot open font '" + Wanted + "' (" + TTF_GetError() + "); using the default font");
        }
        Font = GetFont(DefaultFontPath, Size, Outline);
        Fonts[Key] = Font; // shares the default font's entry
        return Font;
    }
    if (!Font)
    {
        if (ReportedPaths.insert(Wanted).second)
        {
            EngineLog().Write("Platform", "Cannot open the default font '" + Wanted + "' (" + TTF_GetError() + "); texts are not drawn");
        }
        // The null entry makes later calls return at the lookup instead of trying the file again
        // for every text.
        Fonts[Key] = nullptr;
        return nullptr;
    }
    if (Outline > 0)
    {
        TTF_SetFontOutline(Font, Outline);
    }
    Fonts[Key] = Font;
    return Font;
}

const FSDLTextRenderer::FCachedText* FSDLTextRenderer::GetText(const FPlatformTextStyle& Style, std::string_view Text)
{
    const int32 Size = std::max(1, Style.Size);
    const int32 Outline = std::max(0, Style.OutlineSize);
    // Without an outline its colour is keyed as 0, so styles that differ only in an unused outline
    // colour share one texture.
    FTextKey Key{Style.FontPath, Size, Outline, PackColor(Style.Color), Outline > 0 ? PackColor(Style.OutlineColor) : 0u,
                 std::string(Text)};
    if (auto It = Texts.find(Key); It != Texts.end())
    {
        It->second.LastUsedFrame = Frame;
        return &It->second;
    }
    TTF_Font* Font = GetFont(Style.FontPath, Size, 0);
    if (!Font)
    {
        return nullptr;
    }
    const std::string Owned(Text);
    // Rasterised opaque; Draw applies the style's alpha to the finished texture.
    const SDL_Color Fill{Style.Color.R, Style.Color.G, Style.Color.B, 255};
    SDL_Surface* Surface = TTF_RenderUTF8_Blended(Font, Owned.c_str(), Fill);
    if (!Surface)
    {
        return nullptr;
    }
    if (Outline > 0)
    {
        TTF_Font* OutlineFont = GetFont(Style.FontPath, Size, Outline);
        const SDL_Color Edge{Style.OutlineColor.R, Style.OutlineColor.G, Style.OutlineColor.B, 255};
        // If the outline font or its surface is unavailable, the plain fill is still used.
        SDL_Surface* Back = OutlineFont ? TTF_RenderUTF8_Blended(OutlineFont, Owned.c_str(), Edge) : nullptr;
        if (Back)
        {
            // The outline glyphs are the fill glyphs grown by Outline on every side.
            SDL_SetSurfaceBlendMode(Surface, SDL_BLENDMODE_BLEND);
            // With an outline of 2, a 100x20 fill lands at (2, 2) inside a 104x24 back surface.
            SDL_Rect Where{Outline, Outline, Surface->w, Surface->h};
            SDL_BlitSurface(Surface, nullptr, Back, &Where);
            SDL_FreeSurface(Surface);
            Surface = Back;
        }
    }
    SDL_Texture* Texture = SDL_CreateTextureFromSurface(Renderer, Surface);
    // The size is read before the surface is freed, and the surface is freed before the texture
    // check so that both outcomes release it.
    FCachedText Cached{Texture, Surface->w, Surface->h, Frame};
    SDL_FreeSurface(Surface);
    if (!Texture)
    {
        return nullptr;
    }
    SDL_SetTextureBlendMode(Texture, SDL_BLENDMODE_BLEND);
    // Map entries do not move on insertion, so the returned pointer stays valid until EndFrame
    // evicts the entry.
    return &Texts.emplace(std::move(Key), Cached).first->second;
}

void FSDLTextRenderer::Draw(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position)
{
    if (Text.empty())
    {
        return;
    }
    const FCachedText* Cached = GetText(Style, Text);
    if (!Cached)
    {
        return;
    }
    // Fill and outline share one alpha: the style's text alpha fades the whole label.
    SDL_SetTextureAlphaMod(Cached->Texture, Style.Color.A);
    const SDL_FRect Where{Position.X, Position.Y, static_cast<float>(Cached->Width), static_cast<float>(Cached->Height)};
    SDL_RenderCopyF(Renderer, Cached->Texture, nullptr, &Where);
}

FVector2D FSDLTextRenderer::Measure(const FPlatformTextStyle& Style, std::string_view Text)
{
    const int32 Size = std::max(1, Style.Size);
    TTF_Font* Font = GetFont(Style.FontPath, Size, 0);
    if (!Font)
    {
        return ApproximateTextSize(Style, Text);
    }
    const int32 Outline = std::max(0, Style.OutlineSize);
    int Width = 0;
    // Empty text keeps this value: width 0 and one line's height.
    int Height = TTF_FontHeight(Font);
    if (!Text.empty())
    {
        TTF_SizeUTF8(Font, std::string(Text).c_str(), &Width, &Height);
    }
    // The outline adds to both sides, matching the texture GetText builds: 100x20 with an outline
    // of 2 measures 104x24.
    return {static_cast<float>(Width + 2 * Outline), static_cast<float>(Height + 2 * Outline)};
}

void FSDLTextRenderer::EndFrame()
{
    ++Frame;
    for (auto It = Texts.begin(); It != Texts.end();)
    {
        // A text last used in frame 10 survives through frame 130 and is freed when the counter
        // reaches 131.
        if (Frame - It->second.LastUsedFrame > KeepFrames)
        {
            SDL_DestroyTexture(It->second.Texture);
            It = Texts.erase(It);
        }
        else
        {
            ++It;
        }
    }
}
