// AController: an actor that possesses a pawn. The player controller is the one kind used here.
#pragma once

#include "Engine/World/Actor.h"

class APawn;

class AController : public AActor
{
    DECLARE_CLASS(AController, AActor)

public:
    AController();

    APawn* GetPawn() const;
    // Releases the current pawn (if any) and takes InPawn; a pawn held by another controller is
    // released from it first. Null unpossesses.
    virtual void Possess(APawn* InPawn);
    virtual void UnPossess();

protected:
    virtual void OnPossess(APawn* InPawn) {}
    virtual void OnUnPossess() {}

private:
    TObjectPtr<APawn> Pawn;
};
