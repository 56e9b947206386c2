// The bare platform: a program that does nothing but what SDL needs to show this engine's frames,
// set up exactly as the engine sets it up (Engine/Platform/SDLSetup.h), so that the benchmark
// script can put each of the game's figures beside the floor this machine allows.
//
//   SolvantaBareReference --headless                        start and exit, SDL linked, nothing opened
//   SolvantaBareReference --offscreen [--audio] [--frames N] the offscreen window and software
//                                                           renderer, N cleared and presented frames,
//                                                           and with --audio the game's output device
#include "Engine/Platform/SDLSetup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
void SDLCALL Silence(void*, Uint8* Stream, int Length)
{
    std::memset(Stream, 0, static_cast<size_t>(Length));
}

int Fail(const std::string& Message)
{
    std::fprintf(stderr, "SolvantaBareReference: %s\n", Message.c_str());
    return 1;
}
}

int main(int Argc, char** Argv)
{
    bool bOffscreen = false;
    bool bAudio = false;
    int Frames = 1;
    for (int I = 1; I < Argc; ++I)
    {
        const std::string Arg = Argv[I];
        if (Arg == "--offscreen")
            bOffscreen = true;
        else if (Arg == "--headless")
            bOffscreen = false;
        else if (Arg == "--audio")
            bAudio = true;
        else if (Arg == "--frames" && I + 1 < Argc)
            Frames = std::atoi(Argv[++I]);
        else
            return Fail("unknown argument '" + Arg + "' (--headless | --offscreen [--audio] [--frames N])");
    }
    if (SDL_Init(0) != 0)
        return Fail(SDL_GetError());
    if (!bOffscreen)
    {
        SDL_Quit();
        return 0;
    }

    FPlatformConfig Config;
    Config.Mode = EPlatformMode::Offscreen;
    std::string Error;
    if (!StartSDLVideo(Config.Mode, Error))
        return Fail(Error);
    SDL_Window* Window = CreateSDLWindow(Config, Error);
    SDL_Renderer* Renderer = Window ? CreateSDLRenderer(Window, Config, Error) : nullptr;
    if (!Renderer)
        return Fail(Error);
    SDL_AudioDeviceID Device = 0;
    if (bAudio)
    {
        const SDL_AudioSpec Want = MakeSDLAudioSpec(&Silence, nullptr);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            Device = SDL_OpenAudioDevice(nullptr, 0, &Want, nullptr, 0);
        if (!Device)
            return Fail(std::string("no audio device: ") + SDL_GetError());
        SDL_PauseAudioDevice(Device, 0);
    }
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        SDL_Event Event;
        while (SDL_PollEvent(&Event)) {}
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
        SDL_RenderPresent(Renderer);
    }
    if (Device)
        SDL_CloseAudioDevice(Device);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    SDL_Quit();
    return 0;
}
