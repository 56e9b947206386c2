// UKismetSystemLibrary: script utilities: latent delays, debug prints, property setters by name, traces.
//
// Delay is the only deferred work a script can start: it resumes the caller's named function
// later on the game thread (Engine/World/LatentActionManager.h). PrintString shows and logs only
// in the development build. The setters by name do nothing when the object or the property is
// missing, and report a property of another type as a script error.
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Framework/BlueprintFunctionLibrary.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/LatentActionManager.h"

class AActor;

class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UKismetSystemLibrary, UBlueprintFunctionLibrary)

public:
    // Resumes LatentInfo.ExecutionFunction on LatentInfo.CallbackTarget with LatentInfo.Linkage after
    // Duration world seconds; while one with the same target and UUID is pending, does nothing.
    static void Delay(const UObject* WorldContextObject, float Duration, FLatentActionInfo LatentInfo);

    static void PrintString(const UObject* WorldContextObject, const FString& InString, bool bPrintToScreen,
        bool bPrintToLog, FLinearColor TextColor, float Duration);

    static void SetFloatPropertyByName(UObject* Object, FName PropertyName, float Value);
    static void SetIntPropertyByName(UObject* Object, FName PropertyName, int32 Value);
    static void SetBoolPropertyByName(UObject* Object, FName PropertyName, bool Value);
    static void SetObjectPropertyByName(UObject* Object, FName PropertyName, UObject* Value);

    static bool IsValid(const UObject* Object) { return ::IsValid(Object); }

    // The nearest blocking hit on TraceChannel's channel from Start to End. Defined with the traces.
    static bool LineTraceSingle(const UObject* WorldContextObject, FVector Start, FVector End,
        ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
        EDrawDebugTrace DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
        FLinearColor TraceColor = FLinearColor(1.f, 0.f, 0.f), FLinearColor TraceHitColor = FLinearColor(0.f, 1.f, 0.f),
        float DrawTime = 5.f);
};
