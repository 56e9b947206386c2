/*
 * Turns sound recipes into playable waves, and into cues that play those waves. The work comes in
 * two stages: a wave's LoadRecipe checks the JSON, builds a synthesiser score and parks it in
 * Pending with a cache key, and MakeContent later takes it from there to fill PCM, either from the
 * content cache or through RenderScore. Between the two the wave already knows its rate, channels,
 * duration and looping but has no samples. A cue owns no samples: it loads its wave, takes over
 * duration and looping, and passes MakeContent on.
 */
#include "Engine/Assets/Sound.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/ContentCache.h"
#include "Engine/Assets/SoundSynthesis.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Object/Reflection.h"

#include <algorithm>
#include <cmath>

BEGIN_ENGINE_CLASS(USoundBase, "SoundBase", "/Script/Engine", CLASS_Abstract)
    UPROP(Duration, CPF_GroupClassDefault)
    UPROP(bLooping, CPF_GroupClassDefault)
    UPROP(VolumeMultiplier, CPF_GroupClassDefault)
END_CLASS()

BEGIN_ENGINE_CLASS(USoundWave, "SoundWave", "/Script/Engine", CLASS_None)
END_CLASS()

BEGIN_ENGINE_CLASS(USoundCue, "SoundCue", "/Script/Engine", CLASS_None)
END_CLASS()

struct FPendingScore
{
    FSynthScore Score;
    std::string CacheKey; // every field the samples depend on
};

namespace
{
// Numbers may be fractional: 60.5 is a quarter tone above 60. A number out of range leaves its
// branch for Fail and is not tried as a name. Out is written before the range check, so it counts
// only when this returns true.
bool ReadPitch(FAssetRecipe& Recipe, const nlohmann::json& Value, std::string_view Field, float& Out)
{
    if (Value.is_number())
    {
        Out = Value.get<float>();
        if (Out >= 0.f && Out <= 127.f)
            return true;
    }
    else if (Value.is_string() && ParsePitchName(Value.get<std::string>(), Out))
        return true;
    Recipe.Fail(Field, "pitch " + DescribeJsonValue(Value, 80) + " is not a note", "a MIDI number 0..127 or a name such as \"C4\", \"F#3\", \"Bb2\"");
    return false;
}

// "notes": [[start beat, length in beats, pitch or [pitches], velocity (optional)], ...]
void ReadNotes(FAssetRecipe& Recipe, TArray<FSynthNote>& Out)
{
    const nlohmann::json* Notes = Recipe.Raw("notes");
    if (!Notes || !Notes->is_array() || Notes->size() > size_t(FAssetRecipe::MaxListLength))
    {
        Recipe.Fail("notes", Notes ? "value is not a list of at most 10000 notes" : "is missing", "[[start, length, pitch or [pitches], velocity], ...]");
        return;
    }
    for (size_t I = 0; I < Notes->size() && Recipe.Ok(); ++I)
    {
        // The size test has to come before N[0] to N[3] are touched, and each type test before its
        // get.
        const nlohmann::json& N = (*Notes)[I];
        const std::string Field = "notes[" + std::to_string(I) + "]";
        // Beats up to a million: a note past ten minutes at the fastest tempo is silent anyway.
        if (!N.is_array() || N.size() < 3 || N.size() > 4 || !N[0].is_number() || !N[1].is_number()
            || !(N[0].get<double>() >= 0.0 && N[0].get<double>() <= 1e6) || !(N[1].get<double>() > 0.0 && N[1].get<double>() <= 1e6)
            || (N.size() == 4 && !(N[3].is_number() && std::isfinite(N[3].get<double>()))))
        {
            Recipe.Fail(Field, "value " + DescribeJsonValue(N, 80) + " is not a note",
                "[start beat >= 0, length in beats > 0, pitch or [pitches], velocity 0..1 (optional)]");
            return;
        }
        FSynthNote Note;
        Note.StartBeat = N[0].get<float>();
        Note.LengthBeats = N[1].get<float>();
        // A velocity out of range is clamped, not refused: 1.5 plays as 1. Without a fourth
        // element the note plays at full velocity.
        Note.Velocity = N.size() == 4 ? std::clamp(N[3].get<float>(), 0.f, 1.f) : 1.f;
        if (N[2].is_array() && N[2].size() > 128)
        {
            Recipe.Fail(Field, "value " + DescribeJsonValue(N, 80) + " has more than 128 pitches", "a chord of at most 128 pitches");
            return;
        }
        // An empty list passes and gives a note that adds no sound.
        if (N[2].is_array())
        {
            for (const nlohmann::json& P : N[2])
            {
                float Pitch = 0.f;
                // ReadPitch has already reported the failure. This note is dropped but earlier
                // ones stay in Out, so the caller must go by Recipe.Ok().
                if (!ReadPitch(Recipe, P, Field, Pitch))
                    return;
                Note.Pitches.Add(Pitch);
            }
        }
        else
        {
            float Pitch = 0.f;
            if (!ReadPitch(Recipe, N[2], Field, Pitch))
                return;
            Note.Pitches.Add(Pitch);
        }
        Out.Add(std::move(Note));
    }
}
} // namespace

