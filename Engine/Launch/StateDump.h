// The state dump: the world as JSON, for --dump-state, the `dump` input event and tests.
//
// Everything is read generically: actors in registration order with their transform, hidden
// flag, every reflected property (ReflectionJson) and their components; the viewport's widgets
// as the widget module arranged them; the script messages; the sounds the world played. Only
// live actors are listed: one destroyed this frame is gone from the game's point of view.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <nlohmann/json.hpp>

#include <string>

class UWorld;

struct FStateDumpInfo
{
    int64 Frame = 0;       // engine frames since start, across levels
    double Time = 0.0;     // the world's time, seconds
};

// A null world dumps the frame, time, build and messages with an empty level.
nlohmann::json BuildStateDump(UWorld* World, const FStateDumpInfo& Info);
// Writes it indented; false with OutError when the file cannot be written.
bool WriteStateDump(const std::string& Path, const nlohmann::json& Dump, std::string& OutError);
