/*
 * Renders a score of voices and notes into interleaved 16-bit samples, and reads pitch names.
 * RenderScore turns each pitch of each note into an FPitchJob and runs the RenderPitch instance
 * for its waveform, which adds to one shared float mix. The echo then runs over the finished mix,
 * and the peak is measured last so that it includes the echoes. A single noise state, started from
 * a fixed seed, is handed through all jobs, so their order affects how noise voices sound.
 */
#include "Engine/Assets/SoundSynthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr int32 TableSize = 4096;

// Filled before main; a plain array so the per-sample lookup carries no initialisation guard.
float SineTable[TableSize + 1];
// The loop includes TableSize itself: the extra entry closes the cycle, so that interpolating in
// the last cell can read Index + 1.
const bool SineTableFilled = [] {
    for (int32 I = 0; I <= TableSize; ++I)
        SineTable[I] = static_cast<float>(std::sin(6.283185307179586 * I / TableSize));
    return true;
}();

// Phase 0..1 -> sample -1..1; one instance per waveform keeps the per-sample loop free of branches.
template <ESynthWaveform Waveform>
inline float Oscillate(float Phase, uint32& Noise)
{
    // Phase must be at least 0 and below 1, which Advance sees to; at 1 the sine would read past
    // its table. The triangle starts at -1, crosses 0 at phase 0.25 and peaks at 0.5.
    if constexpr (Waveform == ESynthWaveform::Sine)
    {
        const float Position = Phase * TableSize;
        const int32 Index = static_cast<int32>(Position);
        const float Frac = Position - Index;
        return SineTable[Index] + (SineTable[Index + 1] - SineTable[Index]) * Frac;
    }
    else if constexpr (Waveform == ESynthWaveform::Triangle)
        return Phase < 0.5f ? 4.f * Phase - 1.f : 3.f - 4.f * Phase;
    else if constexpr (Waveform == ESynthWaveform::Saw)
        return 2.f * Phase - 1.f;
    else if constexpr (Waveform == ESynthWaveform::Square)
        return Phase < 0.5f ? 0.7f : -0.7f;
    else
    {
        // Relies on unsigned wrap-around. The upper 24 bits fit a float exactly; divided by 2^23
        // they span 0 to just under 2, hence the -1. Phase is ignored, so a note's pitch does not
        // change the noise.
        Noise = Noise * 1664525u + 1013904223u;
        return static_cast<float>(Noise >> 8) / 8388608.f - 1.f;
    }
}

float Envelope(const FSynthVoice& V, float Time, float NoteLength)
{
    // With attack 0.01, decay 0.1 and sustain 0.8, the level at 0.06 s is 1 - 0.2 * 0.05 / 0.1 =
    // 0.9.
    const auto Held = [&V](float T) {
        if (T < V.Attack)
            return T / V.Attack;
        if (T < V.Attack + V.Decay)
            return 1.f - (1.f - V.Sustain) * (T - V.Attack) / V.Decay;
        return V.Sustain;
    };
    if (Time < NoteLength)
        return Held(Time);
    // The release fades from the level reached when the note ended, not from Sustain. A note let
    // go halfway through its attack fades from 0.5, without a jump.
    return Held(NoteLength) * std::max(0.f, 1.f - (Time - NoteLength) / V.Release);
}

inline void Advance(float& Phase, float Step)
{
    // A high pitch at a low rate can step more than one cycle per frame, so the whole part is
    // removed, not just 1: 0.75 + 1.5 = 2.25 becomes 0.25.
    Phase += Step;
    if (Phase >= 1.f)
        Phase -= static_cast<float>(static_cast<int32>(Phase));
}

// One pitch of one note, with times already turned into frames. Voice points into the score, which
// must outlive the job.
struct FPitchJob
{
    const FSynthVoice* Voice;
    float Frequency;       // Hz
    float Level;           // gain at full envelope
    float NoteLength;      // seconds until release
    int64 First;           // first frame
    // Includes the release and may reach past the end of the sound; RenderPitch cuts or wraps it.
    int64 Count;           // frames to render
    float LeftGain, RightGain;
};

// The envelope and vibrato change slowly, so they are evaluated per block and interpolated.
constexpr int64 BlockFrames = 32;

