/*
 * Registers the recording game mode class that the game-flow tests run.
 */
#include "Tests/Game/GameFlowWorld.h"

BEGIN_GAME_CLASS(RecordingGameMode, "/Game/Tests/RecordingGameMode", "Game", CLASS_Config | CLASS_Transient | CLASS_NotPlaceable)
END_CLASS()
