/*
 * Turns each sound a world plays into a platform voice. Attach installs a callback on the world
 * that leads to Play, which finds the wave, gets its uploaded samples from GetBuffer and starts a
 * voice. Uploaded buffers stay cached until the device is destroyed or another wave turns up at
 * the same address.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Assets/Sound.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/World.h"

FAudioDevice::~FAudioDevice()
{
    // Unhook first, so the world cannot call into a destroyed device, and stop the voices before
    // the buffers they play from go.
    Detach();
    StopAll();
    for (auto& [Key, Entry] : Buffers)
    {
        Platform.DestroySoundBuffer(Entry.Buffer);
    }
}

void FAudioDevice::Attach(UWorld* World)
{
    Detach();
    AttachedWorld = World;
    if (World)
    {
        World->OnSoundPlayed = [this](const FPlayedSound& Sound) { Play(Sound); };
    }
}

void FAudioDevice::Detach()
{
    if (UWorld* World = AttachedWorld.Get())
    {
        World->OnSoundPlayed = nullptr;
    }
    AttachedWorld = nullptr;
}

FVoiceHandle FAudioDevice::Play(const FPlayedSound& Sound)
{
    const USoundBase* Base = Sound.Sound.Get();
    if (!Base)
    {
        return {};
    }
    // Nothing is heard without a device, so the samples need not even be made.
    if (!Platform.HasAudioDevice())
    {
        return {};
    }
    const USoundWave* Wave = Base->GetWave();
    const FSoundBufferHandle Buffer = GetBuffer(Wave);
    if (!Buffer.IsValid())
    {
        return {};
    }
    FPlatformPlayParams Params;
    Params.Volume = Sound.VolumeMultiplier * Base->VolumeMultiplier;
    Params.Pitch = Sound.PitchMultiplier > 0.f ? Sound.PitchMultiplier : 1.f;
    Params.bLoop = Base->bLooping;
    ++Played;
    return Platform.PlaySound(Buffer, Params);
}

void FAudioDevice::StopAll()
{
    Platform.StopAllSounds();
}

FSoundBufferHandle FAudioDevice::GetBuffer(const USoundWave* Wave)
{
    if (Wave)
    {
        const_cast<USoundWave*>(Wave)->MakeContent();
    }
    if (!Wave || Wave->PCM.IsEmpty())
    {
        return {};
    }
    if (const auto It = Buffers.find(Wave); It != Buffers.end())
    {
        // The key is a bare address, so a new wave may sit where a freed one was; the weak pointer
        // tells them apart.
        if (It->second.Wave.Get() == Wave)
        {
            return It->second.Buffer;
        }
        Platform.DestroySoundBuffer(It->second.Buffer);
        Buffers.erase(It);
    }
    const FSoundBufferHandle Buffer = Platform.CreateSoundBuffer(Wave->PCM, Wave->NumChannels, Wave->SampleRate);
    if (!Buffer.IsValid())
    {
        EngineLog().Write("Audio", "Cannot play sound '" + Wave->GetName() + "': its samples were refused");
    }
    // A refused upload is stored too, so later plays of this wave return no voice without logging
    // again.
    Buffers[Wave] = FBufferEntry{TObjectPtr<USoundWave>(const_cast<USoundWave*>(Wave)), Buffer};
    return Buffer;
}
