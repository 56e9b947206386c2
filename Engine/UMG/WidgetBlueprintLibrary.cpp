/*
 * Checks the requested class, picks a world, then constructs the widget and initialises it.
 */
#include "Engine/UMG/WidgetBlueprintLibrary.h"

#include "Engine/World/PlayerController.h"
#include "Engine/Object/Reflection.h"
#include "Engine/UMG/UserWidget.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UWidgetBlueprintLibrary, "WidgetBlueprintLibrary", "/Script/UMG", CLASS_None)
    UFUNC(Create, FUNC_GroupStatic, "WorldContextObject", "WidgetType", "OwningPlayer")
END_CLASS()

UUserWidget* UWidgetBlueprintLibrary::Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType,
    APlayerController* OwningPlayer)
{
    UClass* Class = WidgetType.Get();
    // The IsChildOf test is what makes the static_cast below valid; a class without a Factory is
    // refused with the same error.
    if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()) || !Class->Factory)
    {
        ScriptMessages().Error(FormatString("Cannot create a widget of class %s: it is not a user widget class.",
            Class ? Class->GetName().c_str() : "None"));
        return nullptr;
    }
    // The context object is asked only when the player is null or has no world.
    UWorld* World = OwningPlayer ? OwningPlayer->GetWorld() : nullptr;
    if (!World && WorldContextObject)
        World = WorldContextObject->GetWorld();
    // Living in the world ends the widget with the world, at a level travel.
    auto* Widget = static_cast<UUserWidget*>(StaticConstructObject(Class, World, NAME_None, RF_NoFlags));
    // The owner is set before Initialize, so an InitializeNativeClassData override can already use
    // GetOwningPlayer and GetWorld.
    Widget->SetOwningPlayer(OwningPlayer);
    Widget->Initialize();
    return Widget;
}
