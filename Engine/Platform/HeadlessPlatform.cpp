/*
 * Answers the platform calls from bookkeeping alone: slot tables keep texture sizes and sample
 * counts, while the pixel data itself is only measured, never stored. Arguments are still checked,
 * so a bad size or an unknown handle comes back as an empty handle or false.
 */
#include "Engine/Platform/HeadlessPlatform.h"

#include "Engine/Platform/TextMetrics.h"

// Each dimension falls back on its own, so a Config of 0x600 gives a 1280x600 viewport.
FHeadlessPlatform::FHeadlessPlatform(const FPlatformConfig& Config)
    : Size{Config.Width > 0 ? Config.Width : 1280, Config.Height > 0 ? Config.Height : 720}
{
}

double FHeadlessPlatform::GetTimeSeconds() const
{
    // The steady clock never runs backwards, even when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - StartTime).count();
}

FVector2D FHeadlessPlatform::MeasureText(const FPlatformTextStyle& Style, std::string_view Text)
{
    return ApproximateTextSize(Style, Text);
}

bool FHeadlessPlatform::ReadPixels(std::vector<FColor>& OutPixels, FPlatformSize& OutSize, std::string& OutError)
{
    OutError = "Headless runs draw nothing, so there are no pixels to read; run with --offscreen instead";
    return false;
}

bool FHeadlessPlatform::SaveScreenshot(const std::string& Path, std::string& OutError)
{
    OutError = "Cannot save screenshot '" + Path + "': headless runs draw nothing; run with --offscreen instead";
    return false;
}

FTextureHandle FHeadlessPlatform::CreateTexture(int32 Width, int32 Height, std::span<const uint8> Rgba8)
{
    // Four bytes per pixel: a 2x2 texture needs at least 16, and extra bytes are accepted.
    if (Width <= 0 || Height <= 0 || Rgba8.size() < static_cast<size_t>(Width) * Height * 4)
    {
        return {};
    }
    return Textures.Add({Width, Height});
}

bool FHeadlessPlatform::UpdateTexture(FTextureHandle Texture, int32 Width, int32 Height, std::span<const uint8> Rgba8)
{
    FTextureInfo* Info = Textures.Find(Texture);
    // An update cannot resize: both dimensions must equal those given at creation.
    if (!Info || Width != Info->Width || Height != Info->Height || Rgba8.size() < static_cast<size_t>(Width) * Height * 4)
    {
        return false;
    }
    return true;
}

FSoundBufferHandle FHeadlessPlatform::CreateSoundBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate)
{
    if (Channels <= 0 || SampleRate <= 0)
    {
        return {};
    }
    return SoundBuffers.Add(static_cast<int32>(Samples.size()));
}

FVoiceHandle FHeadlessPlatform::PlaySound(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params)
{
    if (!SoundBuffers.Find(Buffer))
    {
        return {};
    }
    // The slot is the same for every play; only the generation tells voices apart.
    return FVoiceHandle{0, NextVoiceGeneration++};
}
