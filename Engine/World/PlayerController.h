// APlayerController: the local player's will in the world: its pawn, its input stack, its cursor.
//
// The input stack decides who hears the player's keys. BuildInputStack lists it bottom to top:
// the possessed pawn's input component, the controller's own, then the components actors pushed
// with EnableInput, the last pushed on top; the frame's dispatch (Engine/Input/PlayerInput.h)
// walks it from the top. The cursor position comes from the world's viewport state, which the
// engine loop writes; the view is the possessed pawn's first camera (GetCameraView).
#pragma once

#include "Engine/World/Controller.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/SceneView.h"

class UInputComponent;

class APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController)

public:
    APlayerController();

    bool bShowMouseCursor = false;  // the cursor is drawn over the game
    bool bEnableClickEvents = false; // kept as set; clicks reach bindings either way

    // Possessing a pawn gives it its input component with its class's bindings.
    void OnPossess(APawn* InPawn) override;

protected:
    // The controller's own bindings (its class's binding objects) live on its own input component,
    // made once its components are registered, before anything begins play.
    void PostInitializeComponents() override;
    // A destroyed player controller lets go of its pawn.
    void Destroyed() override;

public:

    // The input stack. Pushing a component already there, or popping one not there, does nothing.
    void PushInputComponent(UInputComponent* Input);
    bool PopInputComponent(UInputComponent* Input);
    bool IsInputComponentInStack(const UInputComponent* Input) const;
    // Bottom to top; components of destroyed actors are left out.
    void BuildInputStack(TArray<UInputComponent*>& OutStack) const;

    // The cursor in window pixels. False (and 0, 0) before the engine knows where it is.
    bool GetMousePosition(float& LocationX, float& LocationY) const;
    // The first blocking hit under the cursor on TraceChannel's channel. Defined with the traces.
    bool GetHitResultUnderCursorByChannel(ETraceTypeQuery TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;

    // The player's view: the pawn's first camera component (through its spring arm), or the pawn
    // itself at 90 degrees when it has no camera. False when there is no pawn (the view is then
    // the default one at the origin).
    bool GetCameraView(FMinimalViewInfo& OutView) const;

private:
    TArray<TObjectPtr<UInputComponent>> InputStack; // pushed components, bottom to top
};
