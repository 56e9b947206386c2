// The Sun's controls: the camera zoom easing, the mouse-wheel bounds, and the Space key, which
// toggles runs until the win and then opens the next level.
#include "Engine/Input/Keys.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/World/SpringArmComponent.h"
#include "Tests/Game/GameFlowWorld.h"

#include <cmath>

namespace
{
class SunControls : public GameFlowWorld
{
protected:
    FPlayerInput Input;

    // One frame as the engine runs it: this frame's input through player 0's stack, then the tick.
    void InputFrame(float DeltaSeconds, bool bPressSpace = false, float Wheel = 0.f)
    {
        Input.BeginFrame();
        if (bPressSpace)
            Input.InputKey(EKeys::SpaceBar, IE_Pressed);
        if (Wheel != 0.f)
            Input.InputAxis(EKeys::MouseWheelAxis, Wheel);
        TArray<UInputComponent*> Stack;
        World->GetFirstPlayerController()->BuildInputStack(Stack);
        Input.ProcessInputStack(Stack, false);
        // Ticks after the input, so a wheel bound applied in this frame already steers the arm's
        // easing in the same frame. The one-ring test depends on this order.
        World->Tick(DeltaSeconds);
        if (bPressSpace)
        {
            // Lets the key up once the frame is over, so the next call can press it afresh.
            // Without this, pressing Space in successive frames would not be separate presses.
            Input.BeginFrame();
            Input.InputKey(EKeys::SpaceBar, IE_Released);
        }
    }
};

struct FEaseCase
{
    const char* Name;
    float Length;
    float Target;
    float DeltaSeconds;
    float Expected;
};

TEST_F(SunControls, TheArmEasesTowardsTheTargetAndOvershootsOnLongFrames)
{
    // The expected lengths follow Length + (Target - Length) * 1.5 * DeltaSeconds, with no clamp.
    // From 1000 towards 2000, one second gives 1000 + 1000 * 1.5 = 2500, past the target, and 2/3
    // s lands on it. From 3600 towards 200, 0.1 s gives 3600 - 3400 * 0.15 = 3090.
    const FEaseCase Cases[] = {
        {"a 60 fps frame", 0.f, 3500.f, 1.f / 60.f, 87.5f},
        {"half way in a third of a second", 1000.f, 2000.f, 1.f / 3.f, 1500.f},
        {"exactly 2/3 s lands on the target", 1000.f, 2000.f, 2.f / 3.f, 2000.f},
        {"a one-second frame overshoots", 1000.f, 2000.f, 1.f, 2500.f},
        {"no time, no change", 1234.f, 200.f, 0.f, 1234.f},
        {"closing in from above", 3600.f, 200.f, 0.1f, 3090.f},
    };
    BuildBoard(3, 8, {});
    for (const FEaseCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Board->SpringArm->TargetArmLength = Case.Length;
        Board->TargetZoom = Case.Target;
        Board->ReceiveTick(Case.DeltaSeconds);
        EXPECT_NEAR(Board->SpringArm->TargetArmLength, Case.Expected, 1e-2f);
    }
}

struct FWheelCase
{
    int32 Rings;
    float Start;
    float Axis;
    float Expected;
};

TEST_F(SunControls, TheWheelKeepsTheTargetBetween200AndTwelveHundredPerRing)
{
    // Each row is Start - 100 * Axis, held between 200 and 1200 * Rings: 3550 with -1 gives 3650,
    // cut to 3600. With 0 rings the upper bound is 0, below the lower one, and a call applies just
    // one of them: 3500 and 200 drop to 0, while 0 rises to 200.
    const FWheelCase Cases[] = {
        {3, 3500.f, 1.f, 3400.f},  {3, 3500.f, -1.f, 3600.f}, {3, 3550.f, -1.f, 3600.f}, {3, 250.f, 1.f, 200.f},
        {3, 200.f, 1.f, 200.f},    {3, 300.f, 1.f, 200.f},    {1, 3500.f, 0.f, 1200.f},  {1, 1200.f, -3.f, 1200.f},
        {1, 700.f, 5.f, 200.f},    {2, 3500.f, 0.f, 2400.f},  {0, 3500.f, 0.f, 0.f},     {0, 0.f, 0.f, 200.f},
        {0, 200.f, 0.f, 0.f},
    };
    BuildBoard(3, 8, {});
    for (const FWheelCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Rings << " rings from " << Case.Start << " by " << Case.Axis);
        Board->OrbitAmount = Case.Rings;
        Board->TargetZoom = Case.Start;
        Board->InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0(Case.Axis);
        EXPECT_FLOAT_EQ(Board->TargetZoom, Case.Expected);
    }
}

