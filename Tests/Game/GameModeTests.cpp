// SolvantaGameMode: the run flags, the projectile list and its re-entrant bookkeeping, the win,
// and what begin play sets up.
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Sound.h"
#include "Engine/UMG/UserWidget.h"
#include "Engine/World/ChildActorComponent.h"
#include "Source/Game/HUD.h"
#include "Source/Orbiters/Asteroid.h"
#include "Tests/Game/GameFlowWorld.h"

namespace
{
using Calls = std::vector<std::string>;

class GameModeRun : public GameFlowWorld
{
};

// Passed by hand where a StepUntil call also gives a third argument.
constexpr float Frame = 1.f / 60.f;

// Walks the two flags through idle, running, won while running and won. The win only closes input;
// the run itself goes on until the projectile list is empty, which is why the states are separate.
TEST_F(GameModeRun, TheFlagsGoFromIdleToRunningToWonWhileRunningToWon)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0)});
    EXPECT_FALSE(Mode->IsSimulating);
    EXPECT_TRUE(Mode->IsInputAllowed);

    Mode->StartSimulation();
    EXPECT_TRUE(Mode->IsSimulating);
    EXPECT_EQ(Mode->SpitsNeeded, 1);

    Mode->StopSimulation();
    EXPECT_FALSE(Mode->IsSimulating) << "a stop goes back to idle";
    EXPECT_TRUE(Mode->IsInputAllowed);
    Step(0.5f); // the launch of the stopped run happens anyway; the next start clears it

    Mode->StartSimulation();
    ASSERT_TRUE(StepUntil([&] { return Mode->SpitProjectiles.Num() == 1; })) << "the planet's projectile registers";
    // Taken before the straggler is spawned, so entry 0 can only be the planet's projectile.
    TObjectPtr<SpitProjectile> Landing = Mode->SpitProjectiles[0];
    // A second projectile of the same run keeps it going past the win.
    TObjectPtr<SpitProjectile> Straggler = SpawnIdleProjectile();
    // The landing brings SpitsLanded to 1, which meets the need of 1 and wins. The straggler is
    // still listed, so the landed projectile's unregister leaves one entry and does not stop the
    // run.
    ASSERT_TRUE(StepUntil([&] { return !IsValid(Landing); }));
    EXPECT_TRUE(Mode->IsSimulating) << "won while running: the straggler still flies";
    EXPECT_FALSE(Mode->IsInputAllowed);
    EXPECT_EQ(Mode->SpitsLanded, 1);

    // Destroying the actor unregisters it, and that empties the list and stops the run.
    Straggler->K2_DestroyActor();
    EXPECT_FALSE(Mode->IsSimulating) << "the last projectile gone ends the run: won";
    EXPECT_FALSE(Mode->IsInputAllowed);

    Mode->StartSimulation();
    EXPECT_FALSE(Mode->IsSimulating) << "a won level starts no run";
}

TEST_F(GameModeRun, AStartWhileRunningOrAfterTheWinChangesNothing)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4)});
    Mode->StartSimulation();
    // 0.35 s is past the 0.3 s spit wait, so both planets have launched.
    Step(0.35f);
    ASSERT_EQ(CountOf<SpitProjectile>(), 2);
    // Set by hand to a value other than 0, so that a start which reset the counters would show.
    Mode->SpitsLanded = 1;
    Mode->StartSimulation();
    EXPECT_EQ(Mode->SpitsLanded, 1) << "the counters keep their values";
    EXPECT_EQ(Mode->SpitsNeeded, 2);
    EXPECT_EQ(CountOf<SpitProjectile>(), 2) << "the running projectiles are not cleared";
    // Long enough for a second launch: had the refused start reached the planets, the log would
    // hold four registrations instead of two.
    Step(0.35f);
    EXPECT_EQ(Mode->Only("RegisterSpit").size(), 2u) << "no planet spat again";

    // Stopped before the win, so that the next start is refused because of the win and not because
    // a run is still on.
    Mode->StopSimulation();
    Mode->Win();
    Mode->StartSimulation();
    EXPECT_FALSE(Mode->IsSimulating);
    Step(0.35f);
    EXPECT_EQ(Mode->Only("RegisterSpit").size(), 2u) << "after the win no planet spits";
    EXPECT_EQ(Mode->SpitsNeeded, 2);
}

