/*
 * Registers and implements the script utilities by handing each job on. Delay goes to the latent
 * action manager of the context's world, prints and type errors go to the script message channel,
 * and the setters go through property reflection. The float, int and bool setters share
 * SetValueByName, while the object setter follows the same steps with its own error text.
 */
#include "Engine/Framework/KismetSystemLibrary.h"

#include "Engine/Core/Messages.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UKismetSystemLibrary, "KismetSystemLibrary", "/Script/Engine", CLASS_None)
    UFUNC(Delay, FUNC_GroupStatic, "WorldContextObject", "Duration", "LatentInfo")
    UFUNC(PrintString, FUNC_GroupStatic, "WorldContextObject", "InString", "bPrintToScreen", "bPrintToLog", "TextColor",
        "Duration")
    UFUNC(SetFloatPropertyByName, FUNC_GroupStatic, "Object", "PropertyName", "Value")
    UFUNC(SetIntPropertyByName, FUNC_GroupStatic, "Object", "PropertyName", "Value")
    UFUNC(SetBoolPropertyByName, FUNC_GroupStatic, "Object", "PropertyName", "Value")
    UFUNC(SetObjectPropertyByName, FUNC_GroupStatic, "Object", "PropertyName", "Value")
    UFUNC(IsValid, FUNC_GroupStatic, "Object")
    UFUNC(LineTraceSingle, FUNC_GroupStatic, "WorldContextObject", "Start", "End", "TraceChannel", "bTraceComplex",
        "ActorsToIgnore", "DrawDebugType", "OutHit", "bIgnoreSelf", "TraceColor", "TraceHitColor", "DrawTime")
END_CLASS()

namespace
{
// The setters by name share this: a missing object or property does nothing, as scripts rely
// on; a property of another type is a mistake in the caller, reported.
template <class T>
void SetValueByName(const char* Caller, UObject* Object, FName PropertyName, const T& Value)
{
    // Looking the property up first keeps a missing one silent, so a failed set below can be
    // reported as a type mismatch.
    if (!Object || !FindPropertyByName(Object, PropertyName))
        return;
    if (!SetPropertyByName(Object, PropertyName, Value))
        ScriptMessages().Error(FormatString("%s: property %s of %s has another type", Caller,
            PropertyName.ToString().c_str(), Object->GetName().c_str()));
}
} // namespace

void UKismetSystemLibrary::Delay(const UObject* WorldContextObject, float Duration, FLatentActionInfo LatentInfo)
{
    UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (!World)
    {
        // Nothing is queued on this path, so this call never resumes the caller's function; the
        // log line is the only trace of it.
        EngineLog().Write("World", "Delay with a world context in no world does nothing");
        return;
    }
    // Duration is passed on without a range check here, together with the current frame number.
    World->GetLatentActionManager().AddDelay(LatentInfo, Duration, World->GetFrameNumber());
}

void UKismetSystemLibrary::PrintString(const UObject* WorldContextObject, const FString& InString, bool bPrintToScreen,
    bool bPrintToLog, FLinearColor TextColor, float Duration)
{
    // A shipping build still compiles this call but never runs it, so code must not depend on a
    // print having an effect. The context is not read, so a null one prints as well.
    if constexpr (!GIsShipping)
        ScriptMessages().Print(InString, TextColor, Duration, bPrintToScreen, bPrintToLog);
}

void UKismetSystemLibrary::SetFloatPropertyByName(UObject* Object, FName PropertyName, float Value)
{
    // The template type is deduced from Value, so the parameter type of each wrapper decides which
    // kind of property is set. The literal names the wrapper in the error text.
    SetValueByName("SetFloatPropertyByName", Object, PropertyName, Value);
}

void UKismetSystemLibrary::SetIntPropertyByName(UObject* Object, FName PropertyName, int32 Value)
{
    SetValueByName("SetIntPropertyByName", Object, PropertyName, Value);
}

void UKismetSystemLibrary::SetBoolPropertyByName(UObject* Object, FName PropertyName, bool Value)
{
    SetValueByName("SetBoolPropertyByName", Object, PropertyName, Value);
}

void UKismetSystemLibrary::SetObjectPropertyByName(UObject* Object, FName PropertyName, UObject* Value)
{
    // The same silent exit as in SetValueByName, and it also keeps the error below from reading a
    // null Object.
    if (!Object || !FindPropertyByName(Object, PropertyName))
        return;
    // The leading :: is needed: inside the class the plain name finds this member, not the global
    // function that answers whether the value was accepted.
    if (!::SetObjectPropertyByName(Object, PropertyName, Value))
        ScriptMessages().Error(FormatString("SetObjectPropertyByName: property %s of %s cannot hold %s",
            PropertyName.ToString().c_str(), Object->GetName().c_str(), Value ? Value->GetName().c_str() : "None"));
}
