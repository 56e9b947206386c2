/*
 * Prepares what the benchmark suites run on and keeps a game going while its frames are timed.
 * StartLevel first has UseBenchmarkContent fill a temporary folder and point the engine at it,
 * then writes a key script there, starts an engine loop and ticks it towards a launched run.
 * TimeLogicFramesInFlight takes such a loop, times single ticks, and replaces it whenever no
 * projectile is left. The folder and its content are function-local statics, so they are made
 * once, on first use, and later loops share them.
 */
#include "Benchmarks/BenchmarkSupport.h"

#include "Engine/Core/Paths.h"
#include "Engine/Object/Class.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace
{
constexpr int64 LaunchedFrame = 30; // the planets' projectiles are out by then on every board

// The class name goes in twice, so "Asteroid" gives "/Game/Blueprints/Asteroid.Asteroid_C".
nlohmann::json Body(const char* Class, int32 Ring, int32 Slice)
{
    return {{"Class", std::string("/Game/Blueprints/") + Class + "." + Class + "_C"}, {"OrbitIndex", Ring}, {"SliceIndex", Slice}};
}

// Planets every eighth slice of the outer ring spit inwards across the board; the inner rings
// are filled on a diagonal pattern, every tenth body a magnet zone, until Bodies are placed.
nlohmann::json MakeBoard(const FScaleBoard& Board)
{
    nlohmann::json Orbiters = nlohmann::json::array();
    for (int32 Slice = 0; Slice < Board.Slices && int32(Orbiters.size()) < Board.Bodies; Slice += 8)
        Orbiters.push_back(Body("SpuckPlanet", Board.Rings - 1, Slice));
    int32 Placed = 0;
    for (int32 Ring = 0; Ring < Board.Rings - 1; ++Ring)
        for (int32 Slice = 0; Slice < Board.Slices && int32(Orbiters.size()) < Board.Bodies; ++Slice)
        {
            // A third of the cells, shifted by one each ring: ring 0 takes slices 0, 3, 6 and ring
            // 1 takes 2, 5, 8.
            if ((Ring + Slice) % 3 != 0)
                continue;
            // Placed counts inner bodies only, so the planets do not shift which ones become
            // magnets.
            if (++Placed % 10 == 0)
            {
                nlohmann::json Magnet = Body("MagnetZone", Ring, Slice);
                // The partner is the next slice, wrapping from 23 to 0 on a 24-slice board. The
                // pattern leaves that cell empty, across the wrap too, because the boards' slice
                // counts divide by three.
                Magnet["PartnerSliceIndex"] = (Slice + 1) % Board.Slices;
                Orbiters.push_back(Magnet);
            }
            else
                Orbiters.push_back(Body("Asteroid", Ring, Slice));
        }
    nlohmann::json Sun = {{"name", "Sun"},
                          {"class", "/Game/Blueprints/Sun.Sun_C"},
                          {"location", {0, 0, 0}},
                          {"rotation", {0, 0, 0}},
                          {"possessedBy", 0},
                          {"properties", {{"OrbitAmount", Board.Rings}, {"SliceAmount", Board.Slices}, {"OrbitMargin", 200},
                                          {"OrbiterData", Orbiters}}}};
    return {{"worldSettings", {{"gameMode", "/Game/Blueprints/SolvantaGameMode.SolvantaGameMode_C"}}}, {"actors", {Sun}}};
}

// Runs at exit, so failures go to the error code and are dropped, not thrown. remove_all deletes
// symbolic links without following them, which keeps the real content behind the links.
void RemoveDirectory()
{
    std::error_code Ignored;
    if (!BenchmarkDirectory().empty())
        std::filesystem::remove_all(BenchmarkDirectory(), Ignored);
}
} // namespace

const std::vector<FScaleBoard>& ScaleBoards()
{
    // Each board has four times the cells of the one before and asks for about a third of them as
    // bodies: 48 of 144, 193 of 576, 771 of 2304.
    static const std::vector<FScaleBoard> Boards = {{6, 24, 48}, {12, 48, 193}, {24, 96, 771}};
    return Boards;
}

std::vector<std::string> ShippedLevels()
{
    std::vector<std::string> Levels;
    for (int32 I = 1; I <= 10; ++I)
        Levels.push_back("Level" + std::to_string(I));
    return Levels;
}

