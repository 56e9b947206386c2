/*
 * Checks how scene components attach, move, show themselves and collide. The actor classes at the
 * top build small component trees in their constructors, and one class also registers a component
 * template for AddComponent to copy. Each test spawns such actors into a world that has already
 * begun play, changes a parent or a setting, and reads the result from the child, the player's
 * view or the physics scene. Most expected positions come from composing the parent's transform
 * with the child's relative one.
 */
#include "Engine/World/PlayerController.h"
#include "Engine/Physics/CollisionShape.h"
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/CameraComponent.h"
#include "Engine/World/ChildActorComponent.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SpringArmComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Tests/Engine/World/WorldTestFixture.h"

// The smallest actor that can be placed and attached: a bare root component gives it a transform.
class AWorldComponentProbe : public AActor
{
    DECLARE_CLASS(AWorldComponentProbe, AActor)

    AWorldComponentProbe() { RootComponent = CreateDefaultSubobject<USceneComponent>("Root"); }
};

// Used as the child actor of the camera pawn. Its Eye sits one level below the root, so a
// visibility change has to travel through the holder, the child actor and its root to reach it.
class AWorldFace : public AActor
{
    DECLARE_CLASS(AWorldFace, AActor)

    TObjectPtr<USceneComponent> Root;
    TObjectPtr<UStaticMeshComponent> Eye;

    AWorldFace()
    {
        Root = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
        // Root and RootComponent refer to the same component: the first is the registered
        // property, the second is what the actor uses as its transform.
        RootComponent = Root;
        Eye = CreateDefaultSubobject<UStaticMeshComponent>("Eye");
        Eye->SetupAttachment(Root.Get());
    }
};

// Serves two tests: the arm and camera give a view with a known position, and the two child actor
// holders differ only in their starting visibility.
class AWorldCameraPawn : public APawn
{
    DECLARE_CLASS(AWorldCameraPawn, APawn)

    TObjectPtr<USpringArmComponent> SpringArm;
    TObjectPtr<UCameraComponent> Camera;
    TObjectPtr<UChildActorComponent> Living;
    TObjectPtr<UChildActorComponent> Dead;

    AWorldCameraPawn()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("Scene");
        SpringArm = CreateDefaultSubobject<USpringArmComponent>("SpringArm");
        SpringArm->SetupAttachment(RootComponent.Get());
        // Pitch is negative, so the arm's forward direction points down and its far end, where the
        // camera hangs, lies above the pawn.
        SpringArm->RelativeRotation = FRotator(-70.f, 0.f, 0.f);
        SpringArm->TargetArmLength = 1000.f;
        Camera = CreateDefaultSubobject<UCameraComponent>("Camera");
        Camera->SetupAttachment(SpringArm.Get());
        Living = CreateDefaultSubobject<UChildActorComponent>("ChildActor");
        Living->SetupAttachment(RootComponent.Get());
        Living->ChildActorClass = AWorldFace::StaticClass();
        Dead = CreateDefaultSubobject<UChildActorComponent>("DeadSun");
        Dead->SetupAttachment(RootComponent.Get());
        Dead->ChildActorClass = AWorldFace::StaticClass();
        // Set in the constructor, before the child actor is made, so the child can take over the
        // hidden state from the start.
        Dead->bVisible = false;
    }
};

// A class whose initialisation registers a component template, as content classes do.
class AWorldRing : public AActor
{
    DECLARE_CLASS(AWorldRing, AActor)

    AWorldRing() { RootComponent = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot"); }
};

// A primitive kind the physics scene has never heard of: its shape is its own business.
class UWorldTileComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UWorldTileComponent, UPrimitiveComponent)

    UWorldTileComponent() { BodyInstance = FCollisionSettings::FromProfile("BlockAll", false); }

    // The box is built in world space around the current location and ignores the component's
    // rotation. The three numbers act as half sizes: a tile at x = 300 covers x 250 to 350 and z
    // -10 to 10.
    void GetCollisionGeometry(FCollisionGeometry& Out) const override
    {
        Out.Shapes.Add(FCollisionShape::MakeBox(GetComponentLocation(), FQuat::Identity, FVector(50.f, 50.f, 10.f)));
    }
};

class AWorldTile : public AActor
{
    DECLARE_CLASS(AWorldTile, AActor)

    AWorldTile() { RootComponent = CreateDefaultSubobject<UWorldTileComponent>("Tile"); }
};

BEGIN_GAME_CLASS(UWorldTileComponent, "/Game/Tests/WorldTileComponent", "Engine", CLASS_None)
END_CLASS()

