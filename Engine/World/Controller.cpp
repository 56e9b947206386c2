/*
 * Keeps the link from a controller to its pawn and notifies the pawn first, then the controller's
 * own hook, on each change.
 */
#include "Engine/World/Controller.h"

#include "Engine/World/Pawn.h"

BEGIN_ENGINE_CLASS(AController, "Controller", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
    UPROP(Pawn, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient)
    UFUNC(GetPawn, FUNC_GroupPure)
    UFUNC(Possess, FUNC_GroupCallable, "InPawn")
    UFUNC(UnPossess, FUNC_GroupCallable)
END_CLASS()

AController::AController() = default;

void AController::Possess(APawn* InPawn)
{
    if (InPawn == Pawn.Get())
        return;
    // Comes before the null test, which is how a null InPawn releases the current pawn.
    UnPossess();
    if (!InPawn)
        return;
    if (AController* Previous = InPawn->GetController())
        Previous->UnPossess();
    Pawn = InPawn;
    InPawn->PossessedBy(this);
    OnPossess(InPawn);
}

void AController::UnPossess()
{
    APawn* Old = Pawn.Get();
    if (!Old)
        return;
    // Cleared before the callbacks, so they find no pawn here and a nested UnPossess returns at
    // once.
    Pawn = nullptr;
    Old->UnPossessed();
    OnUnPossess();
}

APawn* AController::GetPawn() const { return Pawn.Get(); }