// Fills a local score and touches the members only after the last Ok() check, so a refused recipe
// leaves the wave as it was.
bool USoundWave::LoadRecipe(FAssetRecipe& Recipe)
{
    FSynthScore Score;
    Score.SampleRate = Recipe.Int("sampleRate", 44100, 8000, 96000);
    Score.NumChannels = Recipe.Int("channels", 2, 1, 2);
    // Ten minutes at most, so a slip of the finger cannot ask for gigabytes.
    Score.Duration = Recipe.Float("duration", 1.f, 0.01f, 600.f);
    Score.Tempo = Recipe.Float("tempo", 60.f, 1.f, 1000.f);
    Score.Volume = Recipe.Float("volume", 0.8f, 0.f, 1.f);
    Score.bLoop = Recipe.Bool("loop", false);
    // Without an echo the delay stays 0, which RenderScore takes as none; an echo that names no
    // delay ends the same way.
    if (Recipe.Has("echo"))
    {
        FAssetRecipe Echo = Recipe.Child("echo");
        Score.Echo.DelaySeconds = Echo.Float("delay", 0.f, 0.f, 5.f);
        Score.Echo.Feedback = Echo.Float("feedback", 0.3f, 0.f, 0.95f);
        Score.Echo.Mix = Echo.Float("mix", 0.25f, 0.f, 1.f);
        Echo.CheckNoUnknownFields();
    }
    const int32 NumVoices = Recipe.ArraySize("voices");
    for (int32 I = 0; I < NumVoices && Recipe.Ok(); ++I)
    {
        FAssetRecipe R = Recipe.Element("voices", I);
        FSynthVoice Voice;
        // The index is cast straight to the enum, so the names must keep the order of
        // ESynthWaveform: "saw" is 2, and so is Saw.
        Voice.Waveform = static_cast<ESynthWaveform>(R.Choice("waveform", {"sine", "triangle", "saw", "square", "noise"}, 0));
        // Envelope divides by attack, decay and release; the lower limit of 0.001 keeps all three
        // off zero.
        Voice.Attack = R.Float("attack", Voice.Attack, 0.001f, 60.f);
        Voice.Decay = R.Float("decay", Voice.Decay, 0.001f, 60.f);
        Voice.Sustain = R.Float("sustain", Voice.Sustain, 0.f, 1.f);
        Voice.Release = R.Float("release", Voice.Release, 0.001f, 60.f);
        Voice.Gain = R.Float("gain", Voice.Gain, 0.f, 4.f);
        Voice.Pan = R.Float("pan", Voice.Pan, -1.f, 1.f);
        Voice.DetuneCents = R.Float("detune", Voice.DetuneCents, -100.f, 100.f);
        Voice.VibratoDepthCents = R.Float("vibratoDepth", Voice.VibratoDepthCents, 0.f, 200.f);
        Voice.VibratoRate = R.Float("vibratoRate", Voice.VibratoRate, 0.f, 40.f);
        Voice.Octave = R.Float("octave", Voice.Octave, -4.f, 4.f);
        R.Raw("name"); // a label for people reading the recipe
        ReadNotes(R, Voice.Notes);
        R.CheckNoUnknownFields();
        Score.Voices.Add(std::move(Voice));
    }
    // Every note is synthesised for its length and release at every pitch: count that work.
    double Synthesised = double(Score.SampleRate) * Score.NumChannels * Score.Duration;
    // Example: ten seconds of stereo at 44100 Hz start the sum at 882000. A three-pitch chord of 2
    // beats at tempo 60 with a release of 0.2 s adds 3 * 44100 * 2.2 = 291060.
    for (const FSynthVoice& Voice : Score.Voices)
        for (const FSynthNote& Note : Voice.Notes)
            Synthesised += double(Note.Pitches.Num()) * Score.SampleRate
                * std::min(double(Score.Duration), Note.LengthBeats * 60.0 / Score.Tempo + Voice.Release);
    // Capped before the cast, because converting a double too large for int64 is undefined.
    Recipe.Spend("voices", FAssetRecipe::EBudget::Samples, static_cast<int64>(std::min(Synthesised, 1e15)));
    if (!Recipe.Ok())
        return false;
    // Copied now so that a cue, or anyone else, can read them before the samples exist.
    SampleRate = Score.SampleRate;
    NumChannels = Score.NumChannels;
    Duration = Score.Duration;
    bLooping = Score.bLoop;
    auto Pending = std::make_shared<FPendingScore>();
    Pending->CacheKey = "SoundWave";
    // The key is made of the recipe's own text, such as "tempo=120" on a line of its own. A field
    // left out adds nothing, so the defaults above are not part of the key.
    for (const char* Field : {"sampleRate", "channels", "duration", "tempo", "volume", "loop", "echo", "voices"})
        if (const nlohmann::json* Value = Recipe.Raw(Field))
            Pending->CacheKey += std::string("\n") + Field + "=" + Value->dump();
    // Moving empties the local score, so this has to follow the copies into the members.
    Pending->Score = std::move(Score);
    this->Pending = std::move(Pending);
    // Samples of an earlier load must not outlive the new score; MakeContent fills PCM again.
    PCM.clear();
    return true;
}

