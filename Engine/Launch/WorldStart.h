// StartWorld: the one way a world begins play, for the first level, for every travel and in tests.
//
// FMapLoader only builds a world; StartWorld begins it. The order is fixed because the first
// begin play already plays sounds and reads the window, and replays compare it byte for byte:
//   1. a travel's leaving level ends play (LevelTransition) and is freed, and its sounds stop, so
//      nothing of it runs once anything of the next level has begun;
//   2. the audio device hears the new world, the game instance points at it, and the host takes
//      its last step (the engine loop writes the window's size and cursor into the world);
//   3. the world's actors begin play (UWorld::BeginPlay).
// A test without a game instance, an audio device or a window passes none of them.
#pragma once

#include <functional>

class FAudioDevice;
class UGameInstance;
class UWorld;

struct FWorldStart
{
    UGameInstance* GameInstance = nullptr; // points at the world before it begins play; null: none
    FAudioDevice* Audio = nullptr;         // hears the world from its first begin play; null: unheard
    std::function<void()> BeforePlay;      // the host's last step before play begins; empty: none
};

// Begins play of World, which is built and has not begun. Leaving, when not null, is the level a
// travel leaves: it ends first and is gone when this returns.
void StartWorld(UWorld* World, const FWorldStart& Start = {}, UWorld* Leaving = nullptr);
