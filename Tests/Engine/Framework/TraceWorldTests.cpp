// Traces in a world: the script library's LineTraceSingle with its ignore lists, the rings'
// spline-mesh pipes on their own channel, and the player's cursor trace through the camera.
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/World/Pawn.h"
#include "Engine/World/PlayerController.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/CameraComponent.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SplineMeshComponent.h"
#include "Engine/World/SpringArmComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Tests/Engine/World/WorldTestFixture.h"

namespace
{
// Fills in the collision shape alone. The callers here give a box or plane its half extents and
// zero radius, and a tube its radius and length with zero extents.
UStaticMesh* MakeMesh(EMeshCollisionKind Kind, FVector HalfExtent, float Radius, float Length = 0.f)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr);
    Mesh->Collision.Kind = Kind;
    Mesh->Collision.HalfExtent = HalfExtent;
    Mesh->Collision.Radius = Radius;
    Mesh->Collision.Length = Length;
    return Mesh;
}

// The order matters: ignoring all channels must come before blocking the chosen one, or it would
// wipe out that response.
void MakeCustom(UPrimitiveComponent* Primitive, const char* BlockedChannel)
{
    Primitive->SetCollisionProfileName("Custom");
    Primitive->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Primitive->SetCollisionResponseToAllChannels(ECR_Ignore);
    Primitive->SetCollisionResponseToChannel(GetCollisionChannelByName(BlockedChannel), ECR_Block);
}
} // namespace

// A body on the board: a blocking box mesh under a scene root.
class ATraceBlock : public AActor
{
    DECLARE_CLASS(ATraceBlock, AActor)
    TObjectPtr<UStaticMeshComponent> Mesh;
    // The mesh component starts without a mesh asset; BlockAt supplies one before spawning is
    // finished.
    ATraceBlock()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
        Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
        Mesh->SetupAttachment(RootComponent.Get());
    }
};

// A ring: a root and pipes added at run time along a circle of radius 400.
class ATraceRing : public AActor
{
    DECLARE_CLASS(ATraceRing, AActor)
    ATraceRing() { RootComponent = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot"); }
};

// The sun: a floor plane blocking "Floor", and the camera on its arm.
class ATraceSun : public APawn
{
    DECLARE_CLASS(ATraceSun, APawn)
    TObjectPtr<UStaticMeshComponent> Plane;
    TObjectPtr<USpringArmComponent> SpringArm;
    TObjectPtr<UCameraComponent> Camera;
    ATraceSun()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("Scene");
        Plane = CreateDefaultSubobject<UStaticMeshComponent>("Plane");
        Plane->SetupAttachment(RootComponent.Get());
        // With the 50 unit half extents set in the cursor test, this stretches the floor to 50,000
        // units on each side of the centre, well beyond the points aimed at.
        Plane->RelativeScale3D = FVector(1000.f);
        SpringArm = CreateDefaultSubobject<USpringArmComponent>("SpringArm");
        SpringArm->SetupAttachment(RootComponent.Get());
        // Pitched down by 70 degrees on an arm of 3500, the camera sits about 3289 above the root
        // (3500 x sin 70) and 1197 behind it (3500 x cos 70).
        SpringArm->RelativeRotation = FRotator(-70.f, 0.f, 0.f);
        SpringArm->TargetArmLength = 3500.f;
        Camera = CreateDefaultSubobject<UCameraComponent>("Camera");
        Camera->SetupAttachment(SpringArm.Get());
    }
};

BEGIN_GAME_CLASS(ATraceBlock, "/Game/Tests/TraceBlock", "Engine", CLASS_Config)
END_CLASS()
BEGIN_GAME_CLASS(ATraceRing, "/Game/Tests/TraceRing", "Engine", CLASS_Config)
END_CLASS()
BEGIN_GAME_CLASS(ATraceSun, "/Game/Tests/TraceSun", "Game", CLASS_Config)
END_CLASS()

class TraceWorldTest : public FWorldTest
{
protected:
    // One mesh shared by the blocks of a test. A half extent of 50 makes a cube 100 units wide.
    UStaticMesh* Cube = MakeMesh(EMeshCollisionKind::Box, FVector(50.f), 0.f);

    // Spawning is split in two so that the mesh is in place before the actor is finished. Both
    // calls get the same transform.
    ATraceBlock* BlockAt(const FVector& Location)
    {
        auto* Block = Cast<ATraceBlock>(World->SpawnActorDeferred(ATraceBlock::StaticClass(), FTransform(Location)));
        Block->Mesh->SetStaticMesh(Cube);
        return Cast<ATraceBlock>(World->FinishSpawningActor(Block, FTransform(Location)));
    }
};

