// Setting a transform a component already has is no change: no physics update for it or for
// anything attached below it, while a real change still reaches both.
#include "Engine/World/PhysicsScene.h"
#include "Engine/World/SphereComponent.h"
#include "Tests/Engine/World/WorldTestFixture.h"

#include <cmath>
#include <functional>
#include <string>

// Two spheres, one attached to the other, so moving the root has to move a second physics body
// too.
class ATransformNoOpBody : public AActor
{
    DECLARE_CLASS(ATransformNoOpBody, AActor)

    TObjectPtr<USphereComponent> Body;
    TObjectPtr<USphereComponent> Child;

    ATransformNoOpBody()
    {
        Body = CreateDefaultSubobject<USphereComponent>("Body");
        RootComponent = Body;
        Child = CreateDefaultSubobject<USphereComponent>("Child");
        Child->SetupAttachment(Body.Get());
    }
};

BEGIN_GAME_CLASS(ATransformNoOpBody, "/Game/Tests/TransformNoOpBody", "Engine", CLASS_Config)
    UPROP(Body, CPF_GroupComponent)
    UPROP(Child, CPF_GroupComponent)
END_CLASS()

namespace
{
class TransformNoOpTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        World->InitGame(nullptr);
        World->BeginPlay();
        // The starting yaw of 30 and this location differ from what the first setters apply, so
        // their first calls are real changes.
        Actor = Spawn<ATransformNoOpBody>(FTransform(FRotator(0.f, 30.f, 0.f), FVector(100.f, 50.f, 0.f)));
        ASSERT_NE(Actor, nullptr);
        Actor->Child->SetRelativeLocation(FVector(10.f, 0.f, 0.f));
        // Both bodies must be in the physics scene, or the expected update counts would not hold.
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(World->GetPhysicsScene()->HasPrimitive(Actor->Body.Get()));
        ASSERT_TRUE(World->GetPhysicsScene()->HasPrimitive(Actor->Child.Get()));
    }
    // A running total for the whole scene, so tests compare it with a value read just before the
    // call.
    int64 Updates() const { return World->GetPhysicsScene()->GetBodyUpdateCount(); }

    ATransformNoOpBody* Actor = nullptr;
};

struct FSetter
{
    const char* Name;
    std::function<void(ATransformNoOpBody&)> Set; // a value the actor does not have yet
};

TEST_F(TransformNoOpTest, SettingTheTransformAComponentHasUpdatesNoBodyAndAChangeUpdatesItAndItsChildren)
{
    // The setters run one after another on the same actor, so each value must differ from what the
    // earlier ones left. The child's yaw of 60, for instance, follows a body turned to 90.
    const FSetter Setters[] = {
        {"SetActorRotation", [](ATransformNoOpBody& A) { A.SetActorRotation(FRotator(0.f, 45.f, 0.f)); }},
        {"SetActorLocation", [](ATransformNoOpBody& A) { A.SetActorLocation(FVector(1.f, 2.f, 3.f)); }},
        {"SetWorldScale3D", [](ATransformNoOpBody& A) { A.Body->SetWorldScale3D(FVector(2.f, 2.f, 2.f)); }},
        {"SetRelativeTransform",
         [](ATransformNoOpBody& A) { A.Body->SetRelativeTransform(FTransform(FRotator(0.f, 10.f, 0.f), FVector(7.f, 0.f, 0.f))); }},
        {"SetRelativeLocationAndRotation",
         [](ATransformNoOpBody& A) { A.Body->SetRelativeLocationAndRotation(FVector(3.f, 3.f, 0.f), FRotator(0.f, 90.f, 0.f)); }},
        {"the child's SetWorldRotation", [](ATransformNoOpBody& A) { A.Child->SetWorldRotation(FRotator(0.f, 60.f, 0.f)); }},
    };
    for (const FSetter& Setter : Setters)
    {
        SCOPED_TRACE(Setter.Name);
        const int64 Before = Updates();
        Setter.Set(*Actor);
        // The name also selects the expected count: a setter whose name begins with "the child"
        // moves one body, and the others move the root and its child, which makes two.
        const int64 Expected = Before + (std::string(Setter.Name).starts_with("the child") ? 1 : 2);
        EXPECT_EQ(Updates(), Expected) << "a change updates the body and what hangs from it";
        Setter.Set(*Actor);
        EXPECT_EQ(Updates(), Expected) << "the same value again moves nothing, so no body is updated";
    }
}

TEST_F(TransformNoOpTest, ASignFlipOfZeroStillCountsAsAChange)
{
    Actor->Body->SetRelativeRotation(FRotator(0.f, 0.f, 0.f));
    const int64 Before = Updates();
    // 0.f == -0.f is true, so a plain comparison of floats would take this for the same value and
    // skip the update.
    Actor->Body->SetRelativeRotation(FRotator(0.f, -0.f, 0.f));
    EXPECT_EQ(Updates(), Before + 2);
    EXPECT_TRUE(std::signbit(Actor->Body->RelativeRotation.Yaw)) << "the value set is the value kept, bit for bit";
}
} // namespace
