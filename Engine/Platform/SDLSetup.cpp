#include "Engine/Platform/SDLSetup.h"

#include "Engine/Platform/SoftwareMixer.h"

namespace
{
// Starts the video subsystem on one named driver, or fails without side effects.
bool StartVideoDriver(const char* Driver)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Driver, SDL_HINT_OVERRIDE);
    const bool bStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return bStarted;
}

constexpr const char* NoDisplayAdvice = "Run with --offscreen to draw without a display, or start the game under xvfb-run.";
}

bool StartSDLVideo(EPlatformMode Mode, std::string& OutError)
{
    if (Mode == EPlatformMode::Offscreen)
    {
        // Without this the offscreen driver backs the window with EGL and a GL rasteriser:
        // fifteen times slower per empty frame and seven times the memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!StartVideoDriver("offscreen") && !StartVideoDriver("dummy"))
        {
            OutError = std::string("Cannot start offscreen drawing: neither SDL's offscreen nor its dummy video driver is available (")
                + SDL_GetError() + ")";
            return false;
        }
        return true;
    }
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        OutError = std::string("Cannot open a window: no display is available (") + SDL_GetError() + "). " + NoDisplayAdvice;
        return false;
    }
    // SDL falls back to its offscreen driver when it finds no display; a window nobody sees
    // would look like a hang, so that counts as no display unless the caller asked for it.
    const char* Driver = SDL_GetCurrentVideoDriver();
    const char* Asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool bInvisible = Driver && (SDL_strcmp(Driver, "offscreen") == 0 || SDL_strcmp(Driver, "dummy") == 0);
    if (bInvisible && !(Asked && SDL_strcasecmp(Asked, Driver) == 0))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        OutError = std::string("Cannot open a window: no display is available. ") + NoDisplayAdvice;
        return false;
    }
    return true;
}

SDL_Window* CreateSDLWindow(const FPlatformConfig& Config, std::string& OutError)
{
    const bool bOffscreen = Config.Mode == EPlatformMode::Offscreen;
    const int32 Width = Config.Width > 0 ? Config.Width : 1280;
    const int32 Height = Config.Height > 0 ? Config.Height : 720;
    const Uint32 Flags = bOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    SDL_Window* Window = SDL_CreateWindow(Config.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, Flags);
    if (!Window)
        OutError = std::string("Cannot create the window: ") + SDL_GetError() + (bOffscreen ? "" : std::string(". ") + NoDisplayAdvice);
    return Window;
}

SDL_Renderer* CreateSDLRenderer(SDL_Window* Window, const FPlatformConfig& Config, std::string& OutError)
{
    SDL_Renderer* Renderer = nullptr;
    if (Config.Mode == EPlatformMode::Offscreen)
    {
        Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    }
    else
    {
        const Uint32 Flags = SDL_RENDERER_ACCELERATED | (Config.bVSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        Renderer = SDL_CreateRenderer(Window, -1, Flags);
        if (!Renderer)
            Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!Renderer)
        OutError = std::string("Cannot create a renderer: ") + SDL_GetError();
    return Renderer;
}

SDL_AudioSpec MakeSDLAudioSpec(SDL_AudioCallback Callback, void* UserData)
{
    SDL_AudioSpec Spec{};
    Spec.freq = FSoftwareMixer::OutputRate;
    Spec.format = AUDIO_S16SYS;
    Spec.channels = FSoftwareMixer::OutputChannels;
    Spec.samples = 1024; // about 23 ms: short enough that a sound starts with its frame
    Spec.callback = Callback;
    Spec.userdata = UserData;
    return Spec;
}