BEGIN_GAME_CLASS(AWorldTile, "/Game/Tests/WorldTile", "Engine", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(AWorldComponentProbe, "/Game/Tests/WorldComponentProbe", "Engine", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(AWorldFace, "/Game/Tests/WorldFace", "Engine", CLASS_Config)
    UPROP(Root, CPF_GroupComponent)
    UPROP(Eye, CPF_GroupComponent)
END_CLASS()

BEGIN_GAME_CLASS(AWorldCameraPawn, "/Game/Tests/WorldCameraPawn", "Game", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(AWorldRing, "/Game/Tests/WorldRing", "Engine", CLASS_Config)
    UCLASS_INIT([](UClass* Class) {
        // Callers ask for NODE_AddPipe-1, without the _GEN_VARIABLE ending, so the template's name
        // has to keep this form to be found.
        auto* Pipe = NewObject<USphereComponent>(nullptr, USphereComponent::StaticClass(), "NODE_AddPipe-1_GEN_VARIABLE",
            RF_ArchetypeObject);
        // These values are chosen to be noticed: radius and visibility must turn up in the copy,
        // while the location must be replaced by the transform passed to AddComponent.
        Pipe->SphereRadius = 12.f;
        Pipe->bVisible = false;
        Pipe->RelativeLocation = FVector(1.f, 2.f, 3.f);
        Class->ClassOwnedObjects.push_back(Pipe);
        Class->ComponentTemplates.Add(Pipe);
    })
END_CLASS()

namespace
{
class WorldComponentTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        World->InitGame(nullptr);
        World->BeginPlay();
    }
};

// KeepRelative reads the child's (10, 0, 0) in the parent's frame: turned 90 degrees it becomes
// (0, 10, 0), which gives (100, 10, 0) in the world. KeepWorld leaves the child in place, and
// SnapToTarget drops its offset.
TEST_F(WorldComponentTest, AttachmentRulesDecideWhatIsKeptAndTheChildFollowsItsParent)
{
    struct FCase
    {
        EAttachmentRule Rule;
        FVector WorldAfterAttach; // child spawned at (10, 0, 0), parent at (100, 0, 0) turned 90 degrees
    };
    for (const FCase& Case : {FCase{EAttachmentRule::KeepWorld, FVector(10.f, 0.f, 0.f)},
             FCase{EAttachmentRule::KeepRelative, FVector(100.f, 10.f, 0.f)},
             FCase{EAttachmentRule::SnapToTarget, FVector(100.f, 0.f, 0.f)}})
    {
        auto* Parent = Spawn<AWorldComponentProbe>(FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f)));
        auto* Child = Spawn<AWorldComponentProbe>(FTransform(FVector(10.f, 0.f, 0.f)));
        EXPECT_TRUE(Child->K2_AttachToActor(Parent, NAME_None, Case.Rule, Case.Rule, Case.Rule, false));
        EXPECT_TRUE(Child->K2_GetActorLocation().Equals(Case.WorldAfterAttach, 1e-3f)) << int(Case.Rule);

        const FVector Before = Child->K2_GetActorLocation();
        Parent->SetActorLocation(FVector(100.f, 50.f, 0.f));
        EXPECT_TRUE(Child->K2_GetActorLocation().Equals(Before + FVector(0.f, 50.f, 0.f), 1e-3f)) << "follows a move";
        Parent->SetActorRotation(FRotator(0.f, 180.f, 0.f));
        // Taken from the parent's first position. Moving the parent shifted both actors alike, so
        // the offset between them is still the same when the parent turns.
        const FVector Offset = Before - FVector(100.f, 0.f, 0.f);
        // Going from 90 to 180 degrees adds a quarter turn. For KeepWorld the offset (-90, 0, 0)
        // becomes (0, -90, 0), so the child ends at (100, -40, 0).
        const FVector Turned = FVector(100.f, 50.f, 0.f) + FRotator(0.f, 90.f, 0.f).RotateVector(Offset);
        EXPECT_TRUE(Child->K2_GetActorLocation().Equals(Turned, 1e-3f)) << "turns with the parent";
    }
}

// Both refusals return false, but only the loop counts as an error; attaching to null is silent.
// After the refused loop, A must still have no parent.
TEST_F(WorldComponentTest, AttachingToNothingOrIntoALoopAttachesNothing)
{
    auto* A = Spawn<AWorldComponentProbe>();
    auto* B = Spawn<AWorldComponentProbe>();
    EXPECT_FALSE(A->K2_AttachToActor(nullptr, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
        EAttachmentRule::KeepWorld, false));
    EXPECT_TRUE(B->K2_AttachToActor(A, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
        EAttachmentRule::KeepWorld, false));
    EXPECT_FALSE(A->K2_AttachToActor(B, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
        EAttachmentRule::KeepWorld, false));
    EXPECT_EQ(ErrorCount(), 1) << "the loop is reported";
    EXPECT_EQ(A->GetAttachParentActor(), nullptr);
}

