/*
 * Checks what an actor's destruction does at once and what waits for the end of the frame. The
 * probe logs its end play and can destroy itself or another actor from inside that event, so the
 * tests can follow nested destruction through the shared event log. K2_DestroyActor ends play,
 * pops input and breaks possession before it returns, while the object itself stays readable until
 * the next World->Tick. Raw pointers are therefore read just up to that tick, and a TObjectPtr is
 * used where a test looks at the actor afterwards.
 */
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Input/InputComponent.h"
#include "Engine/World/ChildActorComponent.h"
#include "Engine/World/Pawn.h"
#include "Engine/World/PlayerController.h"
#include "Tests/Engine/World/WorldTestFixture.h"

class AWorldDestroyProbe : public AActor
{
    DECLARE_CLASS(AWorldDestroyProbe, AActor)

    TObjectPtr<AActor> DestroyOnEndPlay;
    bool bDestroySelfAgainOnEndPlay = false;
    int32 EndPlayCount = 0;
    EEndPlayReason LastReason = EEndPlayReason::Quit;

    AWorldDestroyProbe() { RootComponent = CreateDefaultSubobject<USceneComponent>("Root"); }

    void ReceiveEndPlay(EEndPlayReason Reason) override
    {
        // Counted and logged before the nested destroy calls below. A second end play would show
        // up as a count of 2, and the log order shows who was nested in whom.
        ++EndPlayCount;
        LastReason = Reason;
        EventLog().push_back("end " + GetName());
        // The actor is already being destroyed when this runs, so the call must return without
        // ending play again; otherwise it would recurse here without end.
        if (bDestroySelfAgainOnEndPlay)
            K2_DestroyActor();
        if (AActor* Other = DestroyOnEndPlay.Get())
            Other->K2_DestroyActor();
    }
};

class AWorldChildOwner : public AActor
{
    DECLARE_CLASS(AWorldChildOwner, AActor)

    TObjectPtr<UChildActorComponent> Face;

    AWorldChildOwner()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("Scene");
        Face = CreateDefaultSubobject<UChildActorComponent>("Face");
        Face->SetupAttachment(RootComponent.Get());
        // The class is set in the constructor because the child is made when the component
        // registers, so it has to be known by then.
        Face->ChildActorClass = AWorldDestroyProbe::StaticClass();
    }
};

BEGIN_GAME_CLASS(AWorldDestroyProbe, "/Game/Tests/WorldDestroyProbe", "Engine", CLASS_Config)
    UFUNC(ReceiveEndPlay, FUNC_GroupEvent, "EndPlayReason")
END_CLASS()

BEGIN_GAME_CLASS(AWorldChildOwner, "/Game/Tests/WorldChildOwner", "Engine", CLASS_Config)
    UPROP(Face, CPF_GroupComponent)
END_CLASS()

namespace
{
class WorldDestroyTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        // The tests compare the whole log with an expected list, so entries from earlier must not
        // remain.
        EventLog().clear();
        // No game mode class is given, yet a first player controller must exist afterwards, as the
        // possession test asserts.
        World->InitGame(nullptr);
        World->BeginPlay();
    }
};

TEST_F(WorldDestroyTest, EndPlayRunsInsideTheDestroyCallAndMayDestroyOthersAndItselfAgain)
{
    auto* A = Spawn<AWorldDestroyProbe>();
    auto* B = Spawn<AWorldDestroyProbe>();
    A->DestroyOnEndPlay = B;
    A->bDestroySelfAgainOnEndPlay = true;
    B->DestroyOnEndPlay = A; // calls back into the destruction that is running

    // A logs its end and its call on itself does nothing. It then destroys B, which logs its own
    // end and calls back into A, again without effect. The log holds A, then B.
    A->K2_DestroyActor();

    const std::vector<std::string> Expected{"end " + A->GetName(), "end " + B->GetName()};
    EXPECT_EQ(EventLog(), Expected) << "each ends play once, B inside A's end play";
    EXPECT_EQ(A->LastReason, EEndPlayReason::Destroyed);
    EXPECT_FALSE(IsValid(A));
    EXPECT_FALSE(IsValid(B));
    // No tick has run since the first destroy, so A can still be called and its counter read.
    A->K2_DestroyActor();
    EXPECT_EQ(A->EndPlayCount, 1) << "destroying a pending actor does nothing";
}

