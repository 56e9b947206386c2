/*
 * Searches for the cheapest ring turns that win a level by simulating candidates in a headless
 * engine. Solve first reads the board in a session of its own, builds a cost-ordered list from it,
 * then plays the list in a second session until one run wins. Each run goes through Session.Load,
 * which hands out the boot's level once and afterwards reseeds, clears the messages and travels
 * again. The board and game mode belong to the loaded world, so they are fetched anew after every
 * Load.
 */
#include "LevelSolver.h"

#include "Engine/Launch/EngineLoop.h"
#include "Engine/World/World.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Sun.h"
#include "Source/Game/SolvantaGameMode.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
// One headless engine loop kept across candidates: loading a level again is much cheaper than
// booting the engine again, and reseeding before each load gives every candidate the same board.
class FSolverSession
{
public:
    // A failed boot is not reported here: BootError is kept, and Load hands it out when the first
    // board is asked for.
    FSolverSession(const std::string& Level, const FLevelSolverOptions& InOptions) : Options(InOptions)
    {
        FLaunchOptions Launch;
        Launch.Level = Level;
        Launch.Display = ELaunchDisplay::Headless;
        Launch.FixedDeltaSeconds = Options.FixedDeltaSeconds;
        Launch.Seed = Options.Seed;
        Loop = std::make_unique<FEngineLoop>(Launch);
        bBooted = Loop->Init(BootError);
        bFreshLoad = bBooted;
    }
    // Shutdown is paired with a successful Init only; after a failed boot the loop is just
    // destroyed.
    ~FSolverSession()
    {
        if (bBooted)
            Loop->Shutdown();
    }

    // A fresh, untouched copy of the level; null when it cannot be loaded.
    ::Sun* Load(const std::string& Level, std::string& OutError)
    {
        if (!bBooted)
        {
            OutError = BootError;
            return nullptr;
        }
        // The first call uses the level the boot has loaded, so it skips the travel. Seed and
        // messages are reset before the travel, not after it, so that the load itself draws from
        // the fixed seed and its own messages stay readable through Problems.
        if (!bFreshLoad)
        {
            Loop->GetServices().Random.Seed(Options.Seed);
            Loop->GetServices().Messages.Clear();
            if (!Loop->TravelTo(Level))
            {
                OutError = "'" + Level + "' was refused on reload";
                return nullptr;
            }
        }
        // Cleared before the board is checked, so the next call reloads even if this one ends
        // without a Sun.
        bFreshLoad = false;
        ::Sun* Board = GameMode() ? GameMode()->Sun.Get() : nullptr;
        if (!IsValid(Board))
            OutError = "'" + Level + "' has no SolvantaGameMode with a Sun";
        return IsValid(Board) ? Board : nullptr;
    }

    // Null when the level runs another game mode class. A non-null board from Load implies that
    // this is non-null too, which PlayInSession relies on.
    SolvantaGameMode* GameMode() const { return Cast<SolvantaGameMode>(Loop->GetWorld()->GetAuthGameMode()); }

    // Script warnings, errors and the board's refusal: none belongs in a shipped level.
    std::vector<std::string> Problems() const
    {
        // Plain prints are skipped as harmless, except the one text with which the board reports a
        // failed load; every other kind of message counts as a problem.
        std::vector<std::string> Found;
        for (const FScriptMessage& Message : Loop->GetServices().Messages.All())
            if (Message.Kind != EScriptMessageKind::Print || Message.Text == "Failed to load level!")
                Found.push_back(std::string(LexToString(Message.Kind)) + ": " + Message.Text);
        return Found;
    }

    FEngineLoop& Engine() { return *Loop; }

private:
    FLevelSolverOptions Options;
    std::unique_ptr<FEngineLoop> Loop;
    std::string BootError;
    bool bBooted = false;
    bool bFreshLoad = false; // the boot already loaded the level untouched
};

// Runs one candidate from load to result. The order is fixed: load, turn the rings, start the
// simulation, tick, then read the counters and messages before the next Load replaces the world
// and clears the log.
FLevelRunResult PlayInSession(FSolverSession& Session, const std::string& Level, const std::vector<int32>& Turns,
    const FLevelSolverOptions& Options)
{
    FLevelRunResult Result;
    std::string Error;
    ::Sun* Board = Session.Load(Level, Error);
    if (!Board)
    {
        Result.Problems.push_back(Error);
        return Result;
    }
    Result.bLoaded = true;
    // Turns are made one slice per call. {0, -2, 2, -1} leaves ring 0 alone, then turns ring 1
    // twice counterclockwise, ring 2 twice clockwise and ring 3 once counterclockwise.
    for (int32 Ring = 0; Ring < static_cast<int32>(Turns.size()); ++Ring)
        for (int32 Step = 0; Step < std::abs(Turns[Ring]); ++Step)
        {
            if (Turns[Ring] > 0)
                Board->RotateOrbitClockwise(Ring, false);
            else
                Board->RotateOrbitCounterClockwise(Ring);
        }

    SolvantaGameMode* Mode = Session.GameMode();
    Mode->StartSimulation();
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses none: 8 s at 1/60 s gives 480 frames.
    const int64 MaxFrames = static_cast<int64>(Options.TimeLimitSeconds / Options.FixedDeltaSeconds + 0.5);
    int64 Frames = 0;
    // A run ends in one of three ways: the frame limit, the simulation stopping, or input being
    // locked. Only the last is read as a win below.
    while (Frames < MaxFrames && Mode->IsSimulating && Mode->IsInputAllowed)
    {
        Session.Engine().Tick();
        ++Frames;
    }
    Result.bWon = !Mode->IsInputAllowed;
    Result.Landed = Mode->SpitsLanded;
    Result.Needed = Mode->SpitsNeeded;
    // Time is counted in ticks, not measured: a win after 90 ticks of 1/60 s is 1.5 s on any
    // machine.
    Result.WinSeconds = Result.bWon ? static_cast<double>(Frames) * Options.FixedDeltaSeconds : 0.0;
    Result.Problems = Session.Problems();
    return Result;
}

