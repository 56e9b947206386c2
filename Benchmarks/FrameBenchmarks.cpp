// What an offscreen frame costs the game beside what the same frame costs the bare platform.
//
// The game draws a world held mid-run through its renderer into the offscreen SDL platform. The
// reference replays the very draw calls that frame made (captured on the way to the platform)
// straight into an SDL renderer set up as the platform sets it up: the same triangles, textures,
// blending and text, with none of the engine's work. The two are timed frame about frame, so
// game / reference is the engine's overhead even on a busy machine.
#include "Benchmarks/BenchmarkSupport.h"

#include "Engine/Platform/SDLSetup.h"
#include "Engine/Platform/SDLText.h"
#include "Engine/Render/GameViewportRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace
{
// One draw call of either kind, with bText telling which fields count. DrawTriangles fills the
// first four fields by position, so their order has to stay as it is.
struct FCapturedDraw
{
    std::vector<FPlatformVertex> Vertices;
    std::vector<int32> Indices;
    FTextureHandle Texture;
    EPlatformBlend Blend = EPlatformBlend::Alpha;
    bool bText = false;
    FPlatformTextStyle Style;
    std::string Text;
    FVector2D Position;
};

// The last pixels uploaded to one slot, four bytes each with no padding between rows, as the
// replay's upload expects.
struct FCapturedTexture
{
    int32 Width = 0;
    int32 Height = 0;
    std::vector<uint8> Rgba8;
};

// Forwards everything to the real platform and keeps a copy of what was drawn and uploaded.
class FCapturingPlatform final : public IPlatform
{
public:
    explicit FCapturingPlatform(std::unique_ptr<IPlatform> InInner) : Inner(std::move(InInner)) {}

    // The draws of one frame, in the order they were made; the replay needs that order because
    // later draws blend over earlier ones.
    std::vector<FCapturedDraw> Draws;
    std::map<uint32, FCapturedTexture> Textures; // by handle slot
    // Governs Draws only. Textures are recorded at all times, since they are uploaded before the
    // captured frame.
    bool bCapturing = false;

    EPlatformMode GetMode() const override { return Inner->GetMode(); }
    bool CanDraw() const override { return Inner->CanDraw(); }
    FPlatformSize GetViewportSize() const override { return Inner->GetViewportSize(); }
    double GetTimeSeconds() const override { return Inner->GetTimeSeconds(); }
    void PollEvents(std::vector<FPlatformEvent>& OutEvents) override { Inner->PollEvents(OutEvents); }
    void SetCursorVisible(bool bVisible) override { Inner->SetCursorVisible(bVisible); }
    void BeginFrame(const FLinearColor& ClearColor) override
    {
        // Starts the list afresh, so several captured frames leave only the last one.
        if (bCapturing)
            Draws.clear();
        Inner->BeginFrame(ClearColor);
    }
    void DrawTriangles(std::span<const FPlatformVertex> Vertices, std::span<const int32> Indices, FTextureHandle Texture,
                       EPlatformBlend Blend) override
    {
        // The spans only view the caller's memory, so the vertices and indices are copied to
        // outlive this call.
        if (bCapturing)
            Draws.push_back({{Vertices.begin(), Vertices.end()}, {Indices.begin(), Indices.end()}, Texture, Blend});
        Inner->DrawTriangles(Vertices, Indices, Texture, Blend);
    }
    void DrawText(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position) override
    {
        if (bCapturing)
        {
            FCapturedDraw Draw;
            Draw.bText = true;
            Draw.Style = Style;
            Draw.Text = std::string(Text);
            Draw.Position = Position;
            Draws.push_back(std::move(Draw));
        }
        Inner->DrawText(Style, Text, Position);
    }
    // Measuring puts nothing on the screen, so it is passed on without a record.
    FVector2D MeasureText(const FPlatformTextStyle& Style, std::string_view Text) override { return Inner->MeasureText(Style, Text); }
    void Present() override { Inner->Present(); }
    bool ReadPixels(std::vector<FColor>& OutPixels, FPlatformSize& OutSize, std::string& OutError) override
    {
        return Inner->ReadPixels(OutPixels, OutSize, OutError);
    }
    bool SaveScreenshot(const std::string& Path, std::string& OutError) override { return Inner->SaveScreenshot(Path, OutError); }
    FTextureHandle CreateTexture(int32 Width, int32 Height, std::span<const uint8> Rgba8) override
    {
        // The real platform goes first because its handle supplies the slot the copy is filed
        // under.
        const FTextureHandle Handle = Inner->CreateTexture(Width, Height, Rgba8);
        Textures[Handle.Slot] = {Width, Height, {Rgba8.begin(), Rgba8.end()}};
        return Handle;
    }
    bool UpdateTexture(FTextureHandle Texture, int32 Width, int32 Height, std::span<const uint8> Rgba8) override
    {
        // Replaces the whole record, size included, so the replay gets the newest pixels and none
        // of the earlier ones.
        Textures[Texture.Slot] = {Width, Height, {Rgba8.begin(), Rgba8.end()}};
        return Inner->UpdateTexture(Texture, Width, Height, Rgba8);
    }
    // The copy stays in Textures, so a captured draw can still be replayed after the game has let
    // its texture go.
    void DestroyTexture(FTextureHandle Texture) override { Inner->DestroyTexture(Texture); }
    bool HasAudioDevice() const override { return Inner->HasAudioDevice(); }
    FSoundBufferHandle CreateSoundBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate) override
    {
        return Inner->CreateSoundBuffer(Samples, Channels, SampleRate);
    }
    void DestroySoundBuffer(FSoundBufferHandle Buffer) override { Inner->DestroySoundBuffer(Buffer); }
    FVoiceHandle PlaySound(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params) override { return Inner->PlaySound(Buffer, Params); }
    bool IsVoicePlaying(FVoiceHandle Voice) const override { return Inner->IsVoicePlaying(Voice); }
    void StopVoice(FVoiceHandle Voice) override { Inner->StopVoice(Voice); }
    void StopAllSounds() override { Inner->StopAllSounds(); }

private:
    std::unique_ptr<IPlatform> Inner;
};

