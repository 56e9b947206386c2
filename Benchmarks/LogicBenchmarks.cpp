// What a headless logic frame costs mid-run on every shipped level and on the scale boards, and
// what a level travel costs. A frame is the engine loop's whole tick: input, the actors, the
// physics they cause, latent actions and the headless widget layout.
#include "Benchmarks/BenchmarkSupport.h"

#include "Engine/World/World.h"

#include <benchmark/benchmark.h>

namespace
{
// Travels between two levels and back, each timed frame one travel.
void BM_LevelTravel(benchmark::State& State)
{
    std::unique_ptr<FEngineLoop> Loop = StartLevel("Level9", ELaunchDisplay::Headless, false);
    if (!Loop)
    {
        State.SkipWithError("the map did not load");
        return;
    }
    bool bToTen = true;
    for (auto _ : State)
    {
        Loop->GetWorld()->PendingTravel = FName(bToTen ? "Level10" : "Level9");
        bToTen = !bToTen;
        Loop->Tick();
    }
    Loop->Shutdown();
}
BENCHMARK(BM_LevelTravel)->Unit(benchmark::kMillisecond);

const bool bRegistered = [] {
    std::vector<std::string> Maps = ShippedLevels();
    for (const FScaleBoard& Board : ScaleBoards())
        Maps.push_back(Board.MapName());
    for (const std::string& Map : Maps)
        // A fixed count: on short lines nearly every frame starts the level again, untimed but slow.
        benchmark::RegisterBenchmark(("BM_LogicFrame/" + Map).c_str(), TimeLogicFramesInFlight, Map)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(500);
    return true;
}();
} // namespace
