/*
 * Checks when spawned actors begin play and how actors, the game mode and the controller are
 * found. A deferred spawn has two halves: Begin creates the actor, the caller sets its properties,
 * and Finish lets it begin play if the world has begun. Actors spawned before the world begins
 * play wait for it instead. The probe copies its radius at begin play and logs the event, which
 * shows both what it saw and in which order things ran.
 */
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/Object/CoreStructs.h"
#include "Tests/Engine/World/WorldTestFixture.h"

class AWorldSpawnProbe : public AActor
{
    DECLARE_CLASS(AWorldSpawnProbe, AActor)

    float Radius = 0.f;
    // Starts at -1, which differs from the default radius, so a begin play that never ran cannot
    // pass for one that saw 0.
    float RadiusAtBeginPlay = -1.f;
    int32 BeginPlayCount = 0;
    bool bInnerHadBegunWhenSpawnReturned = false;
    bool bSpawnInner = false;

    AWorldSpawnProbe() { RootComponent = CreateDefaultSubobject<USceneComponent>("Root"); }

    void ReceiveBeginPlay() override
    {
        ++BeginPlayCount;
        // A copy, so later writes to Radius do not change what begin play is known to have seen.
        RadiusAtBeginPlay = Radius;
        EventLog().push_back("begin " + GetName());
        // The inner probe keeps the default false and returns here, which stops the nesting after
        // one level.
        if (!bSpawnInner)
            return;
        // Deferred so that the radius of 7 is in place before the inner probe begins play; a plain
        // spawn would begin play first.
        AActor* Inner = UGameplayStatics::BeginDeferredActorSpawnFromClass(
            this, StaticClass(), FTransform::Identity, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
        UKismetSystemLibrary::SetFloatPropertyByName(Inner, "Radius", 7.f);
        UGameplayStatics::FinishSpawningActor(Inner, FTransform::Identity);
        // Read straight after the finish, while the outer begin play is still running, to tell an
        // immediate begin from one queued for later.
        bInnerHadBegunWhenSpawnReturned = Inner->HasActorBegunPlay();
        EventLog().push_back("inner returned");
    }
};

// Adds nothing of its own; it exists so that class searches have a subclass to include or filter
// by.
class AWorldSpawnProbeChild : public AWorldSpawnProbe
{
    DECLARE_CLASS(AWorldSpawnProbeChild, AWorldSpawnProbe)
};

class AWorldTestGameMode : public AGameModeBase
{
    DECLARE_CLASS(AWorldTestGameMode, AGameModeBase)
    void ReceiveBeginPlay() override { EventLog().push_back("begin game mode"); }
};

BEGIN_GAME_CLASS(AWorldSpawnProbe, "/Game/Tests/WorldSpawnProbe", "Engine", CLASS_Config)
    UPROP(Radius, CPF_GroupSpawnParameter)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
END_CLASS()

BEGIN_GAME_CLASS(AWorldSpawnProbeChild, "/Game/Tests/WorldSpawnProbeChild", "Engine", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(AWorldTestGameMode, "/Game/Tests/WorldTestGameMode", "Game", CLASS_Config | CLASS_Transient)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
END_CLASS()

namespace
{
class WorldSpawnTest : public FWorldTest
{
protected:
    // World->BeginPlay is left to each test, because several need actors that were spawned before
    // it.
    void SetUp() override
    {
        EventLog().clear();
        World->InitGame(AWorldTestGameMode::StaticClass());
    }
};

TEST_F(WorldSpawnTest, ADeferredSpawnSeesPropertiesSetBeforeItFinishesAndNothingWrittenAfter)
{
    World->BeginPlay();
    const FTransform Where(FRotator(0.f, 90.f, 0.f), FVector(10.f, 20.f, 30.f));
    AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(
        World, AWorldSpawnProbe::StaticClass(), Where, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
    ASSERT_NE(Actor, nullptr);
    auto* Probe = Cast<AWorldSpawnProbe>(Actor);
    EXPECT_EQ(Probe->BeginPlayCount, 0) << "begin play waits for the finish";

    UKismetSystemLibrary::SetFloatPropertyByName(Probe, "Radius", 200.f);
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Probe, Where), Probe);
    // Written after begin play has run, so the copied value must remain 200.
    Probe->Radius = 300.f;

    EXPECT_EQ(Probe->BeginPlayCount, 1);
    EXPECT_EQ(Probe->RadiusAtBeginPlay, 200.f);
    EXPECT_TRUE(Probe->K2_GetActorLocation().Equals(FVector(10.f, 20.f, 30.f)));
}

TEST_F(WorldSpawnTest, ASpawnDuringBeginPlayBeginsPlayBeforeTheSpawnCallReturns)
{
    World->BeginPlay();
    // Drops the game mode's entry from the line above, so that the expected list holds just the
    // spawns.
    EventLog().clear();
    // Deferred because bSpawnInner must be set before begin play reads it.
    auto* Outer = Cast<AWorldSpawnProbe>(World->SpawnActorDeferred(AWorldSpawnProbe::StaticClass(), FTransform::Identity));
    Outer->bSpawnInner = true;
    World->FinishSpawningActor(Outer, FTransform::Identity);

    EXPECT_TRUE(Outer->bInnerHadBegunWhenSpawnReturned);
    // The inner name is spelled out since the test has no pointer to that actor. Its entry stands
    // before "inner returned", so it began inside the spawn call.
    const std::vector<std::string> Expected{"begin " + Outer->GetName(), "begin AWorldSpawnProbe_C_1", "inner returned"};
    EXPECT_EQ(EventLog(), Expected);
    TArray<AActor*> Probes;
    UGameplayStatics::GetAllActorsOfClass(World, AWorldSpawnProbe::StaticClass(), Probes);
    ASSERT_EQ(Probes.Num(), 2);
    // Results come in registration order, so the outer probe is at 0 and the inner one at 1.
    EXPECT_EQ(Cast<AWorldSpawnProbe>(Probes[1])->RadiusAtBeginPlay, 7.f);
}

TEST_F(WorldSpawnTest, PlacedActorsBeginPlayInOrderWhenTheWorldDoesAndTheGameModeLast)
{
    auto* First = Spawn<AWorldSpawnProbe>();
    auto* Second = Spawn<AWorldSpawnProbeChild>();
    EXPECT_EQ(First->BeginPlayCount, 0) << "a map's actors wait for the world";
    World->BeginPlay();
    const std::vector<std::string> Expected{"begin " + First->GetName(), "begin " + Second->GetName(), "begin game mode"};
    EXPECT_EQ(EventLog(), Expected);
    // Beginning play again must not repeat the event for actors that already had it.
    World->BeginPlay();
    EXPECT_EQ(First->BeginPlayCount, 1);
}

TEST_F(WorldSpawnTest, SpawningANullOrNonActorClassGivesNull)
{
    // The cast gives the braced list a single element type, which a bare nullptr would prevent.
    // The other two are real classes that are not actors.
    for (UClass* Class : {static_cast<UClass*>(nullptr), UObject::StaticClass(), UActorComponent::StaticClass()})
        EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(
                      World, Class, FTransform::Identity, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr),
            nullptr);
    // Null passes through, so a caller may hand on the result of a failed Begin unchecked.
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, FTransform::Identity), nullptr);
}