// A bare SDL renderer replaying a captured frame with the SDL calls the platform makes for it.
class FBareReplay
{
public:
    // Sets up video, window and renderer in that order, each needing the one before, then uploads
    // the captured textures. Frame may be called only after this has returned true.
    bool Open(const std::map<uint32, FCapturedTexture>& Captured, std::string& OutError)
    {
        FPlatformConfig Config;
        Config.Mode = EPlatformMode::Offscreen;
        if (!StartSDLVideo(Config.Mode, OutError))
            return false;
        Window = CreateSDLWindow(Config, OutError);
        Renderer = Window ? CreateSDLRenderer(Window, Config, OutError) : nullptr;
        if (!Renderer)
            return false;
        const uint8 White[4] = {255, 255, 255, 255};
        // A single white pixel that stands in for the missing texture of additive draws; see
        // Frame.
        WhiteTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        SDL_UpdateTexture(WhiteTexture, nullptr, White, 4);
        for (const auto& [Slot, Source] : Captured)
        {
            SDL_Texture* Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Source.Width, Source.Height);
            // The last argument is the length of a row in bytes: a texture 256 pixels wide has
            // rows of 1024.
            SDL_UpdateTexture(Texture, nullptr, Source.Rgba8.data(), Source.Width * 4);
            Textures[Slot] = Texture;
        }
        Text = std::make_unique<FSDLTextRenderer>(Renderer);
        return true;
    }

    ~FBareReplay()
    {
        // The text renderer and the textures go before the renderer they were made with, because
        // destroying an SDL renderer also frees its textures. The window goes after its renderer.
        Text.reset();
        for (auto& [Slot, Texture] : Textures)
            SDL_DestroyTexture(Texture);
        if (WhiteTexture)
            SDL_DestroyTexture(WhiteTexture);
        if (Renderer)
            SDL_DestroyRenderer(Renderer);
        if (Window)
            SDL_DestroyWindow(Window);
        // Ends the video subsystem only, not the whole of SDL. In OffscreenFrame the game's own
        // platform is still alive when the replay is destroyed.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Frame(const std::vector<FCapturedDraw>& Draws)
    {
        // SDL keeps draw state from frame to frame, and untextured draws below change the blend
        // mode, so each frame sets it again.
        SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
        for (const FCapturedDraw& Draw : Draws)
        {
            if (Draw.bText)
            {
                Text->Draw(Draw.Style, Draw.Text, Draw.Position);
                continue;
            }
            const SDL_BlendMode Mode = Draw.Blend == EPlatformBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            // An invalid handle and a slot that was never captured both lead to no texture, and
            // the triangles then show their vertex colours alone.
            const auto Found = Draw.Texture.IsValid() ? Textures.find(Draw.Texture.Slot) : Textures.end();
            SDL_Texture* Texture = Found != Textures.end() ? Found->second : nullptr;
            // White times the vertex colour is the vertex colour, so this looks the same as an
            // untextured draw but takes its additive blending from a texture.
            if (!Texture && Draw.Blend == EPlatformBlend::Additive)
                Texture = WhiteTexture;
            // SDL takes the blend mode from the texture when there is one and from the renderer
            // when there is none, so the mode has to be set on the one in use.
            if (Texture)
                SDL_SetTextureBlendMode(Texture, Mode);
            else
                SDL_SetRenderDrawBlendMode(Renderer, Mode);
            // Position, colour and UV lie together in each vertex. SDL gets the address of each
            // field in the first vertex and steps by the size of a whole vertex to reach the next.
            // The cast relies on the vertex colour having the byte layout of SDL_Color.
            const FPlatformVertex* First = Draw.Vertices.data();
            constexpr int Stride = sizeof(FPlatformVertex);
            // Without indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometryRaw(Renderer, Texture, &First->Position.X, Stride, reinterpret_cast<const SDL_Color*>(&First->Color), Stride,
                                  &First->UV.X, Stride, static_cast<int>(Draw.Vertices.size()),
                                  Draw.Indices.empty() ? nullptr : Draw.Indices.data(), static_cast<int>(Draw.Indices.size()), sizeof(int32));
        }
        SDL_RenderPresent(Renderer);
        Text->EndFrame();
    }

