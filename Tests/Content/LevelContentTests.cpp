// Every shipped map loads cleanly; every play level is lost when played untouched, is won by its
// recorded turns whatever the asteroids' tumble, and has no cheaper solution than those turns.
#include "LevelSolutions.h"
#include "LevelSolver.h"

#include "Engine/Launch/EngineLoop.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The search test is compiled out under the address sanitizer. The check for __has_feature is
// nested on its own line below because a preprocessor without it could not parse a combined
// condition.
#define SOLVANTA_CONTENT_SEARCH 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLVANTA_CONTENT_SEARCH 0
#endif
#endif
#ifndef SOLVANTA_CONTENT_SEARCH
#define SOLVANTA_CONTENT_SEARCH 1 // the sanitizer build replays the recorded turns only: searching there is too slow
#endif

namespace
{
// Writes the turns as a braced list, so {2, 0, -1} reads as in source and an empty vector gives
// {}.
std::string Describe(const std::vector<int32>& Turns)
{
    std::string Text = "{";
    for (size_t I = 0; I < Turns.size(); ++I)
        Text += (I ? ", " : "") + std::to_string(Turns[I]);
    return Text + "}";
}

// Ends each line with a newline; no problems give an empty text.
std::string Join(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

class ContentLevelTest : public ::testing::TestWithParam<FShippedLevel>
{
};

TEST_P(ContentLevelTest, LoadsCleanlyAndIsLostWhenPlayedUntouched)
{
    // An empty list of turns starts the run on the board as shipped. Loading is asserted first
    // because the other results mean nothing without it.
    const FLevelRunResult Run = FLevelSolver().Play(GetParam().Name, {});
    ASSERT_TRUE(Run.bLoaded) << Join(Run.Problems);
    EXPECT_TRUE(Run.Problems.empty()) << Join(Run.Problems);
    EXPECT_GT(Run.Needed, 0) << "a play level needs at least one spitting planet";
    EXPECT_FALSE(Run.bWon) << GetParam().Name << " is won before any ring is turned";
}

TEST_P(ContentLevelTest, RecordedTurnsWinWhateverTheAsteroidsTumble)
{
    // The seed is the only thing that varies between passes, and each pass plays with a new
    // solver, so a win that hangs on one particular tumble shows up as a failure for another seed.
    for (uint32 Seed : {1u, 7u, 2024u})
    {
        FLevelSolverOptions Options;
        Options.Seed = Seed;
        const FLevelRunResult Run = FLevelSolver(Options).Play(GetParam().Name, GetParam().Turns);
        EXPECT_TRUE(Run.bWon) << GetParam().Name << " with turns " << Describe(GetParam().Turns) << " and seed " << Seed
                              << ": " << Run.Landed << " of " << Run.Needed << " landed";
        EXPECT_TRUE(Run.Problems.empty()) << Join(Run.Problems);
    }
}

#if SOLVANTA_CONTENT_SEARCH
TEST_P(ContentLevelTest, TheSearchFindsNoCheaperSolutionThanTheRecordedOne)
{
    // The search starts without knowledge of the recorded turns, which makes it an independent
    // check of them.
    const FLevelSolution Solution = FLevelSolver().Solve(GetParam().Name);
    ASSERT_TRUE(Solution.bFound) << GetParam().Name << " cannot be won within the search bound";
    // Printed on success too, so the log shows each level's minimum and the work it took.
    std::printf("[ content  ] %-8s minimum %2d single-slice turns, e.g. %s (%d candidates, won after %.2f s)\n",
        GetParam().Name.c_str(), Solution.SingleSliceTurns, Describe(Solution.Turns).c_str(), Solution.CandidatesTried,
        Solution.WinSeconds);
    // Compares costs, not the turns themselves, since several solutions may cost the same.
    // Equality also fails when the recorded solution is cheaper than the one found, which would
    // mean that the search missed it.
    EXPECT_EQ(Solution.SingleSliceTurns, FLevelSolver::SingleSliceTurns(GetParam().Turns))
        << GetParam().Name << ": the search found " << Describe(Solution.Turns);
}
#endif

// Level names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ContentLevelTest, ::testing::ValuesIn(ShippedLevels()),
    [](const ::testing::TestParamInfo<FShippedLevel>& Info) { return Info.param.Name; });

TEST(ContentMapTest, TheMenuLoadsWithoutScriptMessages)
{
    FLaunchOptions Options;
    Options.Level = "Menu";
    Options.Display = ELaunchDisplay::Headless;
    // A fixed step makes the single tick below independent of the machine's speed.
    Options.FixedDeltaSeconds = 1.0 / 60.0;
    FEngineLoop Loop(Options);
    std::string Error;
    // Asserted because the loop has no world to ask about when Init fails.
    ASSERT_TRUE(Loop.Init(Error)) << Error;
    Loop.Tick();
    EXPECT_EQ(Loop.GetWorld()->GetMapName(), FName("Menu"));
    EXPECT_EQ(Loop.GetServices().Messages.Count(EScriptMessageKind::Error), 0);
    EXPECT_EQ(Loop.GetServices().Messages.Count(EScriptMessageKind::Warning), 0);
    // A clean exit code is part of the check.
    EXPECT_EQ(Loop.Shutdown(), 0);
}
} // namespace
