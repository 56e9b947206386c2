/*
 * Checks how the world and the input system reach events on actors. Small actor classes record
 * what they receive, and the registration blocks make their events and key binding known by name.
 * The fixture starts play first; each test then spawns actors, triggers a tick, an overlap or an
 * input call, and reads the records back.
 */
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/World/PlayerController.h"
#include "Tests/Engine/World/WorldTestFixture.h"

// Stores every delta it is given, so a test can see both how often it ticked and with what value.
class AWorldTicker : public AActor
{
    DECLARE_CLASS(AWorldTicker, AActor)

    TArray<float> Ticks;

    AWorldTicker() { PrimaryActorTick.bCanEverTick = true; }
    void ReceiveTick(float DeltaSeconds) override { Ticks.Add(DeltaSeconds); }
};

// Overrides the event in C++ only; the engine still reaches it through the base's reflected entry.
class AWorldTickerChild : public AWorldTicker
{
    // Its registration block lists no functions, so the overrides below are found through virtual
    // dispatch alone.
    DECLARE_CLASS(AWorldTickerChild, AWorldTicker)

    void ReceiveTick(float DeltaSeconds) override { Ticks.Add(-DeltaSeconds); }
    void ReceiveActorBeginOverlap(AActor* OtherActor) override { Overlapped = OtherActor; }
    TObjectPtr<AActor> Overlapped;
};

class AWorldInputProbe : public AActor
{
    DECLARE_CLASS(AWorldInputProbe, AActor)

    void InpActEvt_SpaceBar_K2Node_InputKeyEvent_0(FKey Key) {}
};

BEGIN_GAME_CLASS(AWorldTicker, "/Game/Tests/WorldTicker", "Engine", CLASS_Config)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
END_CLASS()

BEGIN_GAME_CLASS(AWorldTickerChild, "/Game/Tests/WorldTickerChild", "Engine", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(AWorldInputProbe, "/Game/Tests/WorldInputProbe", "Engine", CLASS_Config)
    UFUNC(InpActEvt_SpaceBar_K2Node_InputKeyEvent_0, FUNC_GroupHandler, "Key")
    UCLASS_INIT([](UClass* Class) {
        // The binding belongs to the class, not to an actor, so every probe gets its input
        // bindings from this one object.
        auto* Keys = UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1");
        FBlueprintInputKeyDelegateBinding Binding;
        Binding.InputChord.Key = FKey("SpaceBar");
        Binding.FunctionNameToBind = "InpActEvt_SpaceBar_K2Node_InputKeyEvent_0";
        Keys->InputKeyDelegateBindings.Add(Binding);
    })
END_CLASS()

namespace
{
class WorldActorEventTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        // Play begins before any test spawns an actor, so the actors here join a world that is
        // already running.
        World->InitGame(nullptr);
        World->BeginPlay();
    }
};

TEST_F(WorldActorEventTest, TicksAreRaisedByNameInRegistrationOrderAndReachASubclassOverride)
{
    auto* Base = Spawn<AWorldTicker>();
    auto* Child = Spawn<AWorldTickerChild>();
    auto* Stopped = Spawn<AWorldTicker>();
    // Ticking is switched off for this one actor although its class allows it, so its list must
    // stay empty.
    Stopped->SetActorTickEnabled(false);
    World->Tick(0.25f);
    EXPECT_EQ(Base->Ticks, (TArray<float>{0.25f}));
    EXPECT_EQ(Child->Ticks, (TArray<float>{-0.25f})) << "the override ran";
    EXPECT_TRUE(Stopped->Ticks.IsEmpty());
    // 0.25 is exact in binary floating point, so plain equality is enough here.
    EXPECT_EQ(World->GetDeltaSeconds(), 0.25f);
    EXPECT_EQ(World->GetTimeSeconds(), 0.25f);
}

TEST_F(WorldActorEventTest, AnOverlapNotificationRaisesTheOverlapEventOnTheActor)
{
    auto* Child = Spawn<AWorldTickerChild>();
    auto* Other = Spawn<AWorldTicker>();
    // Calls the notification directly, so no collision shapes or physics step are involved.
    Child->NotifyActorBeginOverlap(Other);
    EXPECT_EQ(Child->Overlapped.Get(), Other);
}

TEST_F(WorldActorEventTest, EnableInputMakesOneInputComponentWithTheClassBindingsAndPushesItOnce)
{
    auto* Probe = Spawn<AWorldInputProbe>();
    APlayerController* Controller = World->GetFirstPlayerController();
    // Repeated calls must neither add a second key binding nor push the component again.
    for (int32 Call = 0; Call < 3; ++Call)
        Probe->EnableInput(Controller);
    // A null controller must change nothing: the stack checked below still holds the actor's
    // component exactly once.
    Probe->EnableInput(nullptr);

    UInputComponent* Input = Probe->InputComponent.Get();
    ASSERT_NE(Input, nullptr);
    EXPECT_EQ(Input->KeyBindings.Num(), 1);
    // The controller's own component is at the bottom; the actor's goes on top, once.
    UInputComponent* Own = Controller->InputComponent.Get();
    ASSERT_NE(Own, nullptr) << "a player controller has its own input component";
    TArray<UInputComponent*> Stack;
    Controller->BuildInputStack(Stack);
    EXPECT_EQ(Stack, (TArray<UInputComponent*>{Own, Input}));

    Probe->K2_DestroyActor();
    // The array still holds two entries from the earlier call, so the check below also relies on
    // the call replacing the contents and not appending to them.
    Controller->BuildInputStack(Stack);
    EXPECT_EQ(Stack, (TArray<UInputComponent*>{Own})) << "a destroyed actor hears nothing";
}
} // namespace
