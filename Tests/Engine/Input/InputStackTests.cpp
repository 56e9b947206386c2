/*
 * Exercises how input components stacked in layers share key and axis events, how class-level
 * binding objects are installed on a component, and how keys are looked up by name. Listener
 * objects append a line to the global GCalls from handlers that bindings reach by function name,
 * so a test can compare the exact order of calls. The fixture builds one listener and one
 * component per layer and drives FPlayerInput in a fixed sequence: begin the frame, feed the
 * events, process the stack. FPlayerInput keeps which keys are held between frames, so earlier
 * frames of a test affect later ones.
 */
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/Input/PlayerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Shared by all listeners, so a test has to start with it empty: the fixture clears it in SetUp,
// and the class binding test, which has no fixture, clears it itself.
std::vector<std::string> GCalls; // "Who:Function:Key" or "Who:Axis:Value", in call order

class UInputListener : public UObject
{
    DECLARE_CLASS(UInputListener, UObject)

    virtual void OnKey(FKey Key) { GCalls.push_back(GetName() + ":OnKey:" + Key.ToString()); }
    virtual void OnOtherKey(FKey Key) { GCalls.push_back(GetName() + ":OnOtherKey:" + Key.ToString()); }
    // The cast to int drops the fraction and keeps the text short: 3.f is logged as "3", where
    // std::to_string on the float would give "3.000000".
    virtual void OnAxis(float AxisValue) { GCalls.push_back(GetName() + ":OnAxis:" + std::to_string(int(AxisValue))); }
};

// A class whose bindings come from its binding objects, and a subclass that overrides one.
class UBoundListener : public UInputListener
{
    DECLARE_CLASS(UBoundListener, UInputListener)
};
class UDerivedBoundListener : public UBoundListener
{
    DECLARE_CLASS(UDerivedBoundListener, UBoundListener)
};
} // namespace

// Bindings name their handler by string, so a handler has to be listed here under the same name
// that the tests pass to BindKey and BindAxisKey.
BEGIN_GAME_CLASS(UInputListener, "/Game/Tests/InputListener", "Engine", CLASS_None)
    UFUNC(OnKey, FUNC_GroupHandler, "Key")
    UFUNC(OnOtherKey, FUNC_GroupHandler, "Key")
    UFUNC(OnAxis, FUNC_GroupHandler, "AxisValue")
END_CLASS()

BEGIN_GAME_CLASS(UBoundListener, "/Game/Tests/BoundListener", "Engine", CLASS_None)
    UCLASS_INIT([](UClass* Class) {
        auto* Keys = UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1");
        FBlueprintInputKeyDelegateBinding Space;
        Space.InputChord.Key = EKeys::SpaceBar;
        Space.InputKeyEvent = IE_Pressed;
        Space.FunctionNameToBind = "OnKey";
        Keys->InputKeyDelegateBindings.Add(Space);
        FBlueprintInputKeyDelegateBinding Release;
        Release.InputChord.Key = EKeys::LeftMouseButton;
        // Space leaves bConsumeInput at its default, which the test reads back as true. This
        // binding clears it, so both values are seen to travel from the class to the component.
        Release.InputKeyEvent = IE_Released;
        Release.bConsumeInput = false;
        Release.bOverrideParentBinding = false;
        Release.FunctionNameToBind = "OnKey";
        Keys->InputKeyDelegateBindings.Add(Release);
        auto* Axes = UInputDelegateBinding::CreateForClass<UInputAxisKeyDelegateBinding>(Class, "InputAxisKeyDelegateBinding_1");
        FBlueprintInputAxisKeyDelegateBinding Wheel;
        Wheel.AxisKey = EKeys::MouseWheelAxis;
        Wheel.FunctionNameToBind = "OnAxis";
        Axes->InputAxisKeyDelegateBindings.Add(Wheel);
    })
END_CLASS()

BEGIN_GAME_CLASS(UDerivedBoundListener, "/Game/Tests/DerivedBoundListener", "Engine", CLASS_None)
    UCLASS_INIT([](UClass* Class) {
        // The subclass lists only its SpaceBar binding. The mouse release and the wheel have to
        // come from the parent's binding objects.
        auto* Keys = UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1");
        FBlueprintInputKeyDelegateBinding Space;
        Space.InputChord.Key = EKeys::SpaceBar;
        // InputKeyEvent stays at its default. A press of SpaceBar is expected to reach OnOtherKey,
        // so that default has to be IE_Pressed.
        Space.FunctionNameToBind = "OnOtherKey";
        Keys->InputKeyDelegateBindings.Add(Space);
    })
END_CLASS()