// The setters take world values, so the stored relative ones must cancel out the parent. With a
// parent scale of 2, a world scale of 0.5 is stored as 0.5 / 2 = 0.25.
TEST_F(WorldComponentTest, WorldRotationAndScaleSettersGiveThatWorldValueUnderAParent)
{
    auto* Parent = Spawn<AWorldComponentProbe>(FTransform(FRotator(0.f, 45.f, 0.f), FVector::ZeroVector, FVector(2.f)));
    auto* Child = Spawn<AWorldComponentProbe>();
    // Snapping all three parts first means the child starts with the parent's rotation and scale,
    // so the setters have something to undo.
    Child->K2_AttachToActor(Parent, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
        EAttachmentRule::SnapToTarget, false);
    FHitResult Unused;
    Child->GetRootComponent()->K2_SetWorldRotation(FRotator(10.f, 20.f, 30.f), false, Unused, false);
    Child->GetRootComponent()->SetWorldScale3D(FVector(0.5f));
    EXPECT_TRUE(Child->K2_GetActorRotation().Equals(FRotator(10.f, 20.f, 30.f), 1e-3f));
    EXPECT_TRUE(Child->GetActorScale3D().Equals(FVector(0.5f), 1e-5f));
    EXPECT_TRUE(Child->GetRootComponent()->RelativeScale3D.Equals(FVector(0.25f), 1e-5f));
}

TEST_F(WorldComponentTest, TheCameraHangsAtTheEndOfTheSpringArmAndGivesThePlayersView)
{
    auto* Pawn = Spawn<AWorldCameraPawn>(FTransform(FVector(0.f, 0.f, 50.f)));
    APlayerController* Controller = World->GetFirstPlayerController();
    // The view is taken from the possessed pawn's camera, so this has to come before
    // GetCameraView.
    Controller->Possess(Pawn);
    FMinimalViewInfo View;
    ASSERT_TRUE(Controller->GetCameraView(View));
    // Pitched down 70 degrees, the arm's end lies up and behind: -X of the arm's frame.
    const FVector Expected = FVector(0.f, 0.f, 50.f) - FRotator(-70.f, 0.f, 0.f).Vector() * 1000.f;
    EXPECT_TRUE(View.Location.Equals(Expected, 1e-2f));
    EXPECT_TRUE(View.Rotation.Equals(FRotator(-70.f, 0.f, 0.f), 1e-3f));
    EXPECT_EQ(View.FOV, 90.f);

    Pawn->SpringArm->TargetArmLength = 0.f;
    // No tick runs between the change and this call, so a position stored earlier would still show
    // the long arm. With length 0 the camera sits at the pawn's own location.
    Controller->GetCameraView(View);
    EXPECT_TRUE(View.Location.Equals(FVector(0.f, 0.f, 50.f), 1e-3f)) << "the arm is read when the view is asked";
}

// The holders start in opposite states and each is flipped, so propagation is seen both hiding and
// showing an eye.
TEST_F(WorldComponentTest, SetVisibilityWithPropagationReachesTheChildActorsComponents)
{
    auto* Pawn = Spawn<AWorldCameraPawn>();
    auto* LivingFace = Cast<AWorldFace>(Pawn->Living->GetChildActor());
    auto* DeadFace = Cast<AWorldFace>(Pawn->Dead->GetChildActor());
    // Both child actors must exist as soon as the pawn is spawned, and the lines below dereference
    // them.
    ASSERT_TRUE(LivingFace && DeadFace);
    EXPECT_TRUE(LivingFace->Eye->IsVisible());
    EXPECT_FALSE(DeadFace->Eye->IsVisible()) << "a hidden holder starts its child hidden";

    Pawn->Living->SetVisibility(!Pawn->Living->IsVisible(), true);
    Pawn->Dead->SetVisibility(!Pawn->Dead->IsVisible(), true);
    EXPECT_FALSE(LivingFace->Eye->IsVisible());
    EXPECT_TRUE(DeadFace->Eye->IsVisible());

    // The holder becomes visible again but the eye keeps the hidden state it received before. That
    // makes the two differ, which shows that the flag is stored on each component.
    Pawn->Living->SetVisibility(true, false);
    EXPECT_FALSE(LivingFace->Eye->IsVisible()) << "without propagation only the component changes";
}