TEST_F(WorldSpawnTest, GetAllActorsOfClassFindsLiveActorsOfTheClassAndSubclassesInRegistrationOrder)
{
    auto* A = Spawn<AWorldSpawnProbe>();
    auto* B = Spawn<AWorldSpawnProbeChild>();
    auto* C = Spawn<AWorldSpawnProbe>();
    auto* Gone = Spawn<AWorldSpawnProbe>();
    Gone->K2_DestroyActor();

    // Filled beforehand with the pending actor, so the comparison fails if the array is not
    // emptied or if pending actors are listed.
    TArray<AActor*> Found{Gone, Gone};
    UGameplayStatics::GetAllActorsOfClass(World, AWorldSpawnProbe::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{A, B, C})) << "pending actors are left out and the array is emptied first";

    UGameplayStatics::GetAllActorsOfClass(World, AWorldSpawnProbeChild::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{B}));
    // Found still holds B here, so a null class has to clear the array and not merely return
    // early.
    UGameplayStatics::GetAllActorsOfClass(World, nullptr, Found);
    EXPECT_TRUE(Found.IsEmpty());
}

TEST_F(WorldSpawnTest, TheGameModeAndPlayerControllerAreFoundThroughAnyWorldContext)
{
    auto* Actor = Spawn<AWorldSpawnProbe>();
    EXPECT_NE(Cast<AWorldTestGameMode>(UGameplayStatics::GetGameMode(Actor)), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Actor, 0), World->GetFirstPlayerController());
    EXPECT_NE(UGameplayStatics::GetPlayerController(Actor, 0), nullptr);
    // There is one player, so index 1 is past the end and gives null.
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Actor, 1), nullptr);
    EXPECT_EQ(UGameplayStatics::GetGameMode(nullptr), nullptr);
}
} // namespace