// Until the end of the frame a destroyed actor still resolves, so nothing but the destruction
// itself keeps a controller from steering a destroyed pawn or a stack from reading dead input.
TEST_F(WorldDestroyTest, ADestroyedActorLeavesTheInputStackAndItsPossessionAtOnce)
{
    APlayerController* Controller = World->GetFirstPlayerController();
    ASSERT_NE(Controller, nullptr);
    auto* Listener = Spawn<AWorldDestroyProbe>();
    Listener->EnableInput(Controller);
    // Taken before the destroy, so that the check afterwards asks about the very component that
    // was in the stack.
    UInputComponent* Input = Listener->InputComponent.Get();
    ASSERT_TRUE(Controller->IsInputComponentInStack(Input));
    Listener->K2_DestroyActor();
    EXPECT_FALSE(Controller->IsInputComponentInStack(Input)) << "a destroyed actor's input is popped";

    auto* Pawn = Spawn<APawn>();
    Controller->Possess(Pawn);
    Pawn->K2_DestroyActor();
    EXPECT_EQ(Controller->GetPawn(), nullptr) << "a destroyed pawn leaves its controller";
    EXPECT_EQ(Pawn->GetController(), nullptr);

    auto* Kept = Spawn<APawn>();
    Controller->Possess(Kept);
    // The controller goes last because both earlier parts need it alive. Possession is broken from
    // either side, but destruction does not spread from the controller to the pawn.
    Controller->K2_DestroyActor();
    EXPECT_EQ(Kept->GetController(), nullptr) << "a destroyed player controller lets go of its pawn";
    EXPECT_TRUE(IsValid(Kept)) << "and the pawn stays";
}

TEST_F(WorldDestroyTest, ADestroyedActorResolvesUntilTheEndOfTheFrameAndReadsNullAfter)
{
    auto* Actor = Spawn<AWorldDestroyProbe>();
    // Actor may not be dereferenced after the tick, whereas Kept then reads null and can still be
    // asked.
    TObjectPtr<AWorldDestroyProbe> Kept = Actor;
    Actor->K2_DestroyActor();
    EXPECT_EQ(Kept.Get(), Actor) << "pending: still resolves";
    EXPECT_FALSE(IsValid(Kept)) << "but is no longer valid";
    World->Tick(0.1f);
    EXPECT_EQ(Kept.Get(), nullptr);
    EXPECT_FALSE(World->GetActors().Contains(Kept));
}

TEST_F(WorldDestroyTest, WorldEndPlayEndsEveryActorWithTheReason)
{
    auto* A = Spawn<AWorldDestroyProbe>();
    auto* B = Spawn<AWorldDestroyProbe>();
    // Ends play without destroying through K2_DestroyActor, so the reason stored by the probes is
    // the one passed in here.
    World->EndPlay(EEndPlayReason::LevelTransition);
    EXPECT_EQ(A->LastReason, EEndPlayReason::LevelTransition);
    EXPECT_EQ(B->EndPlayCount, 1);
    // B has already ended play, so this destruction must not raise the event a second time with a
    // new reason.
    B->K2_DestroyActor();
    EXPECT_EQ(B->EndPlayCount, 1) << "an actor ends play once";
}

TEST_F(WorldDestroyTest, AChildActorIsMadeAtRegistrationRidesOnItsComponentAndDiesWithItsOwner)
{
    auto* Owner = Spawn<AWorldChildOwner>(FTransform(FVector(100.f, 0.f, 0.f)));
    // Held as a TObjectPtr because the last check reads it after the tick that frees the child.
    TObjectPtr<AActor> Child = Owner->Face->GetChildActor();
    ASSERT_NE(Child.Get(), nullptr);
    EXPECT_TRUE(Child->HasActorBegunPlay());
    EXPECT_EQ(Child->GetOwner(), Owner);
    EXPECT_TRUE(Child->K2_GetActorLocation().Equals(FVector(100.f, 0.f, 0.f)));

    Owner->SetActorLocation(FVector(0.f, 50.f, 0.f));
    EXPECT_TRUE(Child->K2_GetActorLocation().Equals(FVector(0.f, 50.f, 0.f))) << "the child follows its component";

    Owner->K2_DestroyActor();
    EXPECT_FALSE(IsValid(Child.Get()));
    EXPECT_EQ(Cast<AWorldDestroyProbe>(Child)->LastReason, EEndPlayReason::Destroyed);
    // A tick of zero seconds is enough, since freeing depends on the frame ending and not on time
    // passing.
    World->Tick(0.f);
    EXPECT_EQ(Child.Get(), nullptr);
}

TEST_F(WorldDestroyTest, AnActorAttachedToADestroyedParentStaysWhereItIs)
{
    auto* Parent = Spawn<AWorldDestroyProbe>(FTransform(FVector(10.f, 0.f, 0.f)));
    auto* Rider = Spawn<AWorldDestroyProbe>(FTransform(FVector(20.f, 0.f, 0.f)));
    // KeepWorld leaves the rider at 20, which is 10 ahead of its parent. Moving the parent to 110
    // carries it to 120, and that is where it must remain once the parent is gone, neither back at
    // 20 nor at its relative offset of 10.
    Rider->K2_AttachToActor(Parent, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
        EAttachmentRule::KeepWorld, false);
    Parent->SetActorLocation(FVector(110.f, 0.f, 0.f));
    Parent->K2_DestroyActor();
    World->Tick(0.f);
    EXPECT_TRUE(IsValid(Rider));
    EXPECT_EQ(Rider->GetAttachParentActor(), nullptr);
    EXPECT_TRUE(Rider->K2_GetActorLocation().Equals(FVector(120.f, 0.f, 0.f)));
}
} // namespace
