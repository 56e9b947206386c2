/*
 * Runs the platform on an SDL window and renderer, on screen or offscreen. Create builds the parts
 * in dependency order and the destructor takes them down in reverse need, so everything made from
 * the renderer goes before it. A frame is BeginFrame, draws, then Present, which also applies the
 * frame cap. Textures live in a slot table, and callers hold handles that are looked up again on
 * each use.
 */
#include "Engine/Platform/SDLPlatform.h"

#include "Engine/Core/Messages.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/SDLKeyNames.h"
#include "Engine/Platform/SDLSetup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Clamps before scaling, so values above 1 saturate instead of wrapping, and rounds to nearest:
// 0.5 becomes 127.5 and then 128.
uint8 ToByte(float Channel)
{
    return static_cast<uint8>(std::lround(std::clamp(Channel, 0.f, 1.f) * 255.f));
}
}

// A step that fails returns null with OutError passed to the helper that failed. The half-built
// object is then destroyed, and the destructor releases just what was reached.
std::unique_ptr<FSDLPlatform> FSDLPlatform::Create(const FPlatformConfig& Config, std::string& OutError)
{
    std::unique_ptr<FSDLPlatform> Platform(new FSDLPlatform());
    Platform->Mode = Config.Mode;
    const bool bOffscreen = Config.Mode == EPlatformMode::Offscreen;
    if (!StartSDLVideo(Config.Mode, OutError))
    {
        return nullptr;
    }
    // Set only after the start succeeded, so the destructor does not quit a video subsystem this
    // object never started.
    Platform->bVideoStarted = true;
    Platform->StartCounter = SDL_GetPerformanceCounter();
    Platform->Window = CreateSDLWindow(Config, OutError);
    if (!Platform->Window)
    {
        return nullptr;
    }
    Platform->Renderer = CreateSDLRenderer(Platform->Window, Config, OutError);
    if (!Platform->Renderer)
    {
        return nullptr;
    }
    SDL_RendererInfo Info{};
    SDL_GetRendererInfo(Platform->Renderer, &Info);
    // Reads what the renderer really got, which can differ from what was asked for; the frame cap
    // below depends on it.
    Platform->bVSync = (Info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Offscreen runs as fast as it can (tests, screenshots); a window without vsync must not spin.
    if (!bOffscreen && !Platform->bVSync && Config.FrameCapHz > 0.f)
    {
        // Seconds per frame: a cap of 50 Hz gives 0.02. It stays at its default when vsync already
        // paces the window.
        Platform->FrameCapSeconds = 1.0 / Config.FrameCapHz;
    }
    SDL_SetRenderDrawBlendMode(Platform->Renderer, SDL_BLENDMODE_BLEND);
    const uint8 White[4] = {255, 255, 255, 255};
    Platform->WhiteTexture = SDL_CreateTexture(Platform->Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (Platform->WhiteTexture)
    {
        SDL_UpdateTexture(Platform->WhiteTexture, nullptr, White, 4);
    }
    EngineLog().Write("Platform", FormatString("SDL %s, video driver %s, renderer %s%s", bOffscreen ? "offscreen" : "window",
                                               SDL_GetCurrentVideoDriver(), Info.name, Platform->bVSync ? ", vsync" : ""));

    Platform->Text = std::make_unique<FSDLTextRenderer>(Platform->Renderer);
    if (Config.bAudio)
    {
        // The result is not checked because a missing audio device must not stop the platform from
        // starting.
        Platform->AudioDevice.Open(Platform->Mixer);
    }
    return Platform;
}

FSDLPlatform::~FSDLPlatform()
{
    // Audio goes first, since its callback thread reads the mixer. The text renderer and textures
    // follow while the renderer still exists: destroying an SDL renderer also frees its textures,
    // so destroying them afterwards would touch freed memory.
    AudioDevice.Close();
    Text.reset();
    Textures.ForEach([](FTexture& Entry) { SDL_DestroyTexture(Entry.Texture); });
    Textures.Clear();
    if (WhiteTexture)
    {
        SDL_DestroyTexture(WhiteTexture);
    }
    if (Renderer)
    {
        SDL_DestroyRenderer(Renderer);
    }
    if (Window)
    {
        SDL_DestroyWindow(Window);
    }
    if (bVideoStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

FPlatformSize FSDLPlatform::GetViewportSize() const
{
    int Width = 0;
    int Height = 0;
    SDL_GetRendererOutputSize(Renderer, &Width, &Height);
    return {Width, Height};
}

double FSDLPlatform::GetTimeSeconds() const
{
    // The counters are subtracted as integers before the conversion, which keeps precision when
    // the raw counter is large.
    return static_cast<double>(SDL_GetPerformanceCounter() - StartCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Appends to OutEvents without clearing it, and drains SDL's queue completely. Inside the switch,
// break delivers the event while continue drops it and fetches the next one.
void FSDLPlatform::PollEvents(std::vector<FPlatformEvent>& OutEvents)
{
    SDL_Event Event;
    while (SDL_PollEvent(&Event))
    {
        FPlatformEvent Out;
        switch (Event.type)
        {
        case SDL_QUIT:
            Out.Type = EPlatformEventType::Quit;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Out.Type = Event.type == SDL_KEYDOWN ? EPlatformEventType::KeyDown : EPlatformEventType::KeyUp;
            Out.Key = EngineKeyName(Event.key.keysym.sym);
            Out.bRepeat = Event.key.repeat != 0;
            if (Out.Key.empty())
            {
                continue;
            }
            break;
        case SDL_MOUSEMOTION:
            Out.Type = EPlatformEventType::MouseMove;
            Out.Position = {static_cast<float>(Event.motion.x), static_cast<float>(Event.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Out.Type = Event.type == SDL_MOUSEBUTTONDOWN ? EPlatformEventType::MouseButtonDown : EPlatformEventType::MouseButtonUp;
            Out.Key = EngineMouseButtonName(Event.button.button);
            Out.Position = {static_cast<float>(Event.button.x), static_cast<float>(Event.button.y)};
            if (Out.Key.empty())
            {
                continue;
            }
            break;
        case SDL_MOUSEWHEEL:
        {
            Out.Type = EPlatformEventType::MouseWheel;
            // With a flipped ("natural") scroll direction SDL reports the opposite sign; this
            // undoes it, so a delta of -1 becomes 1.
            const float Flip = Event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Out.WheelDelta = Event.wheel.preciseY * Flip;
            int X = 0;
            int Y = 0;
            // The position is the mouse's at the time of polling, not a value recorded in the
            // wheel event.
            SDL_GetMouseState(&X, &Y);
            Out.Position = {static_cast<float>(X), static_cast<float>(Y)};
            break;
        }
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED covers resizes made by the user and by the program; handling SDL's
            // RESIZED as well would report a user's resize twice.
            if (Event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED)
            {
                continue;
            }
            Out.Type = EPlatformEventType::WindowResized;
            Out.Size = GetViewportSize();
            break;
        default:
            continue;
        }
        OutEvents.push_back(std::move(Out));
    }
}

void FSDLPlatform::SetCursorVisible(bool bVisible)
{
    SDL_ShowCursor(bVisible ? SDL_ENABLE : SDL_DISABLE);
}

void FSDLPlatform::BeginFrame(const FLinearColor& ClearColor)
{
    // The renderer stays in this mode afterwards, so untextured draws must choose their own, as
    // DrawTriangles does.
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Renderer, ToByte(ClearColor.R), ToByte(ClearColor.G), ToByte(ClearColor.B), ToByte(ClearColor.A));
    SDL_RenderClear(Renderer);
}

void FSDLPlatform::DrawTriangles(std::span<const FPlatformVertex> Vertices, std::span<const int32> Indices,
                                 FTextureHandle Texture, EPlatformBlend Blend)
{
    // Whole triangles only. A quad is 4 vertices with 6 indices, or 6 vertices with none; 4
    // vertices without indices are dropped.
    if (Vertices.empty() || (Indices.empty() && Vertices.size() % 3 != 0) || Indices.size() % 3 != 0)
    {
        return;
    }
    const SDL_BlendMode Mode = Blend == EPlatformBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // An empty or unknown handle is no error: the triangles are drawn with their vertex colours
    // alone.
    const FTexture* Entry = Textures.Find(Texture);
    SDL_Texture* SdlTexture = Entry ? Entry->Texture : nullptr;
    // The software renderer draws an untextured axis-aligned quad as a filled rectangle and loses
    // additive blending on the way; a white texture keeps it on the path that blends correctly.
    if (!SdlTexture && Blend == EPlatformBlend::Additive)
    {
        SdlTexture = WhiteTexture;
    }
    // SDL takes the blend mode of the texture, or of the renderer when untextured.
    if (SdlTexture)
    {
        // The mode sticks to the texture, so it is set on each draw; otherwise an additive draw
        // would affect the next normal one.
        SDL_SetTextureBlendMode(SdlTexture, Mode);
    }
    else
    {
        SDL_SetRenderDrawBlendMode(Renderer, Mode);
    }
    constexpr int Stride = sizeof(FPlatformVertex);
    static_assert(sizeof(FColor) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");
    const FPlatformVertex* First = Vertices.data();
    // Positions, colours and UVs are interleaved in one array, so all three pointers start in the
    // first vertex and step by the same stride. Without indices SDL takes the vertices three by
    // three.
    SDL_RenderGeometryRaw(Renderer, SdlTexture, &First->Position.X, Stride, reinterpret_cast<const SDL_Color*>(&First->Color), Stride,
                          &First->UV.X, Stride, static_cast<int>(Vertices.size()), Indices.empty() ? nullptr : Indices.data(),
                          static_cast<int>(Indices.size()), sizeof(int32));
}

void FSDLPlatform::DrawText(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position)
{
    // The parameter hides the member of the same name, hence this->.
    this->Text->Draw(Style, Text, Position);
}

FVector2D FSDLPlatform::MeasureText(const FPlatformTextStyle& Style, std::string_view Text)
{
    return this->Text->Measure(Style, Text);
}

void FSDLPlatform::Present()
{
    SDL_RenderPresent(Renderer);
    Text->EndFrame();
    if (FrameCapSeconds > 0.0)
    {
        // Time left until one frame length after the last present. With a 0.02 s frame, a last
        // present at 1.000 and the time now 1.0125, 0.0075 s remain and the delay is 7 ms, the
        // fraction being dropped.
        const double Wait = LastPresentSeconds + FrameCapSeconds - GetTimeSeconds();
        if (Wait > 0.0)
        {
            SDL_Delay(static_cast<Uint32>(Wait * 1000.0));
        }
    }
    // Taken after the delay, so the next frame is measured from here and a slow frame is not made
    // up by rushing later ones.
    LastPresentSeconds = GetTimeSeconds();
}

// Call it after drawing and before Present: SDL treats the back buffer's contents as invalid once
// presented.
bool FSDLPlatform::ReadPixels(std::vector<FColor>& OutPixels, FPlatformSize& OutSize, std::string& OutError)
{
    OutSize = GetViewportSize();
    OutPixels.resize(static_cast<size_t>(OutSize.Width) * OutSize.Height);
    // RGBA32 is the byte order R, G, B, A in memory on every platform, which is FColor's.
    if (SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, OutPixels.data(), OutSize.Width * 4) != 0)
    {
        OutError = std::string("Cannot read the frame back: ") + SDL_GetError();
        // Leaves no blank pixels that a caller could take for a picture; OutSize keeps the
        // viewport size.
        OutPixels.clear();
        return false;
    }
    return true;
}

bool FSDLPlatform::SaveScreenshot(const std::string& Path, std::string& OutError)
{
    std::vector<FColor> Pixels;
    FPlatformSize Size;
    if (!ReadPixels(Pixels, Size, OutError))
    {
        return false;
    }
    FImageRgba8 Image{Size.Width, Size.Height, {}};
    Image.Pixels.resize(Pixels.size() * 4);
    // A plain byte copy works because FColor is four bytes in the R, G, B, A order that the image
    // uses.
    std::memcpy(Image.Pixels.data(), Pixels.data(), Image.Pixels.size());
    return SavePngFile(Path, Image, OutError);
}

FTextureHandle FSDLPlatform::CreateTexture(int32 Width, int32 Height, std::span<const uint8> Rgba8)
{
    if (Width <= 0 || Height <= 0 || Rgba8.size() < static_cast<size_t>(Width) * Height * 4)
    {
        EngineLog().Write("Platform", FormatString("Refused a %dx%d texture with %zu bytes of pixels", Width, Height, Rgba8.size()));
        return {};
    }
    SDL_Texture* Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Width, Height);
    if (!Texture)
    {
        EngineLog().Write("Platform", std::string("Cannot create a texture: ") + SDL_GetError());
        return {};
    }
    // The last argument is bytes per row, so the source rows must be packed without padding.
    SDL_UpdateTexture(Texture, nullptr, Rgba8.data(), Width * 4);
    SDL_SetTextureBlendMode(Texture, SDL_BLENDMODE_BLEND);
    return Textures.Add({Texture, Width, Height});
}

bool FSDLPlatform::UpdateTexture(FTextureHandle Texture, int32 Width, int32 Height, std::span<const uint8> Rgba8)
{
    FTexture* Entry = Textures.Find(Texture);
    // The size must match the one stored at creation, because the SDL texture is overwritten in
    // place and never reallocated.
    if (!Entry || Width != Entry->Width || Height != Entry->Height || Rgba8.size() < static_cast<size_t>(Width) * Height * 4)
    {
        return false;
    }
    return SDL_UpdateTexture(Entry->Texture, nullptr, Rgba8.data(), Width * 4) == 0;
}

void FSDLPlatform::DestroyTexture(FTextureHandle Texture)
{
    // An unknown handle does nothing, so destroying twice is harmless. The SDL texture goes first,
    // while Entry still points at a live slot.
    if (const FTexture* Entry = Textures.Find(Texture))
    {
        SDL_DestroyTexture(Entry->Texture);
        Textures.Remove(Texture);
    }
}
