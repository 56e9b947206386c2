// The audio device against a platform that records what it is asked to play.
#include "Engine/Assets/Sound.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

namespace
{
// Lets FAudioDevice run without real sound or a window. Creating a buffer, playing a sound and
// stopping all sounds leave a trace in the public members; the other overrides return fixed values
// or do nothing.
class FRecordingPlatform final : public IPlatform
{
public:
    struct FPlay
    {
        FSoundBufferHandle Buffer;
        FPlatformPlayParams Params;
    };
    std::vector<FPlay> Plays;
    int32 BuffersCreated = 0;
    int32 StopAllCalls = 0;

    EPlatformMode GetMode() const override { return EPlatformMode::Headless; }
    bool CanDraw() const override { return false; }
    FPlatformSize GetViewportSize() const override { return {1280, 720}; }
    double GetTimeSeconds() const override { return 0.0; }
    void PollEvents(std::vector<FPlatformEvent>&) override {}
    void SetCursorVisible(bool) override {}
    void BeginFrame(const FLinearColor&) override {}
    void DrawTriangles(std::span<const FPlatformVertex>, std::span<const int32>, FTextureHandle, EPlatformBlend) override {}
    void DrawText(const FPlatformTextStyle&, std::string_view, FVector2D) override {}
    FVector2D MeasureText(const FPlatformTextStyle&, std::string_view) override { return {}; }
    void Present() override {}
    bool ReadPixels(std::vector<FColor>&, FPlatformSize&, std::string&) override { return false; }
    bool SaveScreenshot(const std::string&, std::string&) override { return false; }
    FTextureHandle CreateTexture(int32, int32, std::span<const uint8>) override { return {}; }
    bool UpdateTexture(FTextureHandle, int32, int32, std::span<const uint8>) override { return false; }
    void DestroyTexture(FTextureHandle) override {}
    // Tells the audio device that sound output exists, although the platform is headless.
    bool HasAudioDevice() const override { return true; }
    FSoundBufferHandle CreateSoundBuffer(std::span<const int16>, int32, int32) override
    {
        // The first number counts up from 0, so two plays with equal buffer handles used the same
        // upload.
        return {static_cast<uint32>(BuffersCreated++), 1};
    }
    void DestroySoundBuffer(FSoundBufferHandle) override {}
    FVoiceHandle PlaySound(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params) override
    {
        Plays.push_back({Buffer, Params});
        // The size is taken after push_back, so the first voice is number 1.
        return {static_cast<uint32>(Plays.size()), 1};
    }
    bool IsVoicePlaying(FVoiceHandle) const override { return false; }
    void StopVoice(FVoiceHandle) override {}
    void StopAllSounds() override { ++StopAllCalls; }
};

// The 441 samples share one value: their content does not matter to these tests, but there must be
// some, since a wave with empty PCM is not played.
USoundWave* MakeWave(bool bLooping, float VolumeMultiplier = 1.f)
{
    auto* Wave = NewObject<USoundWave>(nullptr);
    Wave->PCM.assign(441, 1000);
    Wave->bLooping = bLooping;
    Wave->VolumeMultiplier = VolumeMultiplier;
    return Wave;
}

// Fills a record like the one a world receives through RecordPlayedSound, so a test can hand it to
// Play directly or send it through the world.
FPlayedSound Played(USoundBase* Sound, float Volume = 1.f, float Pitch = 1.f)
{
    FPlayedSound Record;
    Record.Sound = Sound;
    Record.VolumeMultiplier = Volume;
    Record.PitchMultiplier = Pitch;
    return Record;
}
}

TEST(AudioDevice, PlaysWithTheAssetsLoopFlagAndCombinedVolume)
{
    FScopedEngineServices Services;
    FRecordingPlatform Platform;
    // Audio goes on using Platform after construction, so Platform is declared first and outlives
    // it.
    FAudioDevice Audio(Platform);
    USoundWave* Music = MakeWave(/*bLooping=*/true, 0.5f);
    USoundWave* Click = MakeWave(/*bLooping=*/false);

    EXPECT_TRUE(Audio.Play(Played(Music, 0.8f)).IsValid());
    EXPECT_TRUE(Audio.Play(Played(Click, 1.f, 1.5f)).IsValid());
    // The second play of Click adds a third entry to Plays but no third buffer.
    Audio.Play(Played(Click));
    ASSERT_EQ(Platform.Plays.size(), 3u);
    EXPECT_TRUE(Platform.Plays[0].Params.bLoop);
    // 0.8 from the record times 0.5 from the wave is 0.4.
    EXPECT_FLOAT_EQ(Platform.Plays[0].Params.Volume, 0.4f) << "the caller's volume times the sound's";
    EXPECT_FALSE(Platform.Plays[1].Params.bLoop);
    EXPECT_FLOAT_EQ(Platform.Plays[1].Params.Pitch, 1.5f);
    EXPECT_EQ(Platform.BuffersCreated, 2) << "each wave is uploaded once";
    EXPECT_EQ(Platform.Plays[1].Buffer, Platform.Plays[2].Buffer);
}

TEST(AudioDevice, HearsTheAttachedWorldUntilDetachedAndStopsAllOnRequest)
{
    FScopedEngineServices Services;
    FRecordingPlatform Platform;
    FAudioDevice Audio(Platform);
    UWorld* World = UWorld::CreateWorld("AudioTest");
    Audio.Attach(World);
    World->RecordPlayedSound(Played(MakeWave(true)));
    EXPECT_EQ(Platform.Plays.size(), 1u) << "a played-sound record reaches the platform at once";

    Audio.StopAll();
    EXPECT_EQ(Platform.StopAllCalls, 1);

    // After Detach the next record must leave Plays at 1 while the world's own list grows to 2. It
    // also comes before DestroyWorld, so the device is not attached to a world that is gone.
    Audio.Detach();
    World->RecordPlayedSound(Played(MakeWave(false)));
    EXPECT_EQ(Platform.Plays.size(), 1u);
    EXPECT_EQ(World->PlayedSounds.Num(), 2) << "the world still keeps its records";
    UWorld::DestroyWorld(World);
}

TEST(AudioDevice, IgnoresSoundsWithNothingToPlay)
{
    FScopedEngineServices Services;
    FRecordingPlatform Platform;
    FAudioDevice Audio(Platform);
    auto* Empty = NewObject<USoundWave>(nullptr);
    // Both an absent sound and a wave without samples yield an invalid handle, and the platform is
    // not asked to play.
    EXPECT_FALSE(Audio.Play(Played(nullptr)).IsValid());
    EXPECT_FALSE(Audio.Play(Played(Empty)).IsValid());
    EXPECT_TRUE(Platform.Plays.empty());
}