// Adds one pitch to Mix, block by block. The waveform is a template argument, so the choice is
// made once per job and not for each sample.
template <ESynthWaveform Waveform>
void RenderPitch(const FPitchJob& Job, std::vector<float>& Mix, int64 Frames, int32 Channels, bool bLoop, float Rate, uint32& Noise)
{
    const FSynthVoice& Voice = *Job.Voice;
    const bool bDetune = Voice.DetuneCents != 0.f;
    // 1200 cents make an octave, a factor of 2, so 7 cents give about 1.004.
    const float Detune = std::pow(2.f, Voice.DetuneCents / 1200.f);
    const float BaseStep = Job.Frequency / Rate;
    float Phase = 0.f, Phase2 = 0.25f;
    for (int64 Block = 0; Block < Job.Count; Block += BlockFrames)
    {
        // The last block may be short: 100 frames run as 32, 32, 32 and 4.
        const int64 N = std::min(BlockFrames, Job.Count - Block);
        // One block's E1 is the next one's E0, so the level has no steps. Starting afresh from E0
        // also keeps rounding in E += DeltaE from piling up.
        const float E0 = Job.Level * Envelope(Voice, Block / Rate, Job.NoteLength);
        const float E1 = Job.Level * Envelope(Voice, (Block + N) / Rate, Job.NoteLength);
        const float DeltaE = (E1 - E0) / static_cast<float>(N);
        float Step = BaseStep;
        if (Voice.VibratoDepthCents != 0.f)
        {
            float VibratoPhase = Voice.VibratoRate * Block / Rate;
            // Only the fraction is kept, as the sine table needs a phase below 1.
            VibratoPhase -= static_cast<float>(static_cast<int64>(VibratoPhase));
            Step *= 1.f + Voice.VibratoDepthCents / 1731.f * Oscillate<ESynthWaveform::Sine>(VibratoPhase, Noise);
        }
        const float Step2 = Step * Detune;
        int64 Frame = Job.First + Block;
        if (Frame >= Frames)
        {
            if (!bLoop)
                return;
            Frame %= Frames; // a loop's tails ring on at its start
        }
        float E = E0;
        for (int64 I = 0; I < N; ++I)
        {
            float Sample = Oscillate<Waveform>(Phase, Noise);
            Advance(Phase, Step);
            if (bDetune)
            {
                Sample += Oscillate<Waveform>(Phase2, Noise);
                Advance(Phase2, Step2);
            }
            Sample *= E;
            E += DeltaE;
            float* Out = &Mix[static_cast<size_t>(Frame) * Channels];
            Out[0] += Sample * Job.LeftGain;
            if (Channels == 2)
                Out[1] += Sample * Job.RightGain;
            // The end can also fall inside a block, so it is checked per frame as well.
            if (++Frame == Frames)
            {
                if (!bLoop)
                    return;
                Frame = 0;
            }
        }
    }
}
} // namespace

bool ParsePitchName(std::string_view Name, float& OutMidi)
{
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int32 Steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (Name.size() < 2)
        return false;
    // Clearing this bit turns a lower-case letter into upper case, so "c4" works. The flat sign
    // itself must be a small b.
    const char Letter = static_cast<char>(Name[0] & ~0x20);
    if (Letter < 'A' || Letter > 'G')
        return false;
    int32 Semitone = Steps[Letter - 'A'];
    size_t I = 1;
    if (Name[I] == '#') { ++Semitone; ++I; }
    else if (Name[I] == 'b') { --Semitone; ++I; }
    bool bNegative = false;
    if (I < Name.size() && Name[I] == '-') { bNegative = true; ++I; }
    // Exactly one digit must be left, so "C", "C#" and "C10" all fail. The length is tested first,
    // which keeps Name[I] in range.
    if (I + 1 != Name.size() || Name[I] < '0' || Name[I] > '9')
        return false;
    const int32 Octave = (Name[I] - '0') * (bNegative ? -1 : 1);
    // C4 gives 5 * 12 + 0 = 60 and Bb2 gives 3 * 12 + 10 = 46. Cb4 gives 59, the same as B3.
    OutMidi = static_cast<float>((Octave + 1) * 12 + Semitone);
    return true;
}