TEST_F(SunControls, WithOneRingTheDefaultTargetIsPulledTo1200InTheFirstFrame)
{
    BuildBoard(1, 8, {});
    ASSERT_FLOAT_EQ(Board->TargetZoom, 3500.f);
    InputFrame(1.f / 60.f);
    EXPECT_FLOAT_EQ(Board->TargetZoom, 1200.f) << "the wheel event runs every frame, moved or not";
    // 1200 * 1.5 / 60 = 30 from an arm at 0. Easing towards the old target of 3500 would give
    // 87.5, so this also shows that the bound came first.
    EXPECT_NEAR(Board->SpringArm->TargetArmLength, 1200.f * 1.5f / 60.f, 1e-2f) << "the arm eases towards the bounded target";
}

TEST_F(SunControls, WithNoRingsTheTargetAlternatesBetweenZeroAnd200)
{
    BuildBoard(0, 8, {});
    std::vector<float> Seen;
    for (int32 I = 0; I < 4; ++I)
    {
        InputFrame(1.f / 60.f);
        Seen.push_back(Board->TargetZoom);
    }
    EXPECT_EQ(Seen, (std::vector<float>{0.f, 200.f, 0.f, 200.f}));
}

TEST_F(SunControls, WheelNotchesThroughTheInputMoveTheTargetOneHundredEach)
{
    BuildBoard(3, 8, {});
    InputFrame(1.f / 60.f, false, 2.f);
    EXPECT_FLOAT_EQ(Board->TargetZoom, 3300.f) << "away from the player brings the camera closer";
    InputFrame(1.f / 60.f, false, -10.f);
    EXPECT_FLOAT_EQ(Board->TargetZoom, 3600.f);
}

TEST_F(SunControls, SpaceStartsAndStopsRunsInTurnUntilTheWin)
{
    BuildBoard(2, 8, {Entry(SpuckPlanet::StaticClass(), 1, 4)});
    InputFrame(1.f / 60.f, true);
    EXPECT_TRUE(Mode->IsSimulating);
    InputFrame(1.f / 60.f, true);
    EXPECT_FALSE(Mode->IsSimulating);
    InputFrame(1.f / 60.f, true);
    EXPECT_TRUE(Mode->IsSimulating);
    EXPECT_EQ(Mode->Only("StartSimulation").size(), 2u);
    EXPECT_EQ(Mode->Only("StopSimulation").size(), 1u);
    EXPECT_FALSE(World->PendingTravel.has_value()) << "no level change before the win";
}

TEST_F(SunControls, SpaceAfterTheWinWhileTheLastProjectileFliesOpensTheNextLevelAtOnce)
{
    BuildBoard(2, 8, {});
    Mode->StartSimulation();
    SpawnIdleProjectile();
    // With nothing left to land, the next registered spit wins, while the projectile still in
    // flight keeps the run going. The two ASSERTs confirm that state, won but still simulating,
    // before Space is pressed.
    Mode->SpitsNeeded = 0;
    Mode->RegisterLandedSpit();
    ASSERT_TRUE(Mode->IsSimulating);
    ASSERT_FALSE(Mode->IsInputAllowed);
    // Drops the calls recorded while setting up, so the check on StopSimulation below sees just
    // what the key press caused.
    Mode->Calls.clear();

    InputFrame(1.f / 60.f, true);
    ASSERT_TRUE(World->PendingTravel.has_value());
    EXPECT_EQ(*World->PendingTravel, FName("Level2"));
    EXPECT_TRUE(Mode->Only("StopSimulation").empty()) << "Space no longer toggles the run";
    EXPECT_TRUE(Mode->IsSimulating);
}