// Every combination of per-ring turns for the rings that carry bodies, cheapest first; ties keep
// the order of the inner rings turning first.
std::vector<std::vector<int32>> CandidatesByCost(const FLevelBoard& Board, int32 MaxCost)
{
    const int32 N = Board.SliceAmount;
    // For 8 slices this is 0, 1, 2, 3, 4, -3, -2, -1; for 5 it is 0, 1, 2, -2, -1. A half turn
    // appears only as positive, so the same position is not tried twice.
    std::vector<int32> Signed; // the turns one ring can make, shortest way round
    for (int32 K = 0; K < N; ++K)
        Signed.push_back(K <= N / 2 ? K : K - N);

    // Starts from the single all-zero candidate and multiplies the list ring by ring. Rings
    // without bodies are passed over and keep their 0, which holds the list down.
    std::vector<std::vector<int32>> All{std::vector<int32>(Board.OrbitAmount, 0)};
    for (int32 Ring = 0; Ring < Board.OrbitAmount; ++Ring)
    {
        if (!Board.RingHasBodies[Ring])
            continue;
        std::vector<std::vector<int32>> Next;
        for (const std::vector<int32>& Partial : All)
            for (int32 Turn : Signed)
            {
                std::vector<int32> Candidate = Partial;
                Candidate[Ring] = Turn;
                // Dropping a partial candidate early loses nothing: later rings can only add to
                // the cost, never lower it.
                if (FLevelSolver::SingleSliceTurns(Candidate) <= MaxCost)
                    Next.push_back(std::move(Candidate));
            }
        All = std::move(Next);
    }
    // Stability makes the order repeatable. The last ring varies fastest while the list is built,
    // so with two rings the candidates of cost 1 come as {0, 1}, {0, -1}, {1, 0}, {-1, 0}.
    std::stable_sort(All.begin(), All.end(), [](const std::vector<int32>& A, const std::vector<int32>& B) {
        return FLevelSolver::SingleSliceTurns(A) < FLevelSolver::SingleSliceTurns(B);
    });
    return All;
}
} // namespace

// Direction does not matter to the cost: {0, -3, 2, -1} costs 6.
int32 FLevelSolver::SingleSliceTurns(const std::vector<int32>& Turns)
{
    int32 Total = 0;
    for (int32 Turn : Turns)
        Total += std::abs(Turn);
    return Total;
}

// Reads the board before any turn is made. OutBoard is written only on success; on failure
// OutError holds the reason.
bool FLevelSolver::ReadBoard(const std::string& Level, FLevelBoard& OutBoard, std::string& OutError) const
{
    FSolverSession Session(Level, Options);
    ::Sun* Board = Session.Load(Level, OutError);
    if (!Board)
        return false;
    OutBoard.OrbitAmount = Board->OrbitAmount;
    OutBoard.SliceAmount = Board->SliceAmount;
    OutBoard.OrbitMargin = Board->OrbitMargin;
    // The lower bound of 0 keeps a negative ring count from turning into a huge unsigned size.
    OutBoard.RingHasBodies.assign(std::max(Board->OrbitAmount, 0), false);
    // Bodies with an index outside the rings are skipped, as they would write past the end of
    // RingHasBodies.
    for (const TObjectPtr<BaseOrbiter>& Body : Board->OrbiterInstances)
        if (IsValid(Body.Get()) && Body->OrbitIndex >= 0 && Body->OrbitIndex < Board->OrbitAmount)
            OutBoard.RingHasBodies[Body->OrbitIndex] = true;
    return true;
}

// Boots an engine for this one run, so the result cannot depend on candidates played earlier.
FLevelRunResult FLevelSolver::Play(const std::string& Level, const std::vector<int32>& Turns) const
{
    FSolverSession Session(Level, Options);
    return PlayInSession(Session, Level, Turns, Options);
}

FLevelSolution FLevelSolver::Solve(const std::string& Level) const
{
    FLevelSolution Solution;
    FLevelBoard Board;
    std::string Error;
    // Without slices there are no turns to combine, so the search ends here with bFound false.
    if (!ReadBoard(Level, Board, Error) || Board.SliceAmount <= 0)
        return Solution;
    FSolverSession Session(Level, Options);
    // The all-zero candidate costs nothing and comes first, so a level that wins untouched is
    // reported with cost 0.
    for (const std::vector<int32>& Candidate : CandidatesByCost(Board, Options.MaxSingleSliceTurns))
    {
        // Counts the winning candidate as well, and runs whose load failed.
        ++Solution.CandidatesTried;
        const FLevelRunResult Run = PlayInSession(Session, Level, Candidate, Options);
        if (Run.bWon)
        {
            Solution.bFound = true;
            Solution.Turns = Candidate;
            Solution.SingleSliceTurns = SingleSliceTurns(Candidate);
            Solution.WinSeconds = Run.WinSeconds;
            return Solution;
        }
    }
    return Solution;
}