namespace
{
// Three layers, bottom to top, each an input component owned by its listener.
class InputStackTest : public ::testing::Test
{
protected:
    // Index 0 is the bottom layer and index 2 the top. Listeners and Stack are filled in step, so
    // Layer(I) and Owner(I) belong together until a test removes an entry from one of them.
    void SetUp() override
    {
        GCalls.clear();
        for (const char* Name : {"Bottom", "Middle", "Top"})
        {
            UInputListener* Listener = NewObject<UInputListener>(nullptr, nullptr, Name);
            Listeners.push_back(Listener);
            Stack.Add(NewObject<UInputComponent>(Listener, nullptr, "Input"));
        }
    }
    void TearDown() override
    {
        for (UObject* Listener : Listeners)
            DestroyObject(Listener);
    }
    UInputComponent* Layer(int32 Index) { return Stack[size_t(Index)]; }
    UObject* Owner(int32 Index) { return Listeners[size_t(Index)]; }
    // Runs one whole input frame. A Wheel of 0 sends no axis event at all, so Frame({}) shows what
    // an axis binding receives when nothing moved, not what it does with an explicit zero.
    void Frame(std::initializer_list<FKeyEventRecord> Events, float Wheel = 0.f)
    {
        Input.BeginFrame();
        for (const FKeyEventRecord& E : Events)
            Input.InputKey(E.Key, E.Event);
        if (Wheel != 0.f)
            Input.InputAxis(EKeys::MouseWheelAxis, Wheel);
        Input.ProcessInputStack(Stack, false);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    // TearDown runs before any member is destroyed, so the services still exist while the
    // listeners are being destroyed.
    FScopedEngineServices Services;
    std::vector<UObject*> Listeners;
    TArray<UInputComponent*> Stack;
    FPlayerInput Input;
};

TEST_F(InputStackTest, TheStackIsWalkedFromTheTopAndNonConsumingBindingsLetTheKeyThrough)
{
    // BindKey returns a reference to the new binding and bindings consume by default. Without
    // clearing the flag the top layer would take the press and the two layers below would log
    // nothing.
    for (int32 I = 0; I < 3; ++I)
        Layer(I)->BindKey(EKeys::LeftMouseButton, IE_Pressed, Owner(I), "OnKey").bConsumeInput = false;
    Frame({{EKeys::LeftMouseButton, IE_Pressed}});
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Top:OnKey:LeftMouseButton", "Middle:OnKey:LeftMouseButton",
                          "Bottom:OnKey:LeftMouseButton"}));
}

TEST_F(InputStackTest, AConsumingBindingStopsItsKeyButNotOtherKeysNorItsOwnLayer)
{
    Layer(2)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(2), "OnKey").bConsumeInput = false;
    Layer(1)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(1), "OnKey");       // consumes
    Layer(1)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(1), "OnOtherKey");  // same layer: still runs
    // Must not run, because the middle layer has consumed SpaceBar by then. Escape has no binding
    // higher up and still arrives at this layer.
    Layer(0)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(0), "OnKey");
    Layer(0)->BindKey(EKeys::Escape, IE_Pressed, Owner(0), "OnKey");
    Frame({{EKeys::SpaceBar, IE_Pressed}, {EKeys::Escape, IE_Pressed}});
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Top:OnKey:SpaceBar", "Middle:OnKey:SpaceBar", "Middle:OnOtherKey:SpaceBar",
                          "Bottom:OnKey:Escape"}));
}

TEST_F(InputStackTest, AReleaseReachesEveryLayerNoBindingConsumedItIn)
{
    Layer(2)->BindKey(EKeys::LeftMouseButton, IE_Pressed, Owner(2), "OnKey"); // consumes the press only
    for (int32 I = 0; I < 3; ++I)
        Layer(I)->BindKey(EKeys::LeftMouseButton, IE_Released, Owner(I), "OnOtherKey").bConsumeInput = false;
    Frame({{EKeys::LeftMouseButton, IE_Pressed}});
    // Drops the entry of the press, which the top layer's OnKey logged, so the comparison below
    // covers the release alone.
    GCalls.clear();
    Frame({{EKeys::LeftMouseButton, IE_Released}});
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Top:OnOtherKey:LeftMouseButton", "Middle:OnOtherKey:LeftMouseButton",
                          "Bottom:OnOtherKey:LeftMouseButton"}));
}

TEST_F(InputStackTest, AxisBindingsRunEveryFrameWithZeroWhenNothingMovedAndBelowAConsumer)
{
    Layer(2)->BindAxisKey(EKeys::MouseWheelAxis, Owner(2), "OnAxis");  // consumes
    Layer(0)->BindAxisKey(EKeys::MouseWheelAxis, Owner(0), "OnAxis");
    Frame({});
    Frame({}, 3.f);
    // Consuming an axis hides its value, not the call: in the second frame the top gets 3 and the
    // bottom is still called, with 0.
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Top:OnAxis:0", "Bottom:OnAxis:0", "Top:OnAxis:3", "Bottom:OnAxis:0"}));

    GCalls.clear();
    Layer(2)->AxisKeyBindings[0].bConsumeInput = false;
    Frame({}, -2.f);
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Top:OnAxis:-2", "Bottom:OnAxis:-2"}));
}

