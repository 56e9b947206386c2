/*
 * At begin play, creates the configured widgets and binds the travel keys to a single handler. The
 * handler receives just the key, so it searches KeyTravels again to find which level to open.
 */
#include "Engine/Launch/LevelScriptActor.h"

#include "Engine/Framework/GameplayStatics.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Input/InputComponent.h"
#include "Engine/UMG/UserWidget.h"
#include "Engine/UMG/WidgetBlueprintLibrary.h"
#include "Engine/World/World.h"

BEGIN_STRUCT(FLevelScriptKeyTravel, "/Script/Engine", "LevelScriptKeyTravel")
    UFIELD(Key)
    UFIELD(LevelName)
END_STRUCT()

BEGIN_ENGINE_CLASS(ALevelScriptActor, "LevelScriptActor", "/Script/Engine", CLASS_None)
    UPROP(ViewportWidgets, CPF_GroupPerInstance)
    UPROP(KeyTravels, CPF_GroupPerInstance)
    UPROP(bConsumeKeys, CPF_GroupPerInstance)
    UFUNC(OnTravelKeyPressed, FUNC_GroupHandler, "Key")
END_CLASS()

ALevelScriptActor::ALevelScriptActor() = default;

void ALevelScriptActor::BeginPlay()
{
    Super::BeginPlay();
    APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
    for (const TSubclassOf<UUserWidget>& WidgetClass : ViewportWidgets)
        if (UUserWidget* Widget = UWidgetBlueprintLibrary::Create(this, WidgetClass, Player))
            Widget->AddToViewport(0);

    // The widgets above are attempted even without a player; key bindings need one.
    if (KeyTravels.IsEmpty() || !Player)
        return;
    EnableInput(Player);
    if (!InputComponent)
        return;
    for (const FLevelScriptKeyTravel& Travel : KeyTravels)
    {
        // A key listed twice would otherwise be bound twice. One binding remains, and the
        // handler's search takes the first entry with that key, so the earlier entry decides the
        // level.
        InputComponent->RemoveKeyBindings(Travel.Key, IE_Pressed);
        InputComponent->BindKey(Travel.Key, IE_Pressed, this, "OnTravelKeyPressed").bConsumeInput = bConsumeKeys;
    }
}

void ALevelScriptActor::OnTravelKeyPressed(FKey Key)
{
    for (const FLevelScriptKeyTravel& Travel : KeyTravels)
        if (Travel.Key == Key)
        {
            UGameplayStatics::OpenLevel(this, Travel.LevelName, true, FString());
            return;
        }
}