private:
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* WhiteTexture = nullptr;
    std::map<uint32, SDL_Texture*> Textures;
    std::unique_ptr<FSDLTextRenderer> Text;
};

// The world of Map held mid-run, drawn through a capturing offscreen platform.
struct FHeldFrame
{
    // The engine loop runs headless and supplies only the world; the drawing goes through the
    // separate platform below.
    std::unique_ptr<FEngineLoop> Loop;
    // Points at the object CaptureOwner owns, and is null until Start has succeeded.
    FCapturingPlatform* Capture = nullptr;
    std::unique_ptr<FCapturingPlatform> CaptureOwner;
    std::unique_ptr<FGameViewportRenderer> Renderer;

    bool Start(const std::string& Map, std::string& OutError)
    {
        Loop = StartLevel(Map, ELaunchDisplay::Headless, true);
        if (!Loop)
        {
            OutError = "the map did not load";
            return false;
        }
        FPlatformConfig Config;
        Config.Mode = EPlatformMode::Offscreen;
        Config.bAudio = false;
        std::unique_ptr<IPlatform> Platform = CreatePlatform(Config, OutError);
        if (!Platform)
            return false;
        CaptureOwner = std::make_unique<FCapturingPlatform>(std::move(Platform));
        Capture = CaptureOwner.get();
        Renderer = std::make_unique<FGameViewportRenderer>(*Capture);
        return true;
    }
    // Draws the world as it stands, without a tick, so repeated calls show the same moment.
    // Present is part of it because the replay presents too.
    FFrameRenderStats Frame()
    {
        const FFrameRenderStats Stats = Renderer->RenderFrame(Loop->GetWorld());
        Capture->Present();
        return Stats;
    }
    ~FHeldFrame()
    {
        // The renderer refers to the capturing platform, so it goes first. The loop may be null if
        // the map did not load.
        Renderer.reset();
        CaptureOwner.reset();
        if (Loop)
            Loop->Shutdown();
    }
};

