/*
 * Checks that a delay calls a function back by name, once, after enough world time has passed. The
 * probe starts each delay with the same entry point and UUID and records the entry point and world
 * time of every resume. Run advances the world in fixed steps, so a resume can be pinned to an
 * exact frame. The latent action manager tells delays apart by target and UUID together.
 */
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Tests/Engine/World/WorldTestFixture.h"

class AWorldDelayProbe : public AActor
{
    DECLARE_CLASS(AWorldDelayProbe, AActor)

    TArray<int32> EntryPoints;
    TArray<float> ResumeTimes;
    bool bRestartOnResume = false;

    void StartDelay(float Duration)
    {
        // The 3 comes back as EntryPoint, and the string must match the function registered for
        // this class below. Since the UUID is fixed, two calls on one probe collide while calls on
        // two probes do not.
        UKismetSystemLibrary::Delay(this, Duration, FLatentActionInfo(3, 1755643490, "ExecuteUbergraph_Probe", this));
    }

    void ExecuteUbergraph_Probe(int32 EntryPoint)
    {
        EntryPoints.Add(EntryPoint);
        ResumeTimes.Add(GetWorld()->GetTimeSeconds());
        if (bRestartOnResume)
        {
            // Cleared before the restart, so the second resume ends the chain instead of starting
            // a third delay.
            bRestartOnResume = false;
            StartDelay(0.5f);
        }
    }
};

BEGIN_GAME_CLASS(AWorldDelayProbe, "/Game/Tests/WorldDelayProbe", "Engine", CLASS_Config)
    UFUNC(ExecuteUbergraph_Probe, FUNC_GroupUbergraph, "EntryPoint")
END_CLASS()

namespace
{
class WorldLatentTest : public FWorldTest
{
protected:
    void SetUp() override { World->BeginPlay(); }
    void Run(int32 Frames, float DeltaSeconds)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
            World->Tick(DeltaSeconds);
    }
};

TEST_F(WorldLatentTest, ADelayResumesItsFunctionByNameOnceWithTheEntryPointWhenTheTimeHasPassed)
{
    struct FCase
    {
        float Duration;
        float DeltaSeconds;
        int32 FramesBeforeResume; // frames that pass without the resume
    };
    // Durations 0.3 and 1.0 fall on a frame boundary, where rounding must not cost an extra frame:
    // 60 steps of 1/60 resume on the 60th. A delay of 0.25 lies between frames and resumes on the
    // third, at 0.3. A zero delay still waits for the first tick and does not resume inside the
    // Delay call.
    for (const FCase& Case : {FCase{0.3f, 0.1f, 2}, FCase{1.0f, 1.f / 60.f, 59}, FCase{0.25f, 0.1f, 2}, FCase{0.f, 0.1f, 0}})
    {
        auto* Probe = Spawn<AWorldDelayProbe>();
        Probe->StartDelay(Case.Duration);
        Run(Case.FramesBeforeResume, Case.DeltaSeconds);
        EXPECT_TRUE(Probe->EntryPoints.IsEmpty()) << "duration " << Case.Duration;
        Run(1, Case.DeltaSeconds);
        EXPECT_EQ(Probe->EntryPoints, (TArray<int32>{3})) << "duration " << Case.Duration;
        Run(100, Case.DeltaSeconds);
        EXPECT_EQ(Probe->EntryPoints.Num(), 1) << "resumes once";
    }
}

TEST_F(WorldLatentTest, WhileADelayOfTheSameTargetAndUUIDIsPendingANewOneDoesNothing)
{
    auto* Probe = Spawn<AWorldDelayProbe>();
    auto* Other = Spawn<AWorldDelayProbe>();
    Probe->StartDelay(0.3f);
    Run(2, 0.1f);
    // The time is 0.2 here. Had this call replaced the first delay, the resume would come at 0.5;
    // had it been added, there would be a second one then.
    Probe->StartDelay(0.3f); // ignored: neither a second resume nor a later one
    Other->StartDelay(0.3f); // another target: its own delay
    Run(1, 0.1f);
    EXPECT_EQ(Probe->EntryPoints.Num(), 1);
    EXPECT_NEAR(Probe->ResumeTimes[0], 0.3f, 1e-4f);
    Run(10, 0.1f);
    EXPECT_EQ(Probe->EntryPoints.Num(), 1);
    EXPECT_EQ(Other->EntryPoints.Num(), 1);
    // Started at 0.2 and lasting 0.3, so it resumes at 0.5.
    EXPECT_NEAR(Other->ResumeTimes[0], 0.5f, 1e-4f);
}

TEST_F(WorldLatentTest, AResumedFunctionMayStartTheSameDelayAgain)
{
    auto* Probe = Spawn<AWorldDelayProbe>();
    Probe->bRestartOnResume = true;
    Probe->StartDelay(0.2f);
    Run(10, 0.1f);
    ASSERT_EQ(Probe->ResumeTimes.Num(), 2);
    // The first resume comes at 0.2 and starts a delay of 0.5, giving 0.7. The finished delay must
    // no longer count as pending while its function runs, or the restart would be ignored.
    EXPECT_NEAR(Probe->ResumeTimes[1], 0.7f, 1e-4f);
}

TEST_F(WorldLatentTest, ADestroyedTargetsDelayIsDropped)
{
    auto* Probe = Spawn<AWorldDelayProbe>();
    Probe->StartDelay(0.3f);
    // Shows that the delay was really registered, so the zero count below comes from dropping it.
    EXPECT_TRUE(World->GetLatentActionManager().IsPending(Probe, 1755643490));
    Probe->K2_DestroyActor();
    // Five frames reach 0.5, past the 0.3 at which the delay would have resumed. The probe is
    // freed by then, so the manager is asked and not the probe.
    Run(5, 0.1f);
    EXPECT_EQ(World->GetLatentActionManager().NumPending(), 0);
    EXPECT_EQ(ErrorCount(), 0);
}
} // namespace
