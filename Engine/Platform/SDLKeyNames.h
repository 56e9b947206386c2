// The engine's names for SDL keys and mouse buttons ("SpaceBar", "A", "LeftMouseButton" ...).
//
// Input bindings and input scripts name keys this way; the SDL backend is the only place that
// knows SDL's codes, so the table lives beside it. A key the engine does not name maps to "".
#pragma once

#include <SDL.h>

const char* EngineKeyName(SDL_Keycode Key);
const char* EngineMouseButtonName(uint8_t Button);
