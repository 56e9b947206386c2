// FLevelSolver: finds ring turns that win a play level, by playing them in the real game.
//
// Each candidate is played on a fresh load of the level in a headless engine loop with a fixed
// time step and a fixed random seed: the turns go through the Sun's own ring turns, the run
// starts through the game mode, and the world ticks until the run ends, the level is won or the
// time limit passes. Candidates are tried cheapest first, so the first win is a solution with the
// fewest single-slice turns; a turn of k slices costs min(k, n - k), the shorter way round.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <string>
#include <vector>

struct FLevelSolverOptions
{
    double FixedDeltaSeconds = 1.0 / 60.0; // seconds per frame, as the game-through scripts run
    double TimeLimitSeconds = 8.0;         // simulated seconds a run may take before it counts as lost
    uint32 Seed = 1;                       // engine random seed (asteroids tumble at random)
    int32 MaxSingleSliceTurns = 12;        // candidates costing more are not tried
};

// What one played candidate did.
struct FLevelRunResult
{
    bool bLoaded = false;             // the level loaded and its board was found
    bool bWon = false;                // the game mode declared the win
    int32 Landed = 0;                 // projectiles that reached the sun
    int32 Needed = 0;                 // planets that spat
    double WinSeconds = 0.0;          // simulated seconds from the start of the run to the win
    std::vector<std::string> Problems; // load messages that a shipped level must not produce
};

struct FLevelSolution
{
    bool bFound = false;
    // Signed slices per ring index, in (-n/2, n/2]: positive turns clockwise (slice indices grow).
    std::vector<int32> Turns;
    int32 SingleSliceTurns = 0;
    int32 CandidatesTried = 0;
    double WinSeconds = 0.0;
};

// The board of a level as the solver sees it after loading.
struct FLevelBoard
{
    int32 OrbitAmount = 0;
    int32 SliceAmount = 0;
    float OrbitMargin = 0.f;
    std::vector<bool> RingHasBodies; // per ring index
};

class FLevelSolver
{
public:
    explicit FLevelSolver(FLevelSolverOptions InOptions = {}) : Options(InOptions) {}

    // Loads the level untouched; false when it cannot be loaded.
    bool ReadBoard(const std::string& Level, FLevelBoard& OutBoard, std::string& OutError) const;
    // Plays one candidate: Turns[i] signed slices for ring i (missing rings stay).
    FLevelRunResult Play(const std::string& Level, const std::vector<int32>& Turns) const;
    // Cheapest winning candidate, or bFound false when none within MaxSingleSliceTurns wins.
    FLevelSolution Solve(const std::string& Level) const;

    static int32 SingleSliceTurns(const std::vector<int32>& Turns);

private:
    FLevelSolverOptions Options;
};
