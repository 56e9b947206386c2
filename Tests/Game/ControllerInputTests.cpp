// SolvantaController's left-button binding must be heard through player 0's input stack, the
// way the engine dispatches a press, not only when its handler is called directly.
#include "Engine/Input/Keys.h"
#include "Engine/Input/PlayerInput.h"
#include "Source/Game/SolvantaController.h"
#include "Tests/Game/GameFlowWorld.h"

namespace
{
class ControllerInput : public GameFlowWorld
{
};

TEST_F(ControllerInput, ALeftButtonPressThroughTheInputStackReachesTheController)
{
    BuildBoard(2, 8, {});
    auto* Controller = Cast<SolvantaController>(World->GetFirstPlayerController());
    ASSERT_NE(Controller, nullptr);

    FPlayerInput Input;
    Input.BeginFrame();
    Input.SetCursorPosition(FVector2D(640.f, 100.f));
    Input.InputKey(EKeys::LeftMouseButton, IE_Pressed);
    TArray<UInputComponent*> Stack;
    Controller->BuildInputStack(Stack);
    Input.ProcessInputStack(Stack, false);

    EXPECT_TRUE(IsValid(Controller->InputComponent.Get())) << "the controller's class binding needs an input component";
    EXPECT_TRUE(Stack.Contains(Controller->InputComponent.Get()));
    const int32 Printed = Count(EScriptMessageKind::Print, "Pressed");
    if constexpr (GIsShipping)
        EXPECT_EQ(Printed, 0) << "the shipping build prints nothing";
    else
        EXPECT_EQ(Printed, 1) << "the press handler ran";
}
} // namespace
