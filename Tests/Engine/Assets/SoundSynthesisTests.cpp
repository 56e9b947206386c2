/*
 * Checks two parts of sound synthesis: pitch names are parsed to MIDI note numbers, and a score is
 * rendered to samples, once as a one-shot and once as a loop.
 */
#include "Engine/Assets/SoundSynthesis.h"

#include <gtest/gtest.h>

namespace
{
TEST(AssetSynthTest, PitchNamesBecomeMidiNotes)
{
    // C4 is 60 and an octave is 12 notes, so Bb2 is 60 - 24 + 10 = 46.
    const struct
    {
        const char* Name;
        float Midi;
    } Good[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"C-1", 0}, {"G9", 127}, {"e5", 76}};
    for (const auto& Case : Good)
    {
        float Midi = -1.f;
        EXPECT_TRUE(ParsePitchName(Case.Name, Midi)) << Case.Name;
        EXPECT_EQ(Midi, Case.Midi) << Case.Name;
    }
    for (const char* Bad : {"", "C", "H4", "C44", "C#", "4C", "Cx4"})
    {
        float Midi = 0.f;
        EXPECT_FALSE(ParsePitchName(Bad, Midi)) << Bad;
    }
}

TEST(AssetSynthTest, ALoopingScoreCarriesItsTailsOverToTheStart)
{
    FSynthScore Score;
    Score.SampleRate = 8000;
    Score.NumChannels = 1;
    Score.Duration = 1.f;
    Score.Tempo = 60.f;
    FSynthVoice Voice;
    Voice.Release = 0.5f;
    Voice.Notes.Add({0.75f, 0.25f, {69.f}, 1.f}); // rings on 0.5 s past the end
    Score.Voices.Add(Voice);

    TArray<int16> Once, Looped;
    RenderScore(Score, Once);
    Score.bLoop = true;
    RenderScore(Score, Looped);
    ASSERT_EQ(Once.Num(), 8000);
    ASSERT_EQ(Looped.Num(), 8000);
    int32 OnceStart = 0, LoopedStart = 0;
    // At 8000 samples a second, 2000 samples are the first 0.25 s; the tail wraps onto the first
    // 0.5 s, so it reaches over this whole window.
    for (int32 I = 0; I < 2000; ++I)
    {
        OnceStart = std::max(OnceStart, std::abs(static_cast<int32>(Once[I])));
        LoopedStart = std::max(LoopedStart, std::abs(static_cast<int32>(Looped[I])));
    }
    EXPECT_EQ(OnceStart, 0) << "a one-shot starts in silence";
    EXPECT_GT(LoopedStart, 1000) << "a loop's start hears the note that rang over its end";
}
} // namespace
