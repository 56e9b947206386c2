// ALevelScriptActor: the small script a map may carry, placed in it like any actor.
//
// A map places one with its data as properties: the widget classes to create for player 0 and
// add to the viewport at begin play, and key -> level pairs (SpaceBar opens "Level1") that it
// binds on its own input component once it enables player 0's input. It is how the menu level
// shows its title widget and starts the game without any game code knowing the menu exists.
#pragma once

#include "Engine/Input/Keys.h"
#include "Engine/World/Actor.h"

class UUserWidget;

struct FLevelScriptKeyTravel
{
    FKey Key;          // pressed: travel
    FName LevelName;   // the level to open (a checked level name)

    bool operator==(const FLevelScriptKeyTravel&) const = default;
};
DECLARE_STRUCT(FLevelScriptKeyTravel)

class ALevelScriptActor : public AActor
{
    DECLARE_CLASS(ALevelScriptActor, AActor)

public:
    ALevelScriptActor();

    TArray<TSubclassOf<UUserWidget>> ViewportWidgets; // widget classes, created in order at Z order 0
    TArray<FLevelScriptKeyTravel> KeyTravels;      // keys that open a level
    bool bConsumeKeys = true;                      // the travel keys stop at this layer

    // The key handler of every travel key; reached through its binding only.
    virtual void OnTravelKeyPressed(FKey Key);

protected:
    void BeginPlay() override;
};
