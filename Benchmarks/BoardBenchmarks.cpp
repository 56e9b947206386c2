// What a frame of a full board costs: the simulation with a run in flight, the cursor's trace
// against the ring pipes, and one offscreen picture at 1280x720. The board is the five-ring test
// map with four spitting planets and six asteroids; every run is fixed-step and seeded.
#include "Benchmarks/BenchmarkSupport.h"

#include "Engine/World/PlayerController.h"
#include "Engine/Launch/EngineLoop.h"
#include "Engine/Object/Class.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/HitResult.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/GameViewportRenderer.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
std::unique_ptr<FEngineLoop> StartBoard(bool bRun)
{
    return StartLevel("TestPictureBoard", ELaunchDisplay::Headless, bRun);
}

void BM_SimulationFrameOfAFullBoardInFlight(benchmark::State& State)
{
    TimeLogicFramesInFlight(State, "TestPictureBoard");
}
BENCHMARK(BM_SimulationFrameOfAFullBoardInFlight)->Unit(benchmark::kMicrosecond);

// Times one trace per iteration on a still board: the loop is not ticked here, so only the cursor
// moves.
void BM_CursorTraceAgainstTheRingPipes(benchmark::State& State)
{
    std::unique_ptr<FEngineLoop> Loop = StartBoard(false);
    if (!Loop)
    {
        State.SkipWithError("the board map did not load");
        return;
    }
    const APlayerController* Controller = Loop->GetWorld()->GetFirstPlayerController();
    // The view serves only to find where the world's origin falls on a 1280x720 picture, and the
    // cursor points are laid out around that pixel.
    const FSceneView View = FSceneRenderer::MakeView(Loop->GetWorld(), FVector2D(1280.f, 720.f));
    FVector2D Sun;
    View.ProjectWorldToScreen(FVector::ZeroVector, Sun);
    // Cursor points over every ring and between them, all the way round.
    std::vector<FVector2D> Points;
    for (int32 Ring = 0; Ring < 12; ++Ring)
        for (int32 Angle = 0; Angle < 16; ++Angle)
        {
            // Sixteen steps of 22.5 degrees on twelve radii from 40 to 282 pixels make 192 points.
            // The factor 0.8 flattens the circles into ellipses, so the outermost reaches about
            // 226 pixels above and below the centre.
            const float A = 6.2831853f * static_cast<float>(Angle) / 16.f;
            const float R = 40.f + 22.f * static_cast<float>(Ring);
            Points.push_back({Sun.X + R * std::cos(A), Sun.Y + 0.8f * R * std::sin(A)});
        }
    size_t Next = 0;
    int64 Hits = 0;
    for (auto _ : State)
    {
        Loop->GetWorld()->ViewportState.bHasCursor = true;
        Loop->GetWorld()->ViewportState.CursorPosition = Points[Next];
        // Goes round the points for as long as the benchmark runs, so a long run weighs them
        // almost equally.
        Next = (Next + 1) % Points.size();
        FHitResult Hit;
        Hits += Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery4, true, Hit) ? 1 : 0;
        // Keeps the compiler from dropping the hit result, which nothing else reads.
        benchmark::DoNotOptimize(Hit);
    }
    // The share of traces that hit something; the lower bound of one avoids a division by zero.
    State.counters["hit_ratio"] = static_cast<double>(Hits) / static_cast<double>(std::max<int64>(State.iterations(), 1));
    Loop->Shutdown();
}
BENCHMARK(BM_CursorTraceAgainstTheRingPipes)->Unit(benchmark::kMicrosecond);

// Draws the same world again and again without ticking it, so the frames show one moment of the
// run.
void BM_OffscreenFrameOfAFullBoard(benchmark::State& State)
{
    std::unique_ptr<FEngineLoop> Loop = StartBoard(true);
    FPlatformConfig Config;
    Config.Mode = EPlatformMode::Offscreen;
    Config.bAudio = false;
    std::string Error;
    // A missing loop also ends up as a null platform, so one test covers both failures, and the
    // message below tells them apart.
    std::unique_ptr<IPlatform> Platform = Loop ? CreatePlatform(Config, Error) : nullptr;
    if (!Platform)
    {
        State.SkipWithError(Loop ? Error.c_str() : "the board map did not load");
        return;
    }
    // Declared after the platform it refers to, so it is destroyed first.
    FGameViewportRenderer Renderer(*Platform);
    FFrameRenderStats Stats;
    for (auto _ : State)
    {
        Stats = Renderer.RenderFrame(Loop->GetWorld());
        Platform->Present();
    }
    // These figures describe the last frame drawn; they are not sums over the iterations.
    State.counters["draw_calls"] = Stats.DrawCalls;
    State.counters["triangles"] = Stats.Triangles;
    State.counters["items"] = Stats.Scene.DrawnItems;
    Loop->Shutdown();
}
BENCHMARK(BM_OffscreenFrameOfAFullBoard)->Unit(benchmark::kMillisecond);
} // namespace
