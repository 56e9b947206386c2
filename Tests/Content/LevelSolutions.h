// The shipped play levels, in play order, each with the cheapest ring turns the solver found.
//
// Turns are signed slices per ring index (positive: clockwise, slice indices grow). The content
// tests check that the search still finds a solution of this cost and that these turns win; the
// drag and game-through tests play them with the cursor, so they run without a search.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <ostream>
#include <string>
#include <vector>

struct FShippedLevel
{
    std::string Name;
    std::vector<int32> Turns;
};

// Test output names the level instead of dumping the struct's bytes.
inline void PrintTo(const FShippedLevel& Level, std::ostream* Out) { *Out << Level.Name; }

inline const std::vector<FShippedLevel>& ShippedLevels()
{
    static const std::vector<FShippedLevel> Levels = {
        {"Level1", {0, 1}},
        {"Level2", {0, 2}},
        {"Level3", {0, 0, 2}},
        {"Level4", {1, -2, 0}},
        {"Level5", {0, 0, 2}},
        {"Level6", {0, 3, -1}},
        {"Level7", {0, 0, 2, -2}},
        {"Level8", {0, 1, 3, 0}},
        {"Level9", {0, -2, 2, -1}},
        {"Level10", {0, -3, 2, -1}},
    };
    return Levels;
}