TEST_F(TraceWorldTest, LineTraceSingleReturnsTheNearestBlockingActorAndHonoursIgnores)
{
    ATraceBlock* Tracer = BlockAt(FVector(0, 0, 0));
    ATraceBlock* Near = BlockAt(FVector(400, 0, 0));
    ATraceBlock* Far = BlockAt(FVector(800, 0, 0));
    // The trace starts inside the tracer's own cube and runs through the other two, so
    // self-ignoring decides whether it gets any further.
    const FVector Start(0, 0, 0), End(10000, 0, 0);

    struct FCase
    {
        const char* What;
        TArray<AActor*> Ignore;
        bool bIgnoreSelf;
        // Null stands for a trace that should hit nothing; the expected return value is derived
        // from it.
        AActor* Expected;
    };
    const FCase Cases[] = {
        {"self blocks when not ignored", {}, false, Tracer},
        {"ignore self: the nearest other", {}, true, Near},
        {"ignored actors pass", {Near}, true, Far},
        {"the tracer in the list works as self", {Tracer, Near}, false, Far},
        {"nothing left", {Near, Far}, true, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        FHitResult Hit;
        const bool bHit = UKismetSystemLibrary::LineTraceSingle(
            Tracer, Start, End, TraceTypeQuery1, false, Case.Ignore, EDrawDebugTrace::None, Hit, Case.bIgnoreSelf);
        EXPECT_EQ(bHit, Case.Expected != nullptr) << Case.What;
        EXPECT_EQ(Hit.GetActor(), Case.Expected) << Case.What;
        if (Case.Expected == Near)
        {
            EXPECT_EQ(Hit.GetComponent(), Near->Mesh.Get());
            // The near cube is centred at 400 and reaches 50 towards the start, so its face is at
            // 350.
            EXPECT_NEAR(Hit.Location.X, 350.f, 1e-2f);
        }
        if (!Case.Expected)
        {
            EXPECT_EQ(Hit.Location, FVector::ZeroVector) << "a miss is the empty result";
        }
    }

    // The same trace found Near in the second case above, so a hit on Far can only come from its
    // removal.
    Near->K2_DestroyActor();
    FHitResult Hit;
    UKismetSystemLibrary::LineTraceSingle(Tracer, Start, End, TraceTypeQuery1, false, {}, EDrawDebugTrace::None, Hit, true);
    EXPECT_EQ(Hit.GetActor(), Far) << "a destroyed actor is no longer hit";
}

TEST_F(TraceWorldTest, RingPipesAreHitOnlyByTheirOwnChannel)
{
    UStaticMesh* Pipe = MakeMesh(EMeshCollisionKind::Tube, FVector(), 5.f, 100.f);
    auto* Ring = Cast<ATraceRing>(World->SpawnActor(ATraceRing::StaticClass()));
    // Four pipes round a circle of radius 400, scaled up 8 times like the game's collision pipes.
    const FVector Points[] = {FVector(400, 0, 0), FVector(0, 400, 0), FVector(-400, 0, 0), FVector(0, -400, 0)};
    // Each tangent is at right angles to its point's radius and points counter-clockwise.
    // Neighbouring segments share a point and tangent, so the pipes join smoothly.
    const FVector Tangents[] = {FVector(0, 400, 0), FVector(-400, 0, 0), FVector(0, -400, 0), FVector(400, 0, 0)};
    for (int32 I = 0; I < 4; ++I)
    {
        // The ring is the outer object of the component, and hits on the pipe are expected to
        // report it as their actor.
        auto* Segment = NewObject<USplineMeshComponent>(Ring);
        Segment->SetupAttachment(Ring->GetRootComponent());
        Segment->SetStaticMesh(Pipe);
        Segment->SetStartScale(FVector2D(8.f, 8.f));
        Segment->SetEndScale(FVector2D(8.f, 8.f));
        MakeCustom(Segment, "OrbitCollision");
        // The remainder closes the loop: for the last segment, I = 3, the end is point 0 again.
        Segment->SetStartAndEnd(Points[I], Tangents[I], Points[(I + 1) % 4], Tangents[(I + 1) % 4]);
        // Registered last, after mesh, scale, collision and curve are set, so the pipe enters the
        // world in its finished form.
        Segment->RegisterComponent();
        EXPECT_EQ(Segment->GetCollisionProfileName(), CollisionProfileCustom);
    }
    // Sits on the same vertical line below the pipe, its top at -450, to catch a trace that passes
    // through the ring.
    ATraceBlock* Under = BlockAt(FVector(0, 400, -500));

    const FVector Start(0, 400, 3000), End(0, 400, -3000);
    FHitResult Hit;
    // The ring is also the context object of the trace, so bIgnoreSelf has to be false or its own
    // pipes would be skipped.
    ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Ring, Start, End, TraceTypeQuery4, true, {}, EDrawDebugTrace::None, Hit, false));
    EXPECT_EQ(Hit.GetActor(), Ring);
    // The pipe's centre line is at height 0 and its radius is 5 x 8 = 40, so a trace from above
    // meets it at about 40.
    EXPECT_NEAR(Hit.Location.Z, 40.f, 0.5f) << "the tube's radius is its mesh radius times the scale";
    ASSERT_TRUE(UKismetSystemLibrary::LineTraceSingle(Ring, Start, End, TraceTypeQuery1, true, {}, EDrawDebugTrace::None, Hit, false));
    EXPECT_EQ(Hit.GetActor(), Under) << "Visibility passes the pipes";

    // Halfway along a segment the tube follows the curve, not the chord: the Hermite midpoint of
    // the first quarter is (250, 250), the chord's (200, 200), further away than the tube's radius.
    const FVector CurveMid(250, 250, 0), ChordMid(200, 200, 0);
    EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Ring, CurveMid + FVector(0, 0, 1000), CurveMid - FVector(0, 0, 1000),
        TraceTypeQuery4, true, {}, EDrawDebugTrace::None, Hit, false));
    EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingle(Ring, ChordMid + FVector(0, 0, 1000), ChordMid - FVector(0, 0, 1000),
        TraceTypeQuery4, true, {}, EDrawDebugTrace::None, Hit, false));

    // Turning the ring turns its pipes.
    Ring->SetActorRotation(FRotator(0, 45, 0));
    // The traced line ran through a joint at distance 400 from the centre. After 45 degrees the
    // middle of a segment is there instead, at about 353.6, which leaves a gap of 46.4 to the
    // tube's centre line, more than its radius of 40. The block below does not stop this channel
    // either.
    EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingle(Ring, Start, End, TraceTypeQuery4, true, {}, EDrawDebugTrace::None, Hit, false))
        << "the pipe that was there has turned away";
}

