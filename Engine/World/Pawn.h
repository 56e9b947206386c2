// APawn: an actor a controller can possess. The player's pawn gives the view and receives input.
//
// A pawn ticks by default. Possession is the controller's call (APlayerController::Possess); the
// pawn only records its controller. Which player possesses it is the level's choice.
#pragma once

#include "Engine/World/Actor.h"

class AController;

// Which local player possesses a pawn by itself; the game sets Disabled everywhere.
enum class EAutoPossessPlayer : uint8
{
    Disabled,
    Player0,
    Player1,
    Player2,
    Player3,
    Player4,
    Player5,
    Player6,
    Player7,
};
DECLARE_ENUM(EAutoPossessPlayer)

class APawn : public AActor
{
    DECLARE_CLASS(APawn, AActor)

public:
    APawn();

    EAutoPossessPlayer AutoPossessPlayer = EAutoPossessPlayer::Disabled;

    AController* GetController() const;
    bool IsPlayerControlled() const;

    // Called by the controller.
    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();

protected:
    // A destroyed pawn leaves its controller.
    void Destroyed() override;

private:
    TObjectPtr<AController> Controller;
};