TEST_F(GameModeRun, ThreePlanetsNeedThreeLandingsAndTheListFillsOnlyAfterTheSpitWait)
{
    BuildBoard(2, 8,
        {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 3), Entry(SpuckPlanet::StaticClass(), 1, 5)});
    Mode->StartSimulation();
    EXPECT_EQ(Mode->SpitsNeeded, 3);
    EXPECT_EQ(Mode->SpitsLanded, 0);
    // 0.25 s and then 0.1 s bracket the 0.3 s wait: nothing is listed at 0.25 s, all three are at
    // 0.35 s. The need, in contrast, is known as soon as the start returns.
    Step(0.25f);
    EXPECT_TRUE(Mode->SpitProjectiles.IsEmpty()) << "nothing registers before the 0.3 s wait is over";
    EXPECT_TRUE(Mode->IsSimulating) << "an empty list in the first 0.3 s is no reason to stop";
    Step(0.1f);
    EXPECT_EQ(Mode->SpitProjectiles.Num(), 3);
}

// The third unregister empties the list, which in a running simulation means a stop. Only because
// StopSimulation lowers the flag before it destroys anything does that call not enter
// StopSimulation a second time.
TEST_F(GameModeRun, StopDestroysEveryProjectileAndTheirUnregistersDoNotStopAgain)
{
    BuildBoard(2, 8, {});
    Mode->StartSimulation();
    for (int32 I = 0; I < 3; ++I)
        SpawnIdleProjectile(5000.f + 300.f * float(I));
    // Drops the start and the three registrations, so the log compared below begins at the stop.
    Mode->Calls.clear();

    // The recorder writes before it calls the real method, so the lengths 3, 2, 1 are those before
    // each removal. The closing /StopSimulation comes last because all three unregisters run
    // inside the stop.
    Mode->StopSimulation();
    EXPECT_EQ(CountOf<SpitProjectile>(), 0);
    EXPECT_TRUE(Mode->SpitProjectiles.IsEmpty());
    // The flag is already down when the first destruction calls back in.
    EXPECT_EQ(Mode->Calls, (Calls{"StopSimulation(S,I,3)", "UnregisterSpit(-,I,3)", "/UnregisterSpit", "UnregisterSpit(-,I,2)",
                               "/UnregisterSpit", "UnregisterSpit(-,I,1)", "/UnregisterSpit", "/StopSimulation"}));
}

TEST_F(GameModeRun, StopWhileIdleDestroysNothingEvenWithLeftoversFlying)
{
    BuildBoard(2, 8, {});
    // Projectiles register at begin play whether or not a run is on, so the list has one entry
    // while the mode is idle.
    TObjectPtr<SpitProjectile> Leftover = SpawnIdleProjectile();
    Mode->StopSimulation();
    EXPECT_TRUE(IsValid(Leftover));
    EXPECT_EQ(Mode->SpitProjectiles.Num(), 1);
}

TEST_F(GameModeRun, TheLastProjectileGoneStopsTheRunInsideItsUnregister)
{
    BuildBoard(2, 8, {});
    Mode->StartSimulation();
    TObjectPtr<SpitProjectile> First = SpawnIdleProjectile(5000.f);
    TObjectPtr<SpitProjectile> Second = SpawnIdleProjectile(5500.f);
    First->K2_DestroyActor();
    EXPECT_TRUE(Mode->IsSimulating) << "one projectile still flies";
    Mode->Calls.clear();
    Second->K2_DestroyActor();
    EXPECT_FALSE(Mode->IsSimulating);
    // The length is 1 on entry to the unregister and 0 on entry to the stop: the entry is removed
    // first, then the empty list is noticed. The stop's closing marker precedes the unregister's
    // because it is nested in it.
    EXPECT_EQ(Mode->Calls, (Calls{"UnregisterSpit(S,I,1)", "StopSimulation(S,I,0)", "/StopSimulation", "/UnregisterSpit"}));
}

// The new run's flag is already up when the leftovers are destroyed. If they were still listed,
// the last one to unregister would empty the list and stop the run that has just begun. With the
// list emptied first, each unregister finds nothing to remove and so cannot stop anything.
TEST_F(GameModeRun, AStartEmptiesTheListBeforeDestroyingLeftoversSoTheNewRunStaysOn)
{
    BuildBoard(2, 8, {});
    for (int32 I = 0; I < 3; ++I)
        SpawnIdleProjectile(5000.f + 300.f * float(I));
    ASSERT_EQ(Mode->SpitProjectiles.Num(), 3);
    Mode->Calls.clear();

    Mode->StartSimulation();
    EXPECT_TRUE(Mode->IsSimulating);
    EXPECT_EQ(CountOf<SpitProjectile>(), 0) << "no leftover survives, whatever their number";
    EXPECT_EQ(Mode->Only("UnregisterSpit"), (Calls{"UnregisterSpit(S,I,0)", "UnregisterSpit(S,I,0)", "UnregisterSpit(S,I,0)"}));
    EXPECT_TRUE(Mode->Only("StopSimulation").empty());
}