const std::string& BenchmarkDirectory()
{
    static const std::string Directory = [] {
        std::string Template = (std::filesystem::temp_directory_path() / "solvanta-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a buffer it may change. It
        // returns null on failure, which becomes an empty name here.
        const char* Made = mkdtemp(Template.data());
        return Made ? std::string(Made) : std::string();
    }();
    // Registered after the string is made, so the removal runs while it still exists.
    static const bool bRemovedAtExit = std::atexit(&RemoveDirectory) == 0;
    (void)bRemovedAtExit;
    return Directory;
}

void UseBenchmarkContent()
{
    static const bool bDone = [] {
        namespace fs = std::filesystem;
        // Read before the variable below is set, while it still names the shipped folder.
        const fs::path Shipped = FPaths::ContentDir();
        const fs::path Content = fs::path(BenchmarkDirectory()) / "Content";
        // Maps is a real folder with one link per file, so the generated boards can be written
        // beside the shipped maps without landing in the shipped folder.
        fs::create_directories(Content / "Maps");
        // Link targets are absolute because a relative one would be looked up from the link's own
        // folder.
        fs::create_directory_symlink(fs::absolute(Shipped / "Assets"), Content / "Assets");
        fs::create_directory_symlink(fs::absolute(Shipped / "Config"), Content / "Config");
        for (const fs::directory_entry& Map : fs::directory_iterator(Shipped / "Maps"))
            fs::create_symlink(fs::absolute(Map.path()), Content / "Maps" / Map.path().filename());
        for (const FScaleBoard& Board : ScaleBoards())
            std::ofstream(Content / "Maps" / (Board.MapName() + ".json")) << MakeBoard(Board).dump(1);
        // The content folder replaces a value already set; the dummy audio driver does not, so a
        // caller can still choose another.
        setenv("SOLVANTA_CONTENT_DIR", Content.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return true;
    }();
    (void)bDone;
}

std::unique_ptr<FEngineLoop> StartLevel(const std::string& Level, ELaunchDisplay Display, bool bRun)
{
    UseBenchmarkContent();
    const std::string Script = BenchmarkDirectory() + "/input.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // Init. Without a run the file is left empty.
    std::ofstream(Script) << (bRun ? "2 key SpaceBar down\n4 key SpaceBar up\n" : "");
    FLaunchOptions Options;
    Options.Level = Level;
    Options.Display = Display;
    Options.FixedDeltaSeconds = 0.016666;
    Options.Seed = 3;
    Options.InputFile = Script;
    auto Loop = std::make_unique<FEngineLoop>(Options);
    std::string Error;
    if (!Loop->Init(Error))
        return nullptr;
    // Short lines end their run within a few frames: stop as soon as a projectile flies.
    while (Loop->GetFrame() < LaunchedFrame && (!bRun || Loop->GetFrame() < 5 || CountProjectiles(Loop->GetWorld()) == 0) && Loop->Tick()) {}
    // The wait also ends at LaunchedFrame or when Tick returns false, so a returned loop need not
    // have a projectile in flight. With bRun the first projectile check comes at frame 5, after
    // the script has released the key at frame 4.
    return Loop;
}

int32 CountProjectiles(const UWorld* World)
{
    int32 Count = 0;
    // The name must match exactly, and actors that are no longer valid are left out.
    for (const TObjectPtr<AActor>& Actor : World->GetActors())
        Count += IsValid(Actor.Get()) && Actor->GetClass()->GetName() == "SpitProjectile_C" ? 1 : 0;
    return Count;
}

namespace
{
// The timed frame, kept out of line so that a profiler can count it alone: valgrind
// --tool=callgrind --toggle-collect='(anonymous namespace)::TimedLogicFrame(FEngineLoop&)'
[[gnu::noinline]] void TimedLogicFrame(FEngineLoop& Loop) { Loop.Tick(); }
} // namespace

void TimeLogicFramesInFlight(benchmark::State& State, const std::string& Level)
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
        TimedLogicFrame(*Loop);
    }
    // Taken from the world as it stands after the last timed frame, so actors gone by then are not
    // counted.
    State.counters["actors"] = static_cast<double>(Loop->GetWorld()->GetActors().Num());
    State.counters["restarts"] = static_cast<double>(Restarts);
    Loop->Shutdown();
}