TEST_F(TraceWorldTest, CursorTraceFindsTheFloorWhereTheCursorPoints)
{
    World->InitGame(nullptr);
    auto* Sun = Cast<ATraceSun>(World->SpawnActorDeferred(ATraceSun::StaticClass(), FTransform::Identity));
    // Mesh and collision are set between the deferred spawn and its finish, so the floor is ready
    // when the actor enters the world.
    Sun->Plane->SetStaticMesh(MakeMesh(EMeshCollisionKind::Plane, FVector(50, 50, 0), 0.f));
    MakeCustom(Sun->Plane, "Floor");
    World->FinishSpawningActor(Sun, FTransform::Identity);
    APlayerController* Controller = World->GetFirstPlayerController();
    ASSERT_NE(Controller, nullptr);
    // The controller takes its view from the pawn it possesses, so this has to come before the
    // camera view is read.
    Controller->Possess(Sun);
    World->ViewportState.ViewportSize = FVector2D(1280, 720);

    FHitResult Hit;
    EXPECT_FALSE(Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery3, true, Hit)) << "no cursor yet";
    EXPECT_EQ(Hit.Location, FVector::ZeroVector);

    FMinimalViewInfo View;
    ASSERT_TRUE(Controller->GetCameraView(View));
    // Built from the controller's own view and the same viewport size. Projecting with other
    // values would place the cursor on a different ray from the one traced.
    const FSceneView SceneView(View, World->ViewportState.ViewportSize);
    World->ViewportState.bHasCursor = true;
    for (const FVector& Target : {FVector(0, 0, 0), FVector(400, 0, 0), FVector(-200, 600, 0), FVector(1000, -1000, 0)})
    {
        // Writes the target's screen position straight into the cursor, which the trace below then
        // turns back into a ray through the camera.
        ASSERT_TRUE(SceneView.ProjectWorldToScreen(Target, World->ViewportState.CursorPosition));
        ASSERT_TRUE(Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery3, true, Hit));
        EXPECT_EQ(Hit.GetActor(), Sun);
        EXPECT_NEAR(FVector::Dist(Hit.Location, Target), 0.f, 1.f) << "the cursor placed on a world point traces back to it";
    }
    // The cursor still rests on the last target, which was just hit through the floor's channel,
    // so the miss is due to the channel and not the position.
    EXPECT_FALSE(Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery4, true, Hit)) << "the floor does not block clicks";

    World->ViewportState.CursorPosition = FVector2D(-5, 100);
    EXPECT_FALSE(Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery3, true, Hit)) << "outside the viewport";
    // Hit held a floor position after the loop, so a zero location shows that a failed trace
    // clears the result instead of leaving the old one.
    EXPECT_EQ(Hit.Location, FVector::ZeroVector);
}
