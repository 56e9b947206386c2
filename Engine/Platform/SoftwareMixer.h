// FSoftwareMixer: sound buffers and playing voices, mixed in software to 44.1 kHz stereo.
//
// The SDL audio device pulls Mix from its own thread; everything else runs on the game thread,
// so every call takes one mutex. Buffers are shared with the voices that play them: destroying a
// buffer while it plays only stops future plays. Kept free of SDL so it can be tested directly.
#pragma once

#include "Engine/Core/SlotTable.h"
#include "Engine/Platform/Platform.h"

#include <memory>
#include <mutex>
#include <vector>

class FSoftwareMixer
{
public:
    FSoundBufferHandle CreateBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate);
    void DestroyBuffer(FSoundBufferHandle Buffer);
    FVoiceHandle Play(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params);
    bool IsPlaying(FVoiceHandle Voice) const;
    void Stop(FVoiceHandle Voice);
    void StopAll();

    // Writes Frames interleaved stereo frames: the sum of the voices, clipped.
    void Mix(int16* Out, int32 Frames);

    static constexpr int32 OutputRate = 44100; // Hz
    static constexpr int32 OutputChannels = 2;

private:
    struct FBuffer
    {
        std::vector<int16> Samples;    // interleaved
        int32 Channels = 1;
        int32 SampleRate = OutputRate; // Hz
    };
    struct FVoice
    {
        std::shared_ptr<const FBuffer> Buffer;
        double Position = 0.0; // source frames
        double Step = 1.0;     // source frames per output frame
        float Volume = 1.f;    // linear gain
        bool bLoop = false;
        bool bFinished = false;
    };

    mutable std::mutex Mutex;
    TSlotTable<std::shared_ptr<const FBuffer>, FSoundBufferHandle> Buffers;
    TSlotTable<FVoice, FVoiceHandle> Voices;
    std::vector<int32> Accumulator; // one mix period, reused
};
