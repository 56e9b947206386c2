/*
 * Ties a controller to its pawn and to the input components that hear the player, and answers
 * cursor and view queries. BuildInputStack merges the pawn's component, the controller's own and
 * the pushed ones at the moment it is called, so InputStack itself holds just the pushed part. The
 * queries write their outputs on failure too, so a caller that ignores the result reads zeros or a
 * default view, not leftovers.
 */
#include "Engine/World/PlayerController.h"

#include "Engine/World/Pawn.h"
#include "Engine/Input/InputComponent.h"
#include "Engine/World/CameraComponent.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(APlayerController, "PlayerController", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
    UPROP(bShowMouseCursor, CPF_GroupPerInstance)
    UPROP(bEnableClickEvents, CPF_GroupPerInstance)
    UFUNC(GetMousePosition, FUNC_GroupPureOut, "LocationX", "LocationY")
    UFUNC(GetHitResultUnderCursorByChannel, FUNC_GroupPureOut, "TraceChannel", "bTraceComplex", "HitResult")
END_CLASS()

APlayerController::APlayerController() = default;

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    CreateInputComponentOnce();
}

void APlayerController::Destroyed()
{
    // The pawn is released before the base class runs its own part of the destruction.
    UnPossess();
    Super::Destroyed();
}

void APlayerController::OnPossess(APawn* InPawn)
{
    if (InPawn)
        InPawn->CreateInputComponentOnce();
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
    // A component already in the list keeps its place: pushing it again does not raise it to the
    // top. To raise it, pop it first.
    if (Input && !IsInputComponentInStack(Input))
        InputStack.Add(Input);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
    return Input && InputStack.Remove(Input) > 0;
}

bool APlayerController::IsInputComponentInStack(const UInputComponent* Input) const
{
    for (const TObjectPtr<UInputComponent>& Entry : InputStack)
        if (Entry.Get() == Input)
            return true;
    return false;
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& OutStack) const
{
    OutStack.Empty();
    // An input component's outer is the object that receives its input.
    auto Add = [&OutStack](UInputComponent* Input) {
        // The first place found wins. With pawn component P, own component C and pushed entries P
        // and X, the result is P, C, X.
        if (Input && ::IsValid(Input->GetOuter()) && !OutStack.Contains(Input))
            OutStack.Add(Input);
    };
    if (APawn* Pawn = GetPawn(); ::IsValid(Pawn))
        Add(Pawn->InputComponent.Get());
    Add(InputComponent.Get());
    for (const TObjectPtr<UInputComponent>& Entry : InputStack)
        Add(Entry.Get());
}

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
    const UWorld* World = GetWorld();
    if (!World || !World->ViewportState.bHasCursor)
    {
        LocationX = 0.f;
        LocationY = 0.f;
        return false;
    }
    LocationX = World->ViewportState.CursorPosition.X;
    LocationY = World->ViewportState.CursorPosition.Y;
    return true;
}

bool APlayerController::GetCameraView(FMinimalViewInfo& OutView) const
{
    const APawn* Pawn = GetPawn();
    if (!::IsValid(Pawn))
    {
        OutView = FMinimalViewInfo();
        return false;
    }
    if (const UCameraComponent* Camera = Pawn->FindComponentByClass<UCameraComponent>())
    {
        Camera->GetCameraView(OutView);
        return true;
    }
    OutView = FMinimalViewInfo();
    OutView.Location = Pawn->K2_GetActorLocation();
    OutView.Rotation = Pawn->K2_GetActorRotation();
    return true;
}
