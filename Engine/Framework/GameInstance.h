// UGameInstance: the game's object that lives across levels (music, progress).
//
// It belongs to no world. The engine loop makes it once at start (the configured class), calls
// Init, points CurrentWorld at each world it starts, and calls Shutdown at exit; GetWorld answers
// the current world, so a game instance is a usable world context.
#pragma once

#include "Engine/Object/ObjectPtr.h"

class UWorld;

class UGameInstance : public UObject
{
    DECLARE_CLASS(UGameInstance, UObject)

public:
    TObjectPtr<UWorld> CurrentWorld; // set by the engine loop; null between levels

    UWorld* GetWorld() const override;

    virtual void Init() {}
    virtual void Shutdown() {}
};