TEST_F(InputStackTest, APressOfAHeldKeyIsNoEventAndADestroyedTargetIsSkipped)
{
    Layer(1)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(1), "OnKey").bConsumeInput = false;
    Layer(0)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(0), "OnKey");
    Frame({{EKeys::SpaceBar, IE_Pressed}});
    Frame({{EKeys::SpaceBar, IE_Pressed}});  // still held: the platform's repeat
    // Both calls come from the first frame: the middle layer runs without consuming, then the
    // bottom one. The second press finds the key already down and adds nothing.
    EXPECT_EQ(GCalls.size(), 2u);

    GCalls.clear();
    // Binds a handler of the bottom listener on the top component, so the target can be destroyed
    // while the component that holds the binding stays in the stack.
    Layer(2)->BindKey(EKeys::SpaceBar, IE_Pressed, Owner(0), "OnKey").bConsumeInput = false;
    // The bottom component has to leave the stack before its owner is destroyed, or the next frame
    // would still walk it.
    Stack.RemoveAt(0);
    DestroyObject(Owner(0)); // the top layer's binding now targets a freed object
    // Without this TearDown would destroy the same listener a second time.
    Listeners.erase(Listeners.begin());
    // The key is still held from the frames above, so the release has to come first; otherwise the
    // press would count as a repeat and even the middle layer would stay silent.
    Frame({{EKeys::SpaceBar, IE_Released}, {EKeys::SpaceBar, IE_Pressed}});
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Middle:OnKey:SpaceBar"}));
}

TEST(InputDelegateBindingTest, ClassBindingsInstallBasesFirstAndAnOverrideReplacesTheParentBinding)
{
    FScopedEngineServices Services;
    GCalls.clear();
    UObject* Base = NewObject<UBoundListener>(nullptr, nullptr, "Base");
    UObject* Derived = NewObject<UDerivedBoundListener>(nullptr, nullptr, "Derived");
    auto* BaseInput = NewObject<UInputComponent>(Base);
    auto* DerivedInput = NewObject<UInputComponent>(Derived);
    UInputDelegateBinding::BindInputDelegates(Base->GetClass(), BaseInput);
    UInputDelegateBinding::BindInputDelegates(Derived->GetClass(), DerivedInput);
    UInputDelegateBinding::BindInputDelegates(Derived->GetClass(), DerivedInput); // enabling input again

    ASSERT_EQ(BaseInput->KeyBindings.Num(), 2);
    EXPECT_EQ(BaseInput->KeyBindings[0].FunctionName, FName("OnKey"));
    EXPECT_TRUE(BaseInput->KeyBindings[0].bConsumeInput);
    EXPECT_FALSE(BaseInput->KeyBindings[1].bConsumeInput);
    EXPECT_EQ(BaseInput->KeyBindings[1].KeyEvent, IE_Released);
    ASSERT_EQ(BaseInput->AxisKeyBindings.Num(), 1);

    // The derived SpaceBar entry replaces the parent's and the release is inherited, which makes
    // two. Adding the override beside the parent's entry would give three.
    ASSERT_EQ(DerivedInput->KeyBindings.Num(), 2) << "no duplicates after a second install";
    EXPECT_EQ(DerivedInput->AxisKeyBindings.Num(), 1);

    FPlayerInput Input;
    Input.BeginFrame();
    Input.InputKey(EKeys::SpaceBar, IE_Pressed);
    Input.ProcessInputStack({DerivedInput}, false);
    // The inherited wheel binding runs too, with 0, because axis bindings are called even in a
    // frame without movement. The key handler is expected before the axis handler.
    EXPECT_EQ(GCalls, (std::vector<std::string>{"Derived:OnOtherKey:SpaceBar", "Derived:OnAxis:0"}));
    DestroyObject(Base);
    DestroyObject(Derived);
}

TEST(InputKeysTest, KeysAreFoundByTheEngineNamesOnly)
{
    EXPECT_EQ(EKeys::FindKey("SpaceBar"), EKeys::SpaceBar);
    EXPECT_EQ(EKeys::FindKey("spacebar"), EKeys::SpaceBar) << "names compare without case";
    EXPECT_EQ(EKeys::FindKey("One"), EKeys::One);
    EXPECT_EQ(EKeys::FindKey("Q"), EKeys::Q);
    // An unknown name yields an invalid key instead of a near match, so callers have to test
    // IsValid before using the result.
    EXPECT_FALSE(EKeys::FindKey("Space").IsValid());
    EXPECT_FALSE(EKeys::FindKey("").IsValid());
    EXPECT_TRUE(EKeys::MouseWheelAxis.IsAxis1D());
    EXPECT_FALSE(EKeys::SpaceBar.IsAxis1D());
    EXPECT_TRUE(EKeys::LeftMouseButton.IsMouseButton());
    const UScriptStruct* Key = TStructReflection<FKey>::Get();
    // Reflection knows the struct as Key, without the F of its C++ name.
    EXPECT_EQ(Key->GetPathName(), "/Script/InputCore.Key");
    EXPECT_EQ(Key->FindProperty("KeyName")->Type, TypeOf<FName>());
}
} // namespace
