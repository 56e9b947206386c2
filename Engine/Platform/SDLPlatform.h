// FSDLPlatform: the SDL2 backend, windowed or offscreen.
//
// Windowed: a resizable window with an accelerated renderer, vsync where the display offers it
// and otherwise a frame cap in Present. Offscreen: SDL's offscreen (or dummy) video driver with
// framebuffer acceleration off and the software renderer, so a run draws fully into memory
// without a display and without pulling in GL. Triangles go to SDL_RenderGeometryRaw straight from
// the engine's vertex layout; text is FSDLTextRenderer; sound is FSoftwareMixer played by FSDLAudioDevice.
#pragma once

#include "Engine/Core/SlotTable.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/SDLAudio.h"
#include "Engine/Platform/SDLText.h"

#include <SDL.h>

#include <memory>

class FSDLPlatform final : public IPlatform
{
public:
    // Null with OutError when SDL cannot give a window or renderer in this mode.
    static std::unique_ptr<FSDLPlatform> Create(const FPlatformConfig& Config, std::string& OutError);
    ~FSDLPlatform() override;

    EPlatformMode GetMode() const override { return Mode; }
    bool CanDraw() const override { return true; }
    FPlatformSize GetViewportSize() const override;
    double GetTimeSeconds() const override;

    void PollEvents(std::vector<FPlatformEvent>& OutEvents) override;
    void SetCursorVisible(bool bVisible) override;

    void BeginFrame(const FLinearColor& ClearColor) override;
    void DrawTriangles(std::span<const FPlatformVertex> Vertices, std::span<const int32> Indices,
                       FTextureHandle Texture, EPlatformBlend Blend) override;
    void DrawText(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position) override;
    FVector2D MeasureText(const FPlatformTextStyle& Style, std::string_view Text) override;
    void Present() override;

    bool ReadPixels(std::vector<FColor>& OutPixels, FPlatformSize& OutSize, std::string& OutError) override;
    bool SaveScreenshot(const std::string& Path, std::string& OutError) override;

    FTextureHandle CreateTexture(int32 Width, int32 Height, std::span<const uint8> Rgba8) override;
    bool UpdateTexture(FTextureHandle Texture, int32 Width, int32 Height, std::span<const uint8> Rgba8) override;
    void DestroyTexture(FTextureHandle Texture) override;

    bool HasAudioDevice() const override { return AudioDevice.IsOpen(); }
    FSoundBufferHandle CreateSoundBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate) override
    {
        return Mixer.CreateBuffer(Samples, Channels, SampleRate);
    }
    void DestroySoundBuffer(FSoundBufferHandle Buffer) override { Mixer.DestroyBuffer(Buffer); }
    FVoiceHandle PlaySound(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params) override { return Mixer.Play(Buffer, Params); }
    bool IsVoicePlaying(FVoiceHandle Voice) const override { return Mixer.IsPlaying(Voice); }
    void StopVoice(FVoiceHandle Voice) override { Mixer.Stop(Voice); }
    void StopAllSounds() override { Mixer.StopAll(); }

    bool HasVSync() const { return bVSync; }

private:
    FSDLPlatform() = default;

    struct FTexture
    {
        SDL_Texture* Texture = nullptr;
        int32 Width = 0;  // pixels
        int32 Height = 0; // pixels
    };

    EPlatformMode Mode = EPlatformMode::Windowed;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* WhiteTexture = nullptr; // 1x1, for untextured additive draws
    bool bVideoStarted = false;
    bool bVSync = false;               // the renderer presents in step with the display
    double FrameCapSeconds = 0.0;      // minimum time between presents; 0: uncapped
    double LastPresentSeconds = 0.0;
    uint64 StartCounter = 0;           // SDL performance counter at creation
    TSlotTable<FTexture, FTextureHandle> Textures;
    std::unique_ptr<FSDLTextRenderer> Text;
    FSoftwareMixer Mixer;               // declared before the device, so the device closes first
    FSDLAudioDevice AudioDevice;
};