void USoundWave::MakeContent()
{
    if (!Pending)
        return;
    // The move also empties Pending, so a second call returns at the test above, and the score is
    // freed when this function ends.
    const std::shared_ptr<const FPendingScore> Score = std::move(Pending);
    // The frame count as RenderScore makes it.
    const int64 Frames = std::max<int64>(1, static_cast<int64>(Score->Score.Duration * Score->Score.SampleRate));
    // Cached samples count only if their number fits the score: one second of stereo at 44100 Hz
    // must give 88200 values. Otherwise RenderScore overwrites whatever was loaded.
    if (FContentCache::LoadArray(Score->CacheKey, PCM) && PCM.size() == static_cast<size_t>(Frames) * Score->Score.NumChannels)
        return;
    RenderScore(Score->Score, PCM);
    FContentCache::StoreArray(Score->CacheKey, PCM);
}

// Calling this repeatedly is cheap, since the wave does nothing once its Pending is gone.
void USoundCue::MakeContent()
{
    if (Wave)
        Wave->MakeContent();
}

bool USoundCue::LoadRecipe(FAssetRecipe& Recipe)
{
    const std::string WavePath = Recipe.AssetPath("sound");
    VolumeMultiplier = Recipe.Float("volume", 1.f, 0.f, 4.f);
    // Has tells an explicit "loop": false from a missing field. With a looping wave, the first
    // makes the cue play once, while the second lets it loop like the wave.
    const bool bLoopOverride = Recipe.Has("loop");
    const bool bLoop = Recipe.Bool("loop", false);
    if (WavePath.empty())
    {
        Recipe.Fail("sound", "is missing", "the path of the sound wave the cue plays");
        return false;
    }
    if (!Recipe.Ok())
        return false;
    Wave = LoadAsset<USoundWave>(WavePath);
    if (!Wave)
    {
        Recipe.Fail("sound", "value \"" + WavePath + "\" did not load as a sound wave", "the path of a SoundWave recipe");
        return false;
    }
    // Taken once, at load: a later change to the wave's duration or looping does not reach the
    // cue.
    Duration = Wave->Duration;
    bLooping = bLoopOverride ? bLoop : Wave->bLooping;
    return true;
}
