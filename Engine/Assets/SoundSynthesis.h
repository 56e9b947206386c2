// The sound synthesiser behind USoundWave recipes: voices playing notes into 16-bit PCM.
//
// A score is a set of voices; each voice has a waveform, an envelope, a level and a pan, and
// plays notes (start and length in beats, one or more pitches). Rendering mixes every note into a
// float buffer, adds an optional echo, and scales the peak to the requested volume. For a looping
// sound, tails that run past the end are folded back onto the start and the echo is run to its
// steady state, so the loop point does not click. Wavetables keep a 30 s piece well under 100 ms.
#pragma once

#include "Engine/Core/Containers.h"

#include <string>
#include <string_view>

enum class ESynthWaveform : uint8
{
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
};

struct FSynthNote
{
    float StartBeat = 0.f;      // beats from the start of the sound
    float LengthBeats = 1.f;    // beats until release begins
    TArray<float> Pitches;      // MIDI note numbers (60 = middle C); a chord holds several
    float Velocity = 1.f;       // 0..1
};

struct FSynthVoice
{
    ESynthWaveform Waveform = ESynthWaveform::Sine;
    float Attack = 0.01f;       // seconds to full level
    float Decay = 0.1f;         // seconds from full level down to Sustain
    float Sustain = 0.8f;       // level held while the note is on, 0..1
    float Release = 0.2f;       // seconds to silence after the note ends
    float Gain = 0.2f;          // level of one pitch at velocity 1
    float Pan = 0.f;            // -1 left .. 1 right
    float DetuneCents = 0.f;    // a second oscillator this far above (0: none), for soft chorus
    float VibratoDepthCents = 0.f;
    float VibratoRate = 5.f;    // Hz
    float Octave = 0.f;         // shifts every pitch by this many octaves
    TArray<FSynthNote> Notes;
};

struct FSynthEcho
{
    float DelaySeconds = 0.f;   // 0: no echo
    float Feedback = 0.3f;      // 0..0.95
    float Mix = 0.25f;          // 0..1
};

struct FSynthScore
{
    int32 SampleRate = 44100;   // frames per second
    int32 NumChannels = 2;      // 1 or 2
    float Duration = 1.f;       // seconds
    float Tempo = 60.f;         // beats per minute
    float Volume = 0.8f;        // peak level of the result, 0..1
    bool bLoop = false;
    FSynthEcho Echo;
    TArray<FSynthVoice> Voices;
};

// Renders the score into interleaved samples (Duration * SampleRate frames).
void RenderScore(const FSynthScore& Score, TArray<int16>& OutPCM);

// "C4", "F#3", "Bb2" -> MIDI note number; false for anything else.
bool ParsePitchName(std::string_view Name, float& OutMidi);
