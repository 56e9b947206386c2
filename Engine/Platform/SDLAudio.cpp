#include "Engine/Platform/SDLAudio.h"

#include "Engine/Core/Messages.h"
#include "Engine/Platform/SDLSetup.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
// ALSA writes its own complaints to stderr while SDL probes for a device; a machine without sound
// should cost one log line, not a screenful, so stderr is parked while the device opens.
class FQuietStderr
{
public:
    FQuietStderr() : Saved(dup(STDERR_FILENO))
    {
        const int Null = open("/dev/null", O_WRONLY);
        if (Saved >= 0 && Null >= 0)
        {
            dup2(Null, STDERR_FILENO);
        }
        if (Null >= 0)
        {
            close(Null);
        }
    }
    ~FQuietStderr()
    {
        if (Saved >= 0)
        {
            dup2(Saved, STDERR_FILENO);
            close(Saved);
        }
    }

private:
    int Saved;
};
}

bool FSDLAudioDevice::Open(FSoftwareMixer& Mixer)
{
    if (Device)
    {
        return true;
    }
    std::string Failure;
    {
        FQuietStderr Quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            Failure = SDL_GetError();
        }
        else
        {
            bSubsystemStarted = true;
            const SDL_AudioSpec Want = MakeSDLAudioSpec(&FSDLAudioDevice::Callback, &Mixer);
            Device = SDL_OpenAudioDevice(nullptr, 0, &Want, nullptr, 0);
            if (!Device)
            {
                Failure = SDL_GetError();
            }
        }
    }
    if (!Device)
    {
        EngineLog().Write("Audio", "No audio device (" + Failure + "); sounds are silent");
        return false;
    }
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void FSDLAudioDevice::Close()
{
    if (Device)
    {
        SDL_CloseAudioDevice(Device); // waits for a running callback, so the mixer may go after this
        Device = 0;
    }
    if (bSubsystemStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        bSubsystemStarted = false;
    }
}

void SDLCALL FSDLAudioDevice::Callback(void* UserData, Uint8* Stream, int Length)
{
    auto* Mixer = static_cast<FSoftwareMixer*>(UserData);
    Mixer->Mix(reinterpret_cast<int16*>(Stream), Length / static_cast<int>(sizeof(int16) * FSoftwareMixer::OutputChannels));
}
