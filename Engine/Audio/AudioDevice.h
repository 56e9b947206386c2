// FAudioDevice: plays the sounds a world records, through the platform.
//
// Attach hooks the world's OnSoundPlayed, so every PlaySound2D / PlaySoundAtLocation reaches the
// platform the moment the game asks; there is no listener model, so a located sound plays as a
// 2D one. Each USoundWave is uploaded once (a platform sound buffer cached by weak reference) and
// played with the sound's loop flag and its volume times the caller's, pitch as asked. StopAll
// ends every voice, which the loop calls when a level is left (a new world then attaches).
// Without an audio device the platform plays silently, so nothing here needs a special case.
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/Platform/Platform.h"

#include <unordered_map>

class UWorld;
class USoundWave;
struct FPlayedSound;

class FAudioDevice
{
public:
    explicit FAudioDevice(IPlatform& InPlatform) : Platform(InPlatform) {}
    ~FAudioDevice();
    FAudioDevice(const FAudioDevice&) = delete;
    FAudioDevice& operator=(const FAudioDevice&) = delete;

    // Starts hearing World's sounds; a world attached before is let go.
    void Attach(UWorld* World);
    void Detach();

    FVoiceHandle Play(const FPlayedSound& Sound);
    void StopAll();

    int32 NumPlayed() const { return Played; }

private:
    FSoundBufferHandle GetBuffer(const USoundWave* Wave);

    struct FBufferEntry
    {
        TObjectPtr<USoundWave> Wave; // weak: a freed wave is uploaded afresh if its address returns
        FSoundBufferHandle Buffer;
    };

    IPlatform& Platform;
    TObjectPtr<UWorld> AttachedWorld;
    std::unordered_map<const USoundWave*, FBufferEntry> Buffers;
    int32 Played = 0; // sounds handed to the platform since creation
};
