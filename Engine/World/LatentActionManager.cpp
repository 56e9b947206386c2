#include "Engine/World/LatentActionManager.h"

#include "Engine/Core/Messages.h"

BEGIN_STRUCT(FLatentActionInfo, "/Script/Engine", "LatentActionInfo")
    UFIELD(Linkage)
    UFIELD(UUID)
    UFIELD(ExecutionFunction)
    UFIELD(CallbackTarget)
END_STRUCT()

namespace
{
// Frame times are floats: a delay of a whole number of frames would otherwise end a frame late
// whenever the sum of the frame times rounds just below the duration.
constexpr double DelayTolerance = 1e-6;
} // namespace

bool FLatentActionManager::AddDelay(const FLatentActionInfo& Info, float Duration, int64 CurrentFrame)
{
    if (!Info.CallbackTarget)
    {
        EngineLog().Write("World", "Delay without a callback target does nothing");
        return false;
    }
    if (IsPending(Info.CallbackTarget, Info.UUID))
        return false;
    Actions.Add(FDelayAction{Info.CallbackTarget, Info.UUID, Info.Linkage, Info.ExecutionFunction, double(Duration), CurrentFrame});
    return true;
}

bool FLatentActionManager::IsPending(const UObject* Target, int32 UUID) const
{
    for (const FDelayAction& Action : Actions)
        if (Action.UUID == UUID && Action.Target.Get() == Target)
            return true;
    return false;
}

void FLatentActionManager::Tick(float DeltaSeconds, int64 CurrentFrame)
{
    // Finished actions leave the list before any of them runs: a resumed function may start new
    // delays (even the same one again), which then wait for the next frame.
    TArray<FDelayAction> Due;
    for (int32 Index = 0; Index < Actions.Num();)
    {
        FDelayAction& Action = Actions[Index];
        if (!::IsValid(Action.Target.Get()))
        {
            Actions.RemoveAt(Index);
            continue;
        }
        if (Action.StartFrame < CurrentFrame)
            Action.TimeRemaining -= DeltaSeconds;
        if (Action.TimeRemaining <= DelayTolerance && Action.StartFrame < CurrentFrame)
        {
            Due.Add(Action);
            Actions.RemoveAt(Index);
            continue;
        }
        ++Index;
    }
    for (FDelayAction& Action : Due)
    {
        UObject* Target = Action.Target.Get();
        // An earlier resume of this frame may have destroyed the target.
        if (::IsValid(Target))
            Target->CallFunctionByName(Action.ExecutionFunction, Action.Linkage);
    }
}
