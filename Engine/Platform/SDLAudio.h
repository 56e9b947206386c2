// FSDLAudioDevice: the SDL output device that plays an FSoftwareMixer.
//
// Opened once at 44.1 kHz stereo 16-bit; SDL converts to whatever the hardware wants, so the
// mixer has one format. Without a device (none present, or SDL's audio cannot start) the device
// logs one line and the mixer still accepts every call: the game plays on in silence.
#pragma once

#include "Engine/Platform/SoftwareMixer.h"

#include <SDL.h>

class FSDLAudioDevice
{
public:
    FSDLAudioDevice() = default;
    ~FSDLAudioDevice() { Close(); }
    FSDLAudioDevice(const FSDLAudioDevice&) = delete;
    FSDLAudioDevice& operator=(const FSDLAudioDevice&) = delete;

    bool Open(FSoftwareMixer& Mixer);
    void Close();
    bool IsOpen() const { return Device != 0; }

private:
    static void SDLCALL Callback(void* UserData, Uint8* Stream, int Length);

    SDL_AudioDeviceID Device = 0;
    bool bSubsystemStarted = false;
};
