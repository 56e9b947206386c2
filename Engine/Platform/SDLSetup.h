// How this engine starts SDL: the video driver and hints of each mode, the window, the renderer
// and the audio format.
//
// FSDLPlatform builds itself with these, and so does the benchmarks' bare reference program, so
// the reference measures exactly the platform set-up the game uses and follows it when it
// changes. Nothing here logs or keeps state: failures come back as text.
#pragma once

#include "Engine/Platform/Platform.h"

#include <SDL.h>

#include <string>

// Starts the video subsystem for Windowed or Offscreen (with its driver and hints). Windowed
// refuses SDL's invisible fallback drivers unless SDL_VIDEODRIVER names them; the error then
// names `--offscreen` and `xvfb-run`.
bool StartSDLVideo(EPlatformMode Mode, std::string& OutError);

// The window of the mode: hidden offscreen, resizable otherwise. Null with OutError.
SDL_Window* CreateSDLWindow(const FPlatformConfig& Config, std::string& OutError);

// The renderer of the mode: software offscreen; accelerated (vsync if asked) in a window, falling
// back to software. Null with OutError.
SDL_Renderer* CreateSDLRenderer(SDL_Window* Window, const FPlatformConfig& Config, std::string& OutError);

// The one output format the mixer writes: 44.1 kHz stereo signed 16-bit, 1024-frame periods.
SDL_AudioSpec MakeSDLAudioSpec(SDL_AudioCallback Callback, void* UserData);
