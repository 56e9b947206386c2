/*
 * Turns a press of the left mouse button into a click on the ring under the cursor. Class
 * initialisation ties the key to the handler by name; at each press the handler traces from the
 * cursor and passes a hit on to the Orbit it finds.
 */
#include "Source/Game/SolvantaController.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/World/HitResult.h"
#include "Source/Board/Orbit.h"
#include "Source/Game/AssetTable.h"

// The handler is registered under the same name that InitClass writes into the key binding. The
// two must change together, as the binding knows the function by its name alone.
BEGIN_GAME_CLASS(SolvantaController, "/Game/Blueprints/SolvantaController", "Game",
    CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference)
    UFUNC(InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0, FUNC_GroupHandler, "Key")
    UCLASS_INIT(&SolvantaController::InitClass)
END_CLASS()

void SolvantaController::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::SolvantaController::ListUsedAssets);
    // The press does not consume the key: the rings below still see the button.
    UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1")
        ->InputKeyDelegateBindings.Add(FBlueprintInputKeyDelegateBinding::Make(
            EKeys::LeftMouseButton, IE_Pressed, false, false, "InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0"));
}

SolvantaController::SolvantaController()
{
    bShowMouseCursor = true;
    bEnableClickEvents = true;
}

void SolvantaController::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(FKey Key)
{
    UKismetSystemLibrary::PrintString(this, "Pressed", true, true, FLinearColor(0.0f, 0.66f, 1.0f, 1.0f), 2.f);
    // The shipping build traces simple collision, the development build complex.
    FHitResult Hit;
    if (!GetHitResultUnderCursorByChannel(TraceTypeQuery4, !GIsShipping, Hit))
        return;
    // The cast gives null for a hit on another kind of actor, so a press there ends without a
    // click.
    if (Orbit* Ring = Cast<Orbit>(Hit.Actor.Get()); IsValid(Ring))
        Ring->OnClickCollision();
}
