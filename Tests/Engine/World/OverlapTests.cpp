// Begin-overlap events in a world: once per actor pair, again after separating, never for pairs
// that ignore each other, for attached components moved by their parent, and safe when a handler
// destroys or moves the actors involved.
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/SphereComponent.h"
#include "Tests/Engine/World/WorldTestFixture.h"

#include <functional>

class AOverlapProbe : public AActor
{
    DECLARE_CLASS(AOverlapProbe, AActor)

    TObjectPtr<USphereComponent> Sphere;
    TArray<TObjectPtr<AActor>> Touched;                 // every begin overlap, in order
    std::function<void(AOverlapProbe*, AActor*)> OnTouch; // what the handler does besides recording

    AOverlapProbe()
    {
        Sphere = CreateDefaultSubobject<USphereComponent>("Sphere");
        Sphere->SphereRadius = 50.f;
        RootComponent = Sphere;
    }

    void ReceiveActorBeginOverlap(AActor* OtherActor) override
    {
        Touched.Add(OtherActor);
        if (OnTouch)
            OnTouch(this, OtherActor);
    }
};

// A probe with a second sphere on an arm, so two of its components can touch the same actor.
class AOverlapTwoSpheres : public AOverlapProbe
{
    DECLARE_CLASS(AOverlapTwoSpheres, AOverlapProbe)

    TObjectPtr<USphereComponent> Second;

    AOverlapTwoSpheres()
    {
        Second = CreateDefaultSubobject<USphereComponent>("Second");
        Second->SphereRadius = 50.f;
        Second->SetupAttachment(Sphere.Get());
        Second->RelativeLocation = FVector(60.f, 0.f, 0.f);
    }
};

BEGIN_GAME_CLASS(AOverlapProbe, "/Game/Tests/OverlapProbe", "Engine", CLASS_Config)
END_CLASS()
BEGIN_GAME_CLASS(AOverlapTwoSpheres, "/Game/Tests/OverlapTwoSpheres", "Engine", CLASS_Config)
END_CLASS()

class OverlapTest : public FWorldTest
{
protected:
    void SetUp() override { World->BeginPlay(); }

    AOverlapProbe* ProbeAt(const FVector& Location, UClass* Class = AOverlapProbe::StaticClass())
    {
        return Cast<AOverlapProbe>(World->SpawnActor(Class, FTransform(Location)));
    }
    static int32 Count(const AOverlapProbe* Probe, const AActor* Other)
    {
        int32 N = 0;
        for (const TObjectPtr<AActor>& Actor : Probe->Touched)
            N += Actor.Get() == Other ? 1 : 0;
        return N;
    }
};

TEST_F(OverlapTest, BeginsOncePerPairAndAgainAfterSeparating)
{
    AOverlapProbe* A = ProbeAt(FVector(0, 0, 0));
    AOverlapProbe* B = ProbeAt(FVector(500, 0, 0));
    EXPECT_TRUE(A->Touched.IsEmpty());

    B->SetActorLocation(FVector(90, 0, 0));
    EXPECT_EQ(Count(A, B), 1) << "both actors hear the begin";
    EXPECT_EQ(Count(B, A), 1);
    B->SetActorLocation(FVector(60, 0, 0));
    EXPECT_EQ(Count(A, B), 1) << "moving while touching begins nothing new";
    EXPECT_TRUE(World->GetPhysicsScene()->AreActorsOverlapping(A, B));

    B->SetActorLocation(FVector(500, 0, 0));
    EXPECT_FALSE(World->GetPhysicsScene()->AreActorsOverlapping(A, B));
    A->SetActorLocation(FVector(450, 0, 0));
    EXPECT_EQ(Count(A, B), 2) << "a new touch after separating begins again, whoever moved";
    EXPECT_EQ(Count(B, A), 2);
}

