// UWidgetBlueprintLibrary: creating user widgets from their class.
#pragma once

#include "Engine/Framework/BlueprintFunctionLibrary.h"
#include "Engine/Object/ObjectPtr.h"

class APlayerController;
class UUserWidget;

class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UWidgetBlueprintLibrary, UBlueprintFunctionLibrary)

public:
    // A new widget of WidgetType, owned by OwningPlayer and living in the player's world (or the
    // context's world), with its class-data initialisation run. Null, with a script error, for a
    // null class or one that is not a user widget.
    static UUserWidget* Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType,
        APlayerController* OwningPlayer);
};
