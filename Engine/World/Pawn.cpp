/*
 * Keeps a pawn's link to its controller: possession sets and clears one pointer, the queries read
 * it, and destruction ends it through the controller.
 */
#include "Engine/World/Pawn.h"

#include "Engine/World/PlayerController.h"

DEFINE_ENUM(EAutoPossessPlayer, "/Script/Engine", "Disabled, Player0, Player1, Player2, Player3, Player4, Player5, Player6, Player7")

BEGIN_ENGINE_CLASS(APawn, "Pawn", "/Script/Engine", CLASS_Config)
    UPROP(AutoPossessPlayer, CPF_GroupPerInstance)
    UPROP(Controller, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient)
    UFUNC(GetController, FUNC_GroupPure)
    UFUNC(IsPlayerControlled, FUNC_GroupPure)
END_CLASS()

APawn::APawn() { PrimaryActorTick.bCanEverTick = true; }

// False with no controller as well as with one of another class, since the cast yields null either
// way.
bool APawn::IsPlayerControlled() const { return Cast<APlayerController>(Controller.Get()) != nullptr; }

void APawn::PossessedBy(AController* NewController) { Controller = NewController; }

void APawn::UnPossessed() { Controller = nullptr; }

AController* APawn::GetController() const { return Controller.Get(); }

void APawn::Destroyed()
{
    // Goes through the controller because UnPossessed alone would clear only the pawn's side.
    if (AController* Current = GetController())
        Current->UnPossess();
    Super::Destroyed();
}