// The copy keeps the template's settings but not its place: with the ring at z = 100 and the given
// offset of 5 along x it lands at (5, 0, 100), and the template's own (1, 2, 3) is not added.
TEST_F(WorldComponentTest, AddComponentCopiesTheNamedTemplateAndAttachesItToTheRoot)
{
    auto* Ring = Spawn<AWorldRing>(FTransform(FVector(0.f, 0.f, 100.f)));
    const FTransform Relative(FVector(5.f, 0.f, 0.f));
    auto* Pipe = Cast<USphereComponent>(Ring->AddComponent("NODE_AddPipe-1", false, Relative, Ring));
    ASSERT_NE(Pipe, nullptr);
    EXPECT_EQ(Pipe->SphereRadius, 12.f);
    EXPECT_FALSE(Pipe->bVisible);
    EXPECT_EQ(Pipe->GetAttachParent(), Ring->GetRootComponent());
    EXPECT_TRUE(Pipe->GetComponentLocation().Equals(FVector(5.f, 0.f, 100.f))) << "the relative transform given wins";
    EXPECT_TRUE(Pipe->IsRegistered());
    EXPECT_EQ(Pipe->GetOwner(), Ring);

    auto* Second = Ring->AddComponent("NODE_AddPipe-1", false, FTransform::Identity, Ring);
    EXPECT_NE(Second, Pipe) << "every call makes a new component";
    // An unknown name gives null and one error. The count below is exactly 1, so the two
    // successful calls must have reported nothing.
    EXPECT_EQ(Ring->AddComponent("NODE_AddPipe-0", false, FTransform::Identity, Ring), nullptr);
    EXPECT_EQ(ErrorCount(), 1) << "a missing template is reported";
}
} // namespace

namespace
{
// Follows one sphere through its time in the physics scene: it enters when added, moves with the
// actor it is attached to, and leaves when that actor is destroyed.
TEST_F(WorldComponentTest, PrimitivesJoinThePhysicsSceneWhenTheyRegisterAndFollowTheirParentThere)
{
    auto* Ring = Spawn<AWorldRing>();
    auto* Pipe = Cast<USphereComponent>(Ring->AddComponent("NODE_AddPipe-1", false, FTransform::Identity, Ring));
    ASSERT_NE(Pipe, nullptr);
    // Gives the sphere a blocking profile so that the trace below can hit it. Its template is
    // invisible, so the hit also shows that bVisible does not take part in traces.
    Pipe->SetCollisionProfileName("BlockAll");
    FPhysicsScene* Scene = World->GetPhysicsScene();
    EXPECT_TRUE(Scene->HasPrimitive(Pipe));

    Ring->SetActorLocation(FVector(500.f, 0.f, 0.f));
    FHitResult Hit;
    // The line runs straight down through the ring's new position, where the sphere of radius 12
    // spans z -12 to 12. A body left behind at the origin would be missed.
    ASSERT_TRUE(Scene->LineTraceSingleByChannel(Hit, FVector(500.f, 0.f, 100.f), FVector(500.f, 0.f, -100.f), ECC_Visibility));
    EXPECT_EQ(Hit.GetActor(), Ring) << "the body moved with the ring";

    Ring->K2_DestroyActor();
    // The check follows the destroy call without a world tick, so removal cannot be put off until
    // the next frame.
    EXPECT_FALSE(Scene->HasPrimitive(Pipe)) << "a destroyed actor's primitives leave at once";
}

// The scene has to ask the component for its geometry and ask again after a move, because the box
// is given in world space and would otherwise stay where it was first made.
TEST_F(WorldComponentTest, APrimitivesOwnShapeIsWhatTracesFindWhereverItMoves)
{
    auto* Tile = Spawn<AWorldTile>(FTransform(FVector(300.f, 0.f, 0.f)));
    FPhysicsScene* Scene = World->GetPhysicsScene();
    // Drops a vertical line from z = 100 to z = -100 at the given x, with y = 0, through the
    // middle of the tile's depth.
    auto Down = [&](float X, FHitResult& Hit) {
        return Scene->LineTraceSingleByChannel(Hit, FVector(X, 0.f, 100.f), FVector(X, 0.f, -100.f), ECC_Visibility);
    };
    FHitResult Hit;
    // 340 is 40 away from the tile's centre and inside its half size of 50, so only the real box
    // can be hit there.
    ASSERT_TRUE(Down(340.f, Hit)) << "the tile's box, not a point at its location";
    EXPECT_EQ(Hit.GetComponent(), Tile->GetRootComponent());
    // The trace comes from above, so it meets the top face, 10 above the tile's centre at z = 0.
    EXPECT_NEAR(Hit.Location.Z, 10.f, 1e-3f);

    Tile->SetActorLocation(FVector(-300.f, 0.f, 0.f));
    EXPECT_FALSE(Down(340.f, Hit)) << "the box moved away";
    // After the move the box covers x -350 to -250, which contains -260 and leaves 340 empty.
    EXPECT_TRUE(Down(-260.f, Hit)) << "and is found where it went";
}
} // namespace
