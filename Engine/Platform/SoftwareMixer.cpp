/*
 * Stores PCM buffers and mixes the voices playing them into 16-bit stereo. Play turns a buffer
 * into a voice with a step and a gain; Mix advances the voices, resampling as it goes, and marks
 * those that run out. A finished voice stays in the table until the next Play sweeps it or a stop
 * call removes it.
 */
#include "Engine/Platform/SoftwareMixer.h"

#include "Engine/Core/Messages.h"

#include <algorithm>
#include <cmath>

FSoundBufferHandle FSoftwareMixer::CreateBuffer(std::span<const int16> Samples, int32 Channels, int32 SampleRate)
{
    if (Channels < 1 || Channels > 2 || SampleRate <= 0)
    {
        EngineLog().Write("Audio", FormatString("Refused a sound buffer with %d channels at %d Hz: 1 or 2 channels and a positive rate",
                                                Channels, SampleRate));
        return {};
    }
    // Filled before the lock is taken, so copying a long sound does not hold up Mix.
    auto Buffer = std::make_shared<FBuffer>();
    Buffer->Samples.assign(Samples.begin(), Samples.end());
    // Five stereo samples become four, which keeps Mix's read of the right sample in range.
    Buffer->Samples.resize(Buffer->Samples.size() / Channels * Channels); // drop a torn last frame
    Buffer->Channels = Channels;
    Buffer->SampleRate = SampleRate;
    std::lock_guard Lock(Mutex);
    return Buffers.Add(std::move(Buffer));
}

void FSoftwareMixer::DestroyBuffer(FSoundBufferHandle Buffer)
{
    std::lock_guard Lock(Mutex);
    Buffers.Remove(Buffer);
}

FVoiceHandle FSoftwareMixer::Play(FSoundBufferHandle Buffer, const FPlatformPlayParams& Params)
{
    std::lock_guard Lock(Mutex);
    const std::shared_ptr<const FBuffer>* Source = Buffers.Find(Buffer);
    if (!Source)
    {
        return {};
    }
    FVoice Voice;
    Voice.Buffer = *Source;
    // A pitch of zero or less counts as 1, so the step stays positive and the position only moves
    // forward.
    const float Pitch = Params.Pitch > 0.f ? Params.Pitch : 1.f;
    // A 22050 Hz buffer at pitch 1 steps by 0.5, so each source frame is heard twice; pitch 2
    // makes the step 1.
    Voice.Step = static_cast<double>((*Source)->SampleRate) / OutputRate * Pitch;
    Voice.Volume = std::max(0.f, Params.Volume);
    Voice.bLoop = Params.bLoop;
    // An empty buffer starts out finished, so Mix never wraps by a length of zero or reads a
    // missing sample.
    Voice.bFinished = (*Source)->Samples.empty();
    // Finished voices are swept here rather than in Mix, so the list stays as long as what plays.
    Voices.RemoveIf([](const FVoice& Playing) { return Playing.bFinished; });
    return Voices.Add(std::move(Voice));
}

bool FSoftwareMixer::IsPlaying(FVoiceHandle Voice) const
{
    std::lock_guard Lock(Mutex);
    const FVoice* Found = Voices.Find(Voice);
    return Found && !Found->bFinished;
}

void FSoftwareMixer::Stop(FVoiceHandle Voice)
{
    std::lock_guard Lock(Mutex);
    Voices.Remove(Voice);
}

void FSoftwareMixer::StopAll()
{
    std::lock_guard Lock(Mutex);
    Voices.Clear();
}

// Out must have room for Frames * 2 samples; with no voices it is filled with silence.
void FSoftwareMixer::Mix(int16* Out, int32 Frames)
{
    std::lock_guard Lock(Mutex);
    Accumulator.assign(static_cast<size_t>(Frames) * OutputChannels, 0);
    Voices.ForEach([&](FVoice& Voice) {
        if (Voice.bFinished)
        {
            return;
        }
        const FBuffer& Buffer = *Voice.Buffer;
        const int64 SourceFrames = static_cast<int64>(Buffer.Samples.size()) / Buffer.Channels;
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            if (Voice.Position >= static_cast<double>(SourceFrames))
            {
                if (!Voice.bLoop)
                {
                    Voice.bFinished = true;
                    break;
                }
                // Keeps the fraction so loops stay in time: position 100.5 in a 100-frame buffer
                // becomes 0.5. It also copes with a step longer than the buffer.
                Voice.Position = std::fmod(Voice.Position, static_cast<double>(SourceFrames));
            }
            // The position is truncated to a whole frame, without interpolation.
            const int16* Sample = &Buffer.Samples[static_cast<size_t>(Voice.Position) * Buffer.Channels];
            const int32 Left = Sample[0];
            const int32 Right = Buffer.Channels == 2 ? Sample[1] : Sample[0];
            Accumulator[Frame * 2] += static_cast<int32>(std::lround(Left * Voice.Volume));
            Accumulator[Frame * 2 + 1] += static_cast<int32>(std::lround(Right * Voice.Volume));
            Voice.Position += Voice.Step;
        }
    });
    for (size_t Index = 0; Index < Accumulator.size(); ++Index)
    {
        // Clipping waits for the full 32-bit sum: 30000 + 10000 - 15000 gives 25000 intact, while
        // 40000 alone becomes 32767.
        Out[Index] = static_cast<int16>(std::clamp(Accumulator[Index], -32768, 32767));
    }
}
