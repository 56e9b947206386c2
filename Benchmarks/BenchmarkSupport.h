// What the benchmark suites share: a private scratch directory for the run, a content folder
// that adds generated scale boards to the shipped maps, and starting a level in an engine loop.
//
// The scale boards are made at run time (rings x slices, a fixed number of bodies) so a large
// board costs no file in the repository and cannot be mistaken for a level. The content folder
// links the real Assets, Config and Maps beside them and is handed to the engine through
// SOLVANTA_CONTENT_DIR before the first asset loads.
#pragma once

#include "Engine/Launch/EngineLoop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

class UWorld;

struct FScaleBoard
{
    int32 Rings = 0;
    int32 Slices = 0;
    int32 Bodies = 0; // planets on the outer ring, the rest asteroids and magnet zones

    std::string MapName() const { return "ScaleBoard_" + std::to_string(Rings) + "x" + std::to_string(Slices); }
};

// The boards every suite measures, smallest first: the engine's share should grow linearly.
const std::vector<FScaleBoard>& ScaleBoards();
// Level1 ... Level10 as shipped.
std::vector<std::string> ShippedLevels();

// This process's scratch directory, made on first use and removed at exit.
const std::string& BenchmarkDirectory();
// Makes the content folder with the scale boards and points the engine at it (once per process).
void UseBenchmarkContent();

// The level headless (or offscreen), seeded and fixed-step; with bRun, Space starts a run at
// frame 2 and the loop is ticked until the planets' projectiles are out.
std::unique_ptr<FEngineLoop> StartLevel(const std::string& Level, ELaunchDisplay Display, bool bRun);
int32 CountProjectiles(const UWorld* World);

// Times whole headless ticks of Level with a run in flight; a finished run is started again
// outside the timing, so every timed frame is mid-run.
void TimeLogicFramesInFlight(benchmark::State& State, const std::string& Level);