void RenderScore(const FSynthScore& Score, TArray<int16>& OutPCM)
{
    const int32 Channels = std::clamp(Score.NumChannels, 1, 2);
    // At least one frame, so RenderPitch never takes a remainder by zero. MakeContent repeats this
    // formula to check cached samples; change both together.
    const int64 Frames = std::max<int64>(1, static_cast<int64>(Score.Duration * Score.SampleRate));
    std::vector<float> Mix(static_cast<size_t>(Frames) * Channels, 0.f);
    const float SecondsPerBeat = 60.f / std::max(Score.Tempo, 1.f);
    const float Rate = static_cast<float>(Score.SampleRate);
    uint32 Noise = 22222u;

    for (const FSynthVoice& Voice : Score.Voices)
    {
        const float Pan = std::clamp(Voice.Pan, -1.f, 1.f);
        // The squares of both gains add up to 1, so panning keeps the power steady: the centre
        // gives 0.707 on each side.
        const float LeftGain = Channels == 2 ? std::sqrt(0.5f * (1.f - Pan)) : 1.f;
        const float RightGain = std::sqrt(0.5f * (1.f + Pan));
        for (const FSynthNote& Note : Voice.Notes)
        {
            const float NoteLength = Note.LengthBeats * SecondsPerBeat;
            const float Total = NoteLength + Voice.Release;
            // Beat 2 at tempo 120 and 44100 Hz starts at frame 2 * 0.5 * 44100 = 44100.
            const int64 First = static_cast<int64>(Note.StartBeat * SecondsPerBeat * Rate);
            const int64 Count = static_cast<int64>(Total * Rate);
            for (float Pitch : Note.Pitches)
            {
                // Note 69 is 440 Hz and every 12 notes double it. A detuned voice sums two
                // oscillators, so each pitch is turned down to 0.6.
                const FPitchJob Job{&Voice, 440.f * std::pow(2.f, (Pitch + 12.f * Voice.Octave - 69.f) / 12.f),
                    Voice.Gain * Note.Velocity * (Voice.DetuneCents != 0.f ? 0.6f : 1.f), NoteLength, First, Count,
                    LeftGain, RightGain};
                switch (Voice.Waveform)
                {
                case ESynthWaveform::Sine: RenderPitch<ESynthWaveform::Sine>(Job, Mix, Frames, Channels, Score.bLoop, Rate, Noise); break;
                case ESynthWaveform::Triangle: RenderPitch<ESynthWaveform::Triangle>(Job, Mix, Frames, Channels, Score.bLoop, Rate, Noise); break;
                case ESynthWaveform::Saw: RenderPitch<ESynthWaveform::Saw>(Job, Mix, Frames, Channels, Score.bLoop, Rate, Noise); break;
                case ESynthWaveform::Square: RenderPitch<ESynthWaveform::Square>(Job, Mix, Frames, Channels, Score.bLoop, Rate, Noise); break;
                case ESynthWaveform::Noise: RenderPitch<ESynthWaveform::Noise>(Job, Mix, Frames, Channels, Score.bLoop, Rate, Noise); break;
                }
            }
        }
    }

    if (Score.Echo.DelaySeconds > 0.f)
    {
        // A ping-pong echo. A loop first runs the echo over its last seconds without output, so
        // the start hears the echoes of the end.
        const size_t Delay = std::max<size_t>(1, static_cast<size_t>(Score.Echo.DelaySeconds * Rate));
        // A ring of Delay frames: the slot at Cursor holds what was stored Delay frames ago, and
        // is read before being overwritten.
        std::vector<float> Line(Delay * Channels, 0.f);
        const float Feedback = std::clamp(Score.Echo.Feedback, 0.f, 0.95f);
        const float Wet = std::clamp(Score.Echo.Mix, 0.f, 1.f);
        size_t Cursor = 0;
        // Both calls share Line and Cursor, so the second carries on with the echoes the first
        // left behind.
        const auto Run = [&](int64 From, int64 To, bool bWrite) {
            for (int64 F = From; F < To; ++F)
            {
                float* Io = &Mix[static_cast<size_t>(F) * Channels];
                float* Tap = &Line[Cursor * Channels];
                if (Channels == 2)
                {
                    // All four values are read before any is written. Each side's input and
                    // feedback go into the other side's slot, which makes the echo change sides at
                    // every repeat.
                    const float L = Tap[0], R = Tap[1], InL = Io[0], InR = Io[1];
                    Tap[0] = InR * 0.5f + R * Feedback;
                    Tap[1] = InL * 0.5f + L * Feedback;
                    if (bWrite)
                    {
                        Io[0] = InL + Wet * L;
                        Io[1] = InR + Wet * R;
                    }
                }
                else
                {
                    const float D = Tap[0], In = Io[0];
                    Tap[0] = In * 0.5f + D * Feedback;
                    if (bWrite)
                        Io[0] = In + Wet * D;
                }
                if (++Cursor == Delay)
                    Cursor = 0;
            }
        };
        if (Score.bLoop)
        {
            // Long enough for the echo to die down to a thousandth of itself.
            const float Settle = Score.Echo.DelaySeconds * (Feedback > 0.f ? std::min(40.f, std::log(0.001f) / std::log(Feedback) + 1.f) : 1.f);
            // At feedback 0.5 the echo needs about 11 delays to settle; the count is capped at 40.
            // This pass must not write, or the end of the loop would get its echo twice.
            Run(std::max<int64>(0, Frames - static_cast<int64>(Settle * Rate)), Frames, false);
        }
        Run(0, Frames, true);
    }

    float Peak = 0.f;
    for (float S : Mix)
        Peak = std::max(Peak, std::fabs(S));
    // The loudest sample lands on Volume whatever the gains are, so voice gains matter only
    // relative to each other. A silent mix gets 0 instead of a division by zero.
    const float Scale = Peak > 0.f ? std::clamp(Score.Volume, 0.f, 1.f) / Peak : 0.f;
    OutPCM.resize(Mix.size());
    for (size_t I = 0; I < Mix.size(); ++I)
    {
        const float V = std::clamp(Mix[I] * Scale, -1.f, 1.f) * 32767.f;
        // The cast cuts towards zero, so half a step is added away from zero to round. Even
        // 32767.5 is cut to 32767 and fits.
        OutPCM[I] = static_cast<int16>(V + (V >= 0.f ? 0.5f : -0.5f));
    }
}