TEST_F(GameModeRun, RegisteringTwiceKeepsOneEntryThatOneUnregisterRemoves)
{
    BuildBoard(2, 8, {});
    TObjectPtr<SpitProjectile> Projectile = SpawnIdleProjectile();
    // The second registration; the first came from the projectile's own begin play.
    Mode->RegisterSpit(Projectile);
    EXPECT_EQ(Mode->SpitProjectiles.Num(), 1);
    Mode->UnregisterSpit(Projectile);
    EXPECT_TRUE(Mode->SpitProjectiles.IsEmpty());
}

// During the wait the list of a running simulation is empty, so emptiness alone must not end the
// run. Only an unregister that really removes an entry may do so.
TEST_F(GameModeRun, UnregisteringAStrangerDuringTheSpitWaitDoesNotStopTheRun)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0)});
    TObjectPtr<SpitProjectile> Stranger = SpawnIdleProjectile();
    Mode->StartSimulation(); // clears the stranger from the list and destroys it
    ASSERT_TRUE(Mode->SpitProjectiles.IsEmpty());
    TObjectPtr<SpitProjectile> Unlisted = SpawnIdleProjectile();
    // Emptied by hand to get a live projectile that is not listed while the run is on.
    Mode->SpitProjectiles.Empty();
    Mode->UnregisterSpit(Unlisted);
    EXPECT_TRUE(Mode->IsSimulating) << "a call that removes nothing never stops a run";
    // The same call with a projectile that the start has already destroyed.
    Mode->UnregisterSpit(Stranger);
    EXPECT_TRUE(Mode->IsSimulating);
    Step(0.35f);
    // Unlisted may still be flying but was never put back, so the one entry is the planet's.
    EXPECT_EQ(Mode->SpitProjectiles.Num(), 1) << "the planet's projectile still comes";
}

TEST_F(GameModeRun, AWinBringsTheDeadFaceAndALandingAboveTheNeedWinsAgainAndSwapsBack)
{
    BuildBoard(2, 8, {});
    ASSERT_TRUE(IsValid(Board->ChildActor) && IsValid(Board->DeadSun));
    ASSERT_TRUE(Board->ChildActor->bVisible);
    ASSERT_FALSE(Board->DeadSun->bVisible);
    // No run was started to count planets, so the need is set here. The first landing makes 1 of 1
    // and the second 2 of 1, and both pass the test for a win.
    Mode->SpitsNeeded = 1;
    Mode->RegisterLandedSpit();
    EXPECT_FALSE(Mode->IsInputAllowed);
    EXPECT_FALSE(Board->ChildActor->bVisible);
    EXPECT_TRUE(Board->DeadSun->bVisible) << "the dead face shows after the win";

    Mode->RegisterLandedSpit();
    EXPECT_EQ(Mode->SpitsLanded, 2);
    EXPECT_EQ(Mode->Only("Win").size(), 2u) << "every landing at or above the need wins";
    // The recorder counts Win calls that found a valid Sun; it does not watch KillSun itself. The
    // visibility checks below show its effect, which is a toggle and not a fixed state.
    EXPECT_EQ(Mode->KillSunCalls, 2);
    EXPECT_TRUE(Board->ChildActor->bVisible) << "the second KillSun swaps the faces back";
    EXPECT_FALSE(Board->DeadSun->bVisible);
}

TEST_F(GameModeRun, AtTheWinningLandingTheWinComesBeforeTheUnregisterThatStopsTheRun)
{
    BuildBoard(2, 8, {});
    Mode->StartSimulation(); // no planets: the run needs 0 and lasts until stopped
    // Must follow the start, which sets the need from the planets on the board and would overwrite
    // it with 0.
    Mode->SpitsNeeded = 1;
    TObjectPtr<SpitProjectile> Projectile = SpawnIdleProjectile(1500.f);
    Projectile->NextLocation = Board->K2_GetActorLocation();
    Mode->Calls.clear();
    ASSERT_TRUE(StepUntil([&] { return !IsValid(Projectile); }));
    EXPECT_EQ(Mode->Calls, (Calls{"RegisterLandedSpit(S,I,1)", "Win(S,I,1)", "UnregisterSpit(S,-,1)", "StopSimulation(S,-,0)",
                               "/StopSimulation", "/UnregisterSpit"}));
    EXPECT_FALSE(Mode->IsSimulating);
    EXPECT_FALSE(Mode->IsInputAllowed);
}

// A projectile that is blocked must leave the list just as a landed one does, or the run would
// never end. One landing against a need of two is below the winning count.
TEST_F(GameModeRun, TwoPlanetsOneBlockedByAnAsteroidLandOnceAndDoNotWin)
{
    BuildBoard(2, 8,
        {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4), Entry(Asteroid::StaticClass(), 0, 4)});
    Mode->StartSimulation();
    Step(0.35f);
    ASSERT_EQ(Mode->Only("RegisterSpit").size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return !Mode->IsSimulating; }, Frame, 1200)) << "the run ends with the second projectile";
    EXPECT_EQ(Mode->SpitsLanded, 1);
    EXPECT_EQ(Mode->SpitsNeeded, 2);
    EXPECT_TRUE(Mode->IsInputAllowed) << "no win";
}

