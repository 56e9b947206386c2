// What a headless logic frame costs mid-run on every shipped level and on the scale boards, and
// what a level travel costs. A frame is the engine loop's whole tick: input, the actors, the
// physics they cause, latent actions and the headless widget layout.
#include "Benchmarks/BenchmarkSupport.h"

#include "Engine/World/World.h"

#include <benchmark/benchmark.h>

namespace
{
void LogicFrameInFlight(benchmark::State& State, const std::string& Level)
{
    std::unique_ptr<FEngineLoop> Loop = StartLevel(Level, ELaunchDisplay::Headless, true);
    if (!Loop)
    {
        State.SkipWithError("the map did not load");
        return;
    }
    int64 Restarts = 0;
    for (auto _ : State)
    {
        // A finished run is started again outside the timing, so every timed frame is mid-run.
        if (CountProjectiles(Loop->GetWorld()) == 0)
        {
            State.PauseTiming();
            Loop->Shutdown();
            Loop.reset(); // one loop's engine services at a time
            Loop = StartLevel(Level, ELaunchDisplay::Headless, true);
            ++Restarts;
            State.ResumeTiming();
            if (!Loop)
            {
                State.SkipWithError("the map did not load again");
                return;
            }
        }
        Loop->Tick();
    }
    State.counters["actors"] = static_cast<double>(Loop->GetWorld()->GetActors().Num());
    State.counters["restarts"] = static_cast<double>(Restarts);
    Loop->Shutdown();
}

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
        benchmark::RegisterBenchmark(("BM_LogicFrame/" + Map).c_str(), LogicFrameInFlight, Map)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(500);
    return true;
}();
} // namespace
