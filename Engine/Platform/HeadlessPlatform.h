// FHeadlessPlatform: the backend for --headless runs and for most tests.
//
// No window, no drawing and no audio, but every call answers sensibly: the viewport has the
// configured size (so projection and widget layout work), textures and sound buffers get valid
// handles, voices report finished at once, text is measured approximately, and screenshots are
// refused with a message that says which mode can take them.
#pragma once

#include "Engine/Core/SlotTable.h"
#include "Engine/Platform/Platform.h"

#include <chrono>

class FHeadlessPlatform final : public IPlatform
{
public:
    explicit FHeadlessPlatform(const FPlatformConfig& Config);

    EPlatformMode GetMode() const override { return EPlatformMode::Headless; }
    bool CanDraw() const override { return false; }
    FPlatformSize GetViewportSize() const override { return Size; }
    double GetTimeSeconds() const override;

    void PollEvents(std::vector<FPlatformEvent>& OutEvents) override {}
    void SetCursorVisible(bool bVisible) override { bCursorVisible = bVisible; }

    void BeginFrame(const FLinearColor& ClearColor) override {}
    void DrawTriangles(std::span<const FPlatformVertex> Vertices, std::span<const int32> Indices,
                       FTextureHandle Texture, EPlatformBlend Blend) override {}
    void DrawText(const FPlatformTextStyle& Style, std::string_view Text, FVector2D Position) override {}
    FVector2D MeasureText(const FPlatformTextStyle& Style, std::string_view Text) override;
    void Present() override {}

    bool ReadPixels(std::vector<FColor>& OutPixels, FPlatformSize& OutSize, std::string& OutError) override;
    bool SaveScreenshot(const std::string& Path, std::string& OutError) override;

    FTextureHandle CreateTexture(int32 Width, int32 Height, std::span<const uint8> Rgba8) override;
    bool UpdateTexture(FTextureHandle Texture, int32 Width, int32 Height, std::span<const uint8> Rgba8) override;
    void DestroyTexture(FTextureHandle Texture) override { Textures.Remove(Texture); }

    bool HasAudioDevice() const override { return false; }
    FSoundBufferHandle CreateSoundBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate) override;
    void DestroySoundBuffer(FSoundBufferHandle Buffer) override { SoundBuffers.Remove(Buffer); }
    FVoiceHandle PlaySound(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params) override;
    bool IsVoicePlaying(FVoiceHandle Voice) const override { return false; }
    void StopVoice(FVoiceHandle Voice) override {}
    void StopAllSounds() override {}

    bool IsCursorVisible() const { return bCursorVisible; }

private:
    struct FTextureInfo
    {
        int32 Width = 0;  // pixels
        int32 Height = 0; // pixels
    };

    FPlatformSize Size;
    bool bCursorVisible = true;
    std::chrono::steady_clock::time_point StartTime = std::chrono::steady_clock::now();
    TSlotTable<FTextureInfo, FTextureHandle> Textures;
    TSlotTable<int32, FSoundBufferHandle> SoundBuffers; // value: sample count
    uint32 NextVoiceGeneration = 1;                      // voices end at once, but each play gets its own handle
};