TEST_F(GameModeRun, AStopInsideTheSpitWaitStillLaunchesAndTheNextStartClearsItAndStaysOn)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0), Entry(SpuckPlanet::StaticClass(), 1, 4)});
    Mode->StartSimulation();
    Step(0.1f);
    Mode->StopSimulation();
    Mode->Calls.clear();
    // 0.1 s and 0.25 s add up to 0.35 s, past the 0.3 s wait that began with the stopped run.
    Step(0.25f);
    EXPECT_EQ(CountOf<SpitProjectile>(), 2) << "the stop does not cancel the planets' wait";
    // The lengths 0 and 1 show the two registering one after the other, and the dash that no run
    // was on.
    EXPECT_EQ(Mode->Only("RegisterSpit"), (Calls{"RegisterSpit(-,I,0)", "RegisterSpit(-,I,1)"})) << "registered while idle";
    EXPECT_FALSE(Mode->IsSimulating);

    Mode->StartSimulation();
    EXPECT_TRUE(Mode->IsSimulating) << "destroying the late projectiles does not end the new run";
    EXPECT_EQ(CountOf<SpitProjectile>(), 0);
    Step(0.35f);
    EXPECT_EQ(Mode->SpitProjectiles.Num(), 2) << "the new run's own projectiles";
}

// Stopping leaves SpitsNeeded at 1, and a landing is counted without asking whether a run is on.
// One late landing is therefore enough to win, and the level then accepts no new start.
TEST_F(GameModeRun, ALateProjectileOfAStoppedRunStillCountsItsLanding)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 0)});
    Mode->StartSimulation();
    Step(0.1f);
    Mode->StopSimulation();
    ASSERT_TRUE(StepUntil([&] { return Mode->SpitsLanded == 1; }, Frame, 1200));
    EXPECT_FALSE(Mode->IsInputAllowed) << "the landing reaches the need of the stopped run: a win while idle";
    EXPECT_FALSE(Mode->IsSimulating);
}

class GameModeBeginPlay : public GameFlowWorld
{
};

TEST_F(GameModeBeginPlay, PlaysTheLevelSoundAtTheOriginShowsTheCursorFindsTheSunAndAddsTheHud)
{
    // Turned off before BuildBoard starts play, so a true value afterwards must come from begin
    // play.
    World->GetFirstPlayerController()->bShowMouseCursor = false;
    ::Sun* Placed = BuildBoard(2, 8, {});
    ASSERT_EQ(World->PlayedSounds.Num(), 1);
    const FPlayedSound& Played = World->PlayedSounds[0];
    ASSERT_NE(Played.Sound.Get(), nullptr);
    EXPECT_EQ(static_cast<UObject*>(Played.Sound.Get()), LoadAsset("/Game/sound/BG_01"));
    EXPECT_FALSE(Played.b2D);
    EXPECT_EQ(Played.Location, FVector::ZeroVector);
    EXPECT_EQ(Played.VolumeMultiplier, 1.f);
    EXPECT_EQ(Played.PitchMultiplier, 1.f);
    EXPECT_EQ(Played.StartTime, 0.f);

    EXPECT_TRUE(World->GetFirstPlayerController()->bShowMouseCursor);
    EXPECT_EQ(Mode->Sun.Get(), Placed);

    ASSERT_EQ(World->ViewportWidgets.Num(), 1);
    auto* Display = Cast<HUD>(World->ViewportWidgets[0].Widget.Get());
    ASSERT_NE(Display, nullptr);
    EXPECT_EQ(World->ViewportWidgets[0].ZOrder, 0);
    EXPECT_EQ(Display->GetOwningPlayer(), World->GetFirstPlayerController());
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0);
}

TEST_F(GameModeBeginPlay, WithoutASunOneScriptErrorAndTheWinBlocksInputWithoutKillSun)
{
    // Started without BuildBoard, so begin play looks for a Sun, gets an empty array and reads its
    // entry 0. That gives the one script error and leaves Sun null, and the rest of begin play
    // still runs.
    StartWorld(World);
    EXPECT_EQ(Count(EScriptMessageKind::Error, "Attempted to access index 0 from array of length 0!"), 1);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 1);
    EXPECT_EQ(Mode->Sun.Get(), nullptr);
    EXPECT_EQ(World->ViewportWidgets.Num(), 1) << "the HUD is shown all the same";

    Mode->Win();
    EXPECT_FALSE(Mode->IsInputAllowed);
    EXPECT_EQ(Mode->KillSunCalls, 0);
    // Still the error from begin play: Win checks the Sun before using it.
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 1) << "the win reports nothing";
}
} // namespace
