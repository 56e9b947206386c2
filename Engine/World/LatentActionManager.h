// Latent actions: calls that resume a function by name later, on the game thread.
//
// A delay records its target (weakly), the function to resume, the entry point to pass and a
// UUID. The world advances its actions once per frame, after the actors have ticked; a finished
// action is removed before its function runs, so the function may start the same delay again.
// Actions are keyed by (target, UUID): while one is pending, an equal request does nothing. An
// action whose target has been destroyed (pending or freed) is dropped without running, so
// nothing late reaches a dead object.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/Object/Reflection.h"

// What a latent call needs to resume its caller.
struct FLatentActionInfo
{
    int32 Linkage = -1;         // entry point passed to ExecutionFunction as its one int32 parameter
    int32 UUID = 0;             // identifies the action among the target's pending ones
    FName ExecutionFunction;    // reflected function of CallbackTarget to call by name
    UObject* CallbackTarget = nullptr;

    FLatentActionInfo() = default;
    FLatentActionInfo(int32 InLinkage, int32 InUUID, const char* InFunctionName, UObject* InCallbackTarget)
        : Linkage(InLinkage), UUID(InUUID), ExecutionFunction(InFunctionName), CallbackTarget(InCallbackTarget)
    {
    }
};
DECLARE_STRUCT(FLatentActionInfo)

class FLatentActionManager
{
public:
    // Starts a delay unless one with the same target and UUID is pending. False when nothing new
    // started (already pending, or no target).
    bool AddDelay(const FLatentActionInfo& Info, float Duration, int64 CurrentFrame);
    bool IsPending(const UObject* Target, int32 UUID) const;
    int32 NumPending() const { return Actions.Num(); }

    // Advances every action made before CurrentFrame by DeltaSeconds and resumes those that are due,
    // in the order they were started.
    void Tick(float DeltaSeconds, int64 CurrentFrame);
    void Clear() { Actions.Empty(); }

private:
    struct FDelayAction
    {
        TObjectPtr<UObject> Target; // weak: a destroyed target drops the action
        int32 UUID = 0;
        int32 Linkage = -1;
        FName ExecutionFunction;
        double TimeRemaining = 0.0; // seconds
        int64 StartFrame = 0;       // an action does not count down in the frame it was started in
    };
    TArray<FDelayAction> Actions;
};