// Game and reference frames in turn, each timed on its own, so both see the same machine: the
// counters are the medians of each and their ratio.
void OffscreenFrame(benchmark::State& State, const std::string& Map)
{
    FHeldFrame Held;
    std::string Error;
    if (!Held.Start(Map, Error))
    {
        State.SkipWithError(Error.c_str());
        return;
    }
    Held.Frame(); // uploads the textures
    // Only the second frame is captured. The copies of the textures were already taken during the
    // first.
    Held.Capture->bCapturing = true;
    const FFrameRenderStats Stats = Held.Frame();
    Held.Capture->bCapturing = false;
    const std::vector<FCapturedDraw> Draws = Held.Capture->Draws;
    // Opened after the captured frame, when Textures holds what the draws refer to. Declared after
    // Held, it is also destroyed before it.
    FBareReplay Replay;
    if (!Replay.Open(Held.Capture->Textures, Error))
    {
        State.SkipWithError(Error.c_str());
        return;
    }
    using FClock = std::chrono::steady_clock;
    std::vector<double> Game, Reference;
    // The benchmark library times the whole body, so its own figure covers a game frame and a
    // reference frame together. The separate times are in the counters.
    for (auto _ : State)
    {
        const FClock::time_point Start = FClock::now();
        Held.Frame();
        // One reading ends the game's time and starts the reference's, so no work falls between
        // the two.
        const FClock::time_point Middle = FClock::now();
        Replay.Frame(Draws);
        const FClock::time_point End = FClock::now();
        Game.push_back(std::chrono::duration<double, std::milli>(Middle - Start).count());
        Reference.push_back(std::chrono::duration<double, std::milli>(End - Middle).count());
    }
    // The middle value, or the upper of the two middle ones: 1, 2, 3 and 9 give 3. It puts the
    // list in a new order and needs at least one value. A few slow frames hardly move it, as they
    // would a mean.
    auto Median = [](std::vector<double>& Values) {
        std::nth_element(Values.begin(), Values.begin() + Values.size() / 2, Values.end());
        return Values[Values.size() / 2];
    };
    const double GameMs = Median(Game), ReferenceMs = Median(Reference);
    State.counters["game_ms"] = GameMs;
    State.counters["reference_ms"] = ReferenceMs;
    // A game median of 6 ms against a reference median of 4 ms gives 1.5, so half as much again
    // goes on the engine's work.
    State.counters["ratio"] = GameMs / ReferenceMs;
    State.counters["draw_calls"] = Stats.DrawCalls;
    State.counters["triangles"] = Stats.Triangles;
}

// The benchmark names depend on the list of boards, so they are registered by code that runs
// before main. ScaleBoards builds its list on the first call, so this does not depend on the order
// in which files are initialised.
const bool bRegistered = [] {
    std::vector<std::string> Maps = {"Level10"};
    for (const FScaleBoard& Board : ScaleBoards())
        Maps.push_back(Board.MapName());
    for (const std::string& Map : Maps)
    {
        benchmark::RegisterBenchmark(("BM_OffscreenFrame/" + Map).c_str(), OffscreenFrame, Map)->Unit(benchmark::kMillisecond);
    }
    return true;
}();
} // namespace