TEST_F(OverlapTest, TwoTouchingComponentsOfOneActorBeginOnce)
{
    AOverlapProbe* Pair = ProbeAt(FVector(0, 0, 0), AOverlapTwoSpheres::StaticClass());
    AOverlapProbe* Other = ProbeAt(FVector(1000, 0, 0));
    Other->SetActorLocation(FVector(30, 80, 0)); // within reach of both spheres
    EXPECT_EQ(Count(Pair, Other), 1);
    EXPECT_EQ(Count(Other, Pair), 1);
    EXPECT_TRUE(Pair->Touched.Num() == 1) << "an actor's own two spheres touching each other is no event";

    Other->SetActorLocation(FVector(100, 60, 0)); // leaves the first sphere, still in the second
    Other->SetActorLocation(FVector(30, 80, 0));
    EXPECT_EQ(Count(Other, Pair), 1) << "the actor pair never stopped touching";
}

TEST_F(OverlapTest, PairsThatIgnoreEachOtherRaiseNothing)
{
    AOverlapProbe* A = ProbeAt(FVector(0, 0, 0));
    AOverlapProbe* Quiet = ProbeAt(FVector(500, 0, 0));
    Quiet->Sphere->SetGenerateOverlapEvents(false);
    AOverlapProbe* Ignoring = ProbeAt(FVector(-500, 0, 0));
    Ignoring->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore);

    Quiet->SetActorLocation(FVector(10, 0, 0));
    Ignoring->SetActorLocation(FVector(-10, 0, 0));
    EXPECT_TRUE(A->Touched.IsEmpty());
    EXPECT_TRUE(Quiet->Touched.IsEmpty());
    EXPECT_TRUE(Ignoring->Touched.IsEmpty());
}

TEST_F(OverlapTest, SpawnedTouchingBeginsAfterBeginPlayAndParentMovesCarryChildren)
{
    AOverlapProbe* A = ProbeAt(FVector(0, 0, 0));
    AOverlapProbe* B = ProbeAt(FVector(40, 0, 0));
    EXPECT_EQ(Count(A, B), 1) << "the update after begin play finds what the spawn stands in";
    EXPECT_EQ(Count(B, A), 1);

    AOverlapProbe* Parent = ProbeAt(FVector(0, 3000, 0));
    AOverlapProbe* Child = ProbeAt(FVector(0, 3200, 0));
    Child->K2_AttachToActor(Parent, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, false);
    Parent->SetActorLocation(FVector(0, -200, 0)); // the child, 200 further on, lands on A
    EXPECT_EQ(Count(A, Child), 1) << "an attached child's move updates its overlaps";
}

TEST_F(OverlapTest, HandlersMayDestroyEitherActor)
{
    AOverlapProbe* Victim = ProbeAt(FVector(0, 0, 0));
    AOverlapProbe* Bystander = ProbeAt(FVector(2000, 0, 0));
    AOverlapProbe* Destroyer = ProbeAt(FVector(1000, 0, 0));
    Destroyer->OnTouch = [](AOverlapProbe*, AActor* Other) { Other->K2_DestroyActor(); };
    Victim->OnTouch = [](AOverlapProbe* Self, AActor*) { Self->K2_DestroyActor(); };

    Destroyer->SetActorLocation(FVector(10, 0, 0));
    EXPECT_FALSE(IsValid(Victim));
    EXPECT_LE(Victim->Touched.Num(), 1);

    // The destroyer touches the bystander and destroys it, then lands on nothing left.
    Bystander->OnTouch = [](AOverlapProbe* Self, AActor*) { Self->K2_DestroyActor(); };
    Destroyer->SetActorLocation(FVector(2010, 0, 0));
    EXPECT_FALSE(IsValid(Bystander));
    EXPECT_TRUE(IsValid(Destroyer));
    World->Tick(0.016f); // frees them; nothing in the scene may point at them afterwards
    Destroyer->SetActorLocation(FVector(0, 0, 0));
    Destroyer->SetActorLocation(FVector(2000, 0, 0));
    EXPECT_EQ(Destroyer->Touched.Num(), 2);
}

