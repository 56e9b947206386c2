// Sounds: USoundWave holds 16-bit PCM synthesised at load from its recipe; USoundCue plays a wave.
//
// PlaySound* take a USoundBase; the audio backend asks it for GetWave() and streams the samples
// (interleaved, 44.1 kHz), repeating them when bLooping is set. The synthesiser (notes with start
// times, waveforms and envelopes; see SoundSynthesis.h) is plain C++ so it runs in headless tests.
// Loading reads the score; MakeContent synthesises it, at load or when first heard (see
// FAssetRegistry::FContentOnDemandScope), from the content cache when it holds the samples.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Object/Object.h"

#include <memory>

class FAssetRecipe;
class USoundWave;
struct FPendingScore;

class USoundBase : public UObject
{
    DECLARE_CLASS(USoundBase, UObject)

    float Duration = 0.f;         // seconds of one pass
    bool bLooping = false;        // play again from the start when it ends
    float VolumeMultiplier = 1.f; // applied on top of the caller's volume

    // The samples to play; null when the sound has none.
    virtual const USoundWave* GetWave() const = 0;
};

class USoundWave : public USoundBase
{
    DECLARE_CLASS(USoundWave, USoundBase)

    int32 SampleRate = 44100;  // frames per second
    int32 NumChannels = 1;     // 1 mono, 2 stereo (left first)
    TArray<int16> PCM;         // NumFrames() * NumChannels samples, interleaved

    int32 NumFrames() const { return NumChannels > 0 ? PCM.Num() / NumChannels : 0; }
    const USoundWave* GetWave() const override { return this; }

    bool LoadRecipe(FAssetRecipe& Recipe);
    // Makes PCM from the score read at load; nothing once made, or when PCM was set directly.
    void MakeContent();

private:
    std::shared_ptr<const FPendingScore> Pending; // the score until its samples are made
};

class USoundCue : public USoundBase
{
    DECLARE_CLASS(USoundCue, USoundBase)

    USoundWave* Wave = nullptr; // loaded with the cue

    const USoundWave* GetWave() const override { return Wave; }

    bool LoadRecipe(FAssetRecipe& Recipe);
    void MakeContent();
};
