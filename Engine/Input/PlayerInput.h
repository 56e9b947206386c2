// FPlayerInput: one player's key state for the current frame, and the input stack dispatch.
//
// The engine loop fills it at the start of every frame from platform events or the input
// script (key and button changes in the order they happened, cursor motion, wheel delta),
// lets the UI take the presses it handles, and then hands it the player controller's input
// stack (bottom to top). ProcessInputStack walks the stack from the top: a key binding that
// consumes its key stops that key for the layers below; axis bindings run every frame with the
// frame's value (0 when nothing moved, or when a layer above consumed the axis). Handlers are
// collected during the walk and called after it, so a handler that changes the stack (enables
// input on another actor, travels) does not disturb the current dispatch.
#pragma once

#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Input/InputComponent.h"

#include <unordered_map>
#include <unordered_set>

struct FKeyEventRecord
{
    FKey Key;
    EInputEvent Event = IE_Pressed;  // IE_Pressed or IE_Released
};

class FPlayerInput
{
public:
    // Forgets the previous frame's events and axis deltas; held keys stay held.
    void BeginFrame();

    // A key or button went down or up. A press of a key already held, or a release of a key
    // not held, is not an event (the platform repeats and the script may say it twice).
    void InputKey(const FKey& Key, EInputEvent Event);
    // Adds to an axis value of this frame (MouseWheelAxis: wheel notches; MouseX/MouseY: pixels).
    void InputAxis(const FKey& AxisKey, float Delta);
    // Moves the cursor (window pixels) and adds the motion to MouseX and MouseY (Y up).
    void SetCursorPosition(const FVector2D& Position);

    FVector2D GetCursorPosition() const { return CursorPosition; }
    bool HasCursorPosition() const { return bHasCursorPosition; }
    bool IsKeyDown(const FKey& Key) const { return HeldKeys.contains(Key); }
    float GetAxisValue(const FKey& AxisKey) const;
    const TArray<FKeyEventRecord>& GetFrameEvents() const { return FrameEvents; }

    // Takes this frame's events of Key away from the input stack (the UI handled them).
    void ConsumeFrameEvents(const FKey& Key);
    // Takes one event away (by its index in GetFrameEvents()).
    void ConsumeFrameEvent(int32 Index);

    // Step 3 of the engine loop's frame (FEngineLoop). Stack is bottom to top, as
    // APlayerController::BuildInputStack lists it. Paused: only bindings that execute when paused run.
    void ProcessInputStack(const TArray<UInputComponent*>& Stack, bool bGamePaused);

private:
    std::unordered_set<FKey> HeldKeys;
    TArray<FKeyEventRecord> FrameEvents;           // this frame, in order
    std::unordered_map<FKey, float> FrameAxes;     // this frame's axis deltas
    FVector2D CursorPosition{0.f, 0.f};            // window pixels
    bool bHasCursorPosition = false;               // the first position is not a motion
};