TEST_F(OverlapTest, HandlerThatMovesAwayLeavesNoStaleBegin)
{
    AOverlapProbe* A = ProbeAt(FVector(0, 0, 0));
    AOverlapProbe* B = ProbeAt(FVector(1000, 0, 0));
    // The mover hears first and flees at once: by the time A would hear the begin, the pair has
    // already ended, so A hears nothing rather than a begin it could never see end.
    B->OnTouch = [](AOverlapProbe* Self, AActor*) { Self->SetActorLocation(FVector(0, 5000, 0)); };
    B->SetActorLocation(FVector(20, 0, 0));
    EXPECT_EQ(Count(B, A), 1);
    EXPECT_EQ(Count(A, B), 0);
    EXPECT_FALSE(World->GetPhysicsScene()->AreActorsOverlapping(A, B));

    B->OnTouch = nullptr;
    B->SetActorLocation(FVector(20, 40, 0));
    EXPECT_EQ(Count(B, A), 2);
    EXPECT_EQ(Count(A, B), 1);
}

TEST_F(OverlapTest, AMoveInsideItsGridCellsGivesTheOrderAndOverlapsOfAFullRelink)
{
    // B, C and D stand in one grid cell, touching where A will land. A mover goes to the end of
    // its cells' lists, and A hears them in the order it finds them there, whether the mover
    // stayed in its cells or left them and came back.
    struct FMove
    {
        int32 Who; // 0 B, 1 C, 2 D
        FVector To;
    };
    struct FCase
    {
        const char* Name;
        std::vector<FMove> Moves;
        std::vector<int32> Heard;
    };
    const FVector Start[] = {{100, 128, 0}, {128, 100, 0}, {150, 150, 0}};
    const FCase Cases[] = {
        {"no move", {}, {0, 1, 2}},
        {"C inside its cells", {{1, {128, 101, 0}}}, {0, 2, 1}},
        {"C out and back", {{1, {600, 100, 0}}, {1, {128, 100, 0}}}, {0, 2, 1}},
        {"B then C inside", {{0, {101, 128, 0}}, {1, {128, 101, 0}}}, {2, 0, 1}},
        {"B out and back, then C inside", {{0, {600, 1000, 0}}, {0, {100, 128, 0}}, {1, {128, 101, 0}}}, {2, 0, 1}},
    };
    for (const FCase& Case : Cases)
    {
        AOverlapProbe* A = ProbeAt(FVector(1000, 128, 0));
        AOverlapProbe* Others[3];
        for (int32 I = 0; I < 3; ++I)
            Others[I] = ProbeAt(Start[I]);
        for (const FMove& Move : Case.Moves)
            Others[Move.Who]->SetActorLocation(Move.To);
        A->SetActorLocation(FVector(128, 128, 0));
        std::vector<int32> Heard;
        for (const TObjectPtr<AActor>& Actor : A->Touched)
            for (int32 I = 0; I < 3; ++I)
                if (Actor.Get() == Others[I])
                    Heard.push_back(I);
        EXPECT_EQ(Heard, Case.Heard) << Case.Name;
        A->K2_DestroyActor();
        for (AOverlapProbe* Other : Others)
            Other->K2_DestroyActor();
        World->Tick(0.016f);
    }
}

TEST_F(OverlapTest, AMoveInsideItsGridCellsStartsAndEndsOverlapsWhereTheShapeNowIs)
{
    AOverlapProbe* A = ProbeAt(FVector(70, 128, 0));
    AOverlapProbe* B = ProbeAt(FVector(200, 128, 0)); // both in the grid cell from 0 to 256
    FPhysicsScene* Scene = World->GetPhysicsScene();
    EXPECT_FALSE(Scene->AreActorsOverlapping(A, B));
    B->SetActorLocation(FVector(150, 128, 0));
    EXPECT_TRUE(Scene->AreActorsOverlapping(A, B));
    EXPECT_EQ(Count(A, B), 1);
    B->SetActorLocation(FVector(205, 128, 0));
    EXPECT_FALSE(Scene->AreActorsOverlapping(A, B));
    B->SetActorLocation(FVector(160, 128, 0));
    EXPECT_EQ(Count(A, B), 2) << "and begins again when it comes back";
}
