/*
 * Collects one frame's key events and axis motion, then dispatches them through a stack of input
 * components. The expected order is BeginFrame, the input calls, any consuming by the UI, then
 * ProcessInputStack. Held keys and the cursor position carry over between frames, while events and
 * axis sums do not. The dispatch first walks the stack and records calls, then makes them.
 */
#include "Engine/Input/PlayerInput.h"

#include <algorithm>
#include <vector>

void FPlayerInput::BeginFrame()
{
    FrameEvents.Empty();
    FrameAxes.clear();
}

void FPlayerInput::InputKey(const FKey& Key, EInputEvent Event)
{
    if (Event == IE_Pressed)
    {
        // The held set doubles as the repeat filter: the insert fails for a key that is already
        // down, and no event is recorded.
        if (!HeldKeys.insert(Key).second)
            return;
    }
    else if (Event == IE_Released)
    {
        if (HeldKeys.erase(Key) == 0)
            return;
    }
    else
        return;
    FrameEvents.Add({Key, Event});
}

void FPlayerInput::InputAxis(const FKey& AxisKey, float Delta)
{
    // A missing entry starts at 0, so several motions in one frame add up.
    FrameAxes[AxisKey] += Delta;
}

void FPlayerInput::SetCursorPosition(const FVector2D& Position)
{
    // Moving from (100, 200) to (110, 190) adds 10 to MouseX and 200 - 190 = 10 to MouseY.
    if (bHasCursorPosition)
    {
        InputAxis(EKeys::MouseX, Position.X - CursorPosition.X);
        InputAxis(EKeys::MouseY, CursorPosition.Y - Position.Y); // window Y grows downwards
    }
    CursorPosition = Position;
    bHasCursorPosition = true;
}

float FPlayerInput::GetAxisValue(const FKey& AxisKey) const
{
    const auto It = FrameAxes.find(AxisKey);
    return It == FrameAxes.end() ? 0.f : It->second;
}

void FPlayerInput::ConsumeFrameEvents(const FKey& Key)
{
    // Removes presses and releases alike but leaves HeldKeys untouched, so IsKeyDown still reports
    // the key.
    std::erase_if(FrameEvents, [&](const FKeyEventRecord& E) { return E.Key == Key; });
}

void FPlayerInput::ConsumeFrameEvent(int32 Index)
{
    if (FrameEvents.IsValidIndex(Index))
        FrameEvents.RemoveAt(Index);
}

namespace
{
struct FPendingCall
{
    TObjectPtr<UObject> Target;
    FName FunctionName;
    FKey Key;
    bool bAxis = false;
    float AxisValue = 0.f;
};
} // namespace

void FPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& Stack, bool bGamePaused)
{
    std::vector<FPendingCall> Calls;
    // Runs parallel to FrameEvents by index. Consumption is per event: a binding that consumes a
    // press does not stop a release of the same key in the same frame.
    std::vector<bool> EventConsumed(FrameEvents.size(), false);
    std::unordered_set<FKey> ConsumedAxes;

    for (int32 Layer = Stack.Num() - 1; Layer >= 0; --Layer)
    {
        UInputComponent* Component = Stack[size_t(Layer)];
        if (!IsValid(Component))
            continue;

        // Keys consumed by this layer stop only after the whole layer ran: two bindings of one
        // key on the same component both fire.
        std::vector<size_t> ConsumeAfterLayer;
        for (size_t EventIndex = 0; EventIndex < FrameEvents.size(); ++EventIndex)
        {
            if (EventConsumed[EventIndex])
                continue;
            const FKeyEventRecord& Event = FrameEvents[EventIndex];
            for (const FInputKeyBinding& Binding : Component->KeyBindings)
            {
                if (Binding.Key != Event.Key || Binding.KeyEvent != Event.Event)
                    continue;
                // A binding skipped because of the pause consumes nothing, so layers below can
                // still receive the event.
                if (bGamePaused && !Binding.bExecuteWhenPaused)
                    continue;
                Calls.push_back({Binding.Target, Binding.FunctionName, Event.Key});
                if (Binding.bConsumeInput)
                    ConsumeAfterLayer.push_back(EventIndex);
            }
        }

        std::vector<FKey> AxesConsumedHere;
        for (FInputAxisKeyBinding& Binding : Component->AxisKeyBindings)
        {
            if (bGamePaused && !Binding.bExecuteWhenPaused)
                continue;
            // A consumed axis still produces a call, with 0, so a handler below sees the motion
            // stop.
            Binding.AxisValue = ConsumedAxes.contains(Binding.AxisKey) ? 0.f : GetAxisValue(Binding.AxisKey);
            Calls.push_back({Binding.Target, Binding.FunctionName, Binding.AxisKey, true, Binding.AxisValue});
            if (Binding.bConsumeInput)
                AxesConsumedHere.push_back(Binding.AxisKey);
        }

        for (size_t EventIndex : ConsumeAfterLayer)
            EventConsumed[EventIndex] = true;
        ConsumedAxes.insert(AxesConsumedHere.begin(), AxesConsumedHere.end());
        // Tested after this layer's own bindings were collected. Unlike a consumed axis, a blocked
        // layer's axis handlers are not called at all.
        if (Component->bBlockInput)
            break;
    }

    for (FPendingCall& Call : Calls)
    {
        // Checked just before each call, because an earlier handler in this loop may have
        // destroyed the target.
        UObject* Target = Call.Target.Get();
        if (!IsValid(Target))
            continue;
        if (Call.bAxis)
            Target->CallFunctionByName(Call.FunctionName, Call.AxisValue);
        else
            Target->CallFunctionByName(Call.FunctionName, Call.Key);
    }
}
