// Input-script lines that play a level's solution the way a player does: a cursor drag around
// the centre of each ring that turns, then Space. The drags start halfway between two slices and
// sweep in small steps, so the ring follows the cursor frame by frame before the release snaps it.
#pragma once

#include "LevelSolver.h"

#include <string>

class FSolutionScript
{
public:
    // Frame of the next event; frames count from 0 across level travels.
    int64 Frame = 0;
    std::string Text;

    void Add(int64 AtFrame, const std::string& Event);
    // One drag per ring with a non-zero turn, from Frame on.
    void Drags(const FLevelBoard& Board, const std::vector<int32>& Turns);
    // Down in this frame, up in the next.
    void Press(const std::string& Key);
    void Wait(int64 Frames) { Frame += Frames; }
};