struct FProgressionCase
{
    const char* Level;
    int32 MaxLevelNum;
    const char* Expected;
};

// The number is the last two characters if both are digits, else the last one if it is a digit,
// else 0. Adding 1 gives the next level, and a result above MaxLevelNum gives Menu: Level9 reads 9
// and opens Level10 with a limit of 10, but Menu with a limit of 9. Level100 reads 00 and opens
// Level1.
const FProgressionCase ProgressionCases[] = {
    {"Level9", 10, "Level10"},
    {"Level10", 10, "Menu"},
    {"Level05", 10, "Level6"},  // written without the leading zero
    {"Level100", 10, "Level1"}, // only the last two digits count
    {"Level12", 10, "Menu"},
    {"Level1", 10, "Level2"},
    {"LevelA", 10, "Level1"},   // no number: as if 0
    {"LevelB3", 10, "Level4"},  // a letter before one digit: one digit
    {"Level3", 0, "Menu"},
    {"Level0", 0, "Menu"},
    {"Level9", 9, "Menu"},
};

TEST_F(SunControls, SpaceAfterTheWinOpensTheLevelAfterTheCurrentOrTheMenu)
{
    for (const FProgressionCase& Case : ProgressionCases)
    {
        SCOPED_TRACE(testing::Message() << Case.Level << " with MaxLevelNum " << Case.MaxLevelNum);
        UWorld* Level = UWorld::CreateWorld(Case.Level);
        auto* LevelMode = Cast<SolvantaGameMode>(Level->InitGame(SolvantaGameMode::StaticClass()));
        // Spawned deferred so that the ring count, slice count and level limit are set before
        // FinishSpawningActor completes the Sun.
        auto* LevelSun = Cast<::Sun>(Level->SpawnActorDeferred(::Sun::StaticClass(), FTransform::Identity));
        LevelSun->OrbitAmount = 1;
        LevelSun->SliceAmount = 4;
        LevelSun->MaxLevelNum = Case.MaxLevelNum;
        Level->FinishSpawningActor(LevelSun, FTransform::Identity);
        Level->GetFirstPlayerController()->Possess(LevelSun);
        StartWorld(Level);
        LevelMode->Win();

        FPlayerInput LevelInput;
        LevelInput.BeginFrame();
        LevelInput.InputKey(EKeys::SpaceBar, IE_Pressed);
        TArray<UInputComponent*> Stack;
        Level->GetFirstPlayerController()->BuildInputStack(Stack);
        // No tick follows: handling the key press alone must have requested the travel.
        LevelInput.ProcessInputStack(Stack, false);

        ASSERT_TRUE(Level->PendingTravel.has_value());
        EXPECT_EQ(Level->PendingTravel->ToString(), Case.Expected);
        EXPECT_TRUE(Level->PendingTravelOptions.empty());
        UWorld::DestroyWorld(Level);
    }
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0);
}

TEST_F(SunControls, NamesShorterThanTwoCharactersReadWhatTheyHave)
{
    // Calls the naming rule directly, since it must cope with one character or none: 7 gives 8,
    // and L or an empty name counts as 0 and gives 1.
    EXPECT_EQ(::Sun::NextLevelName("7", 10), "Level8");
    EXPECT_EQ(::Sun::NextLevelName("L", 10), "Level1");
    EXPECT_EQ(::Sun::NextLevelName("", 10), "Level1");
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0) << "no array read out of range";
}
} // namespace
