/*
 * Runs the mixer directly, without a platform or sound device, by asking for a few frames and
 * looking at the samples. Each test creates buffers, starts voices on them and pulls output
 * through MixFrames, so time advances only by the frames requested. Buffers use the mixer's own
 * output rate wherever sound is checked, which keeps source and output frames one to one at normal
 * pitch.
 */
#include "Engine/Platform/SoftwareMixer.h"

#include <gtest/gtest.h>

namespace
{
std::vector<int16> MixFrames(FSoftwareMixer& Mixer, int32 Frames)
{
    // Two interleaved samples per frame. The fill of -1 makes frames the mixer failed to write
    // stand out, because silence must be written as 0.
    std::vector<int16> Out(static_cast<size_t>(Frames) * 2, -1);
    Mixer.Mix(Out.data(), Frames);
    return Out;
}
}

TEST(PlatformMixer, MixesVoicesByVolumeLoopAndPitch)
{
    struct FCase
    {
        const char* What;
        FPlatformPlayParams Params;
        int32 SourceFrames;
        int32 ExpectedSoundingFrames; // of 16 mixed
        int16 ExpectedLevel;
    };
    // At pitch 2 the voice consumes two source frames per output frame, so 8 last for 4. The
    // looped case repeats its 4 frames until all 16 are filled.
    const FCase Cases[] = {
        {"plays once at full volume", {1.f, 1.f, false}, 4, 4, 1000},
        {"volume scales the level", {0.5f, 1.f, false}, 4, 4, 500},
        {"a loop keeps sounding", {1.f, 1.f, true}, 4, 16, 1000},
        {"double pitch ends in half the time", {1.f, 2.f, false}, 8, 4, 1000},
    };
    for (const FCase& Case : Cases)
    {
        FSoftwareMixer Mixer;
        const std::vector<int16> Samples(Case.SourceFrames, 1000);
        const FSoundBufferHandle Buffer = Mixer.CreateBuffer(Samples, 1, FSoftwareMixer::OutputRate);
        const FVoiceHandle Voice = Mixer.Play(Buffer, Case.Params);
        const std::vector<int16> Out = MixFrames(Mixer, 16);
        int32 Sounding = 0;
        for (int32 Frame = 0; Frame < 16; ++Frame)
        {
            if (Out[Frame * 2] != 0)
            {
                ++Sounding;
                EXPECT_EQ(Out[Frame * 2], Case.ExpectedLevel) << Case.What;
                EXPECT_EQ(Out[Frame * 2 + 1], Case.ExpectedLevel) << Case.What << ": mono plays on both channels";
            }
        }
        EXPECT_EQ(Sounding, Case.ExpectedSoundingFrames) << Case.What;
        // All one-shot cases end within the 16 frames, so just the looping voice may still be
        // playing.
        EXPECT_EQ(Mixer.IsPlaying(Voice), Case.Params.bLoop) << Case.What;
    }
}

TEST(PlatformMixer, SumsVoicesAndClips)
{
    FSoftwareMixer Mixer;
    const std::vector<int16> Loud(8, 30000);
    const FSoundBufferHandle Buffer = Mixer.CreateBuffer(Loud, 1, FSoftwareMixer::OutputRate);
    Mixer.Play(Buffer, {});
    Mixer.Play(Buffer, {});
    // The sum, 30000 + 30000 = 60000, exceeds 16 bits. It must stop at the maximum; wrapping would
    // give -5536, a loud click.
    EXPECT_EQ(MixFrames(Mixer, 1)[0], 32767);
}

TEST(PlatformMixer, StopAllSilencesEveryVoiceAndBuffersOutliveTheirHandles)
{
    FSoftwareMixer Mixer;
    const std::vector<int16> Samples(64, 1000);
    const FSoundBufferHandle Buffer = Mixer.CreateBuffer(Samples, 1, FSoftwareMixer::OutputRate);
    const FVoiceHandle Music = Mixer.Play(Buffer, {1.f, 1.f, true});
    // Destroyed while a voice is still using it: the looping voice must keep its samples, but the
    // handle can no longer start a new one.
    Mixer.DestroyBuffer(Buffer);
    EXPECT_EQ(MixFrames(Mixer, 1)[0], 1000) << "a destroyed buffer keeps playing where it already plays";
    EXPECT_FALSE(Mixer.Play(Buffer, {}).IsValid()) << "but cannot start again";

    Mixer.StopAll();
    EXPECT_FALSE(Mixer.IsPlaying(Music));
    EXPECT_EQ(MixFrames(Mixer, 1)[0], 0);
}

TEST(PlatformMixer, RefusesBuffersItCannotPlay)
{
    FSoftwareMixer Mixer;
    const std::vector<int16> Samples(8, 0);
    // One argument is wrong in each call: no channels, three channels, then a sample rate of zero.
    EXPECT_FALSE(Mixer.CreateBuffer(Samples, 0, 44100).IsValid());
    EXPECT_FALSE(Mixer.CreateBuffer(Samples, 3, 44100).IsValid());
    EXPECT_FALSE(Mixer.CreateBuffer(Samples, 1, 0).IsValid());
}
