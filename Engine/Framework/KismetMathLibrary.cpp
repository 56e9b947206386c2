#include "Engine/Framework/KismetMathLibrary.h"

#include "Engine/Core/Math/Matrix.h"
#include "Engine/Core/Messages.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Object/Reflection.h"

namespace
{
// Library maths is pure: calling it changes nothing but its result.
constexpr uint32 FUNC_StaticPure = FUNC_GroupStatic | FUNC_BlueprintPure;

void ReportDivideByZero() { ScriptMessages().Warning("Divide by zero"); }

// A draw from 0 to 1 with both ends included, from the engine random source.
float RandomUnit() { return static_cast<float>(EngineRandom().Rand()) / static_cast<float>(FRandomSource::RandMax); }
} // namespace

BEGIN_ENGINE_CLASS(UKismetMathLibrary, "KismetMathLibrary", "/Script/Engine", CLASS_None)
    UFUNC(Divide_FloatFloat, FUNC_StaticPure, "A", "B")
    UFUNC(Percent_FloatFloat, FUNC_StaticPure, "A", "B")
    UFUNC(Round, FUNC_StaticPure, "A")
    UFUNC(FInterpTo_Constant, FUNC_StaticPure, "Current", "Target", "DeltaTime", "InterpSpeed")
    UFUNC(VInterpTo_Constant, FUNC_StaticPure, "Current", "Target", "DeltaTime", "InterpSpeed")
    UFUNC(Normal, FUNC_StaticPure, "A", "Tolerance")
    UFUNC(Vector_Normal2D, FUNC_StaticPure, "A", "Tolerance")
    UFUNC(MakeRotFromX, FUNC_StaticPure, "X")
    UFUNC(MakeRotFromZ, FUNC_StaticPure, "Z")
    UFUNC(GetForwardVector, FUNC_StaticPure, "InRot")
    UFUNC(NormalizedDeltaRotator, FUNC_StaticPure, "A", "B")
    UFUNC(RandomRotator, FUNC_StaticPure, "bRoll")
    UFUNC(RandomFloatInRange, FUNC_StaticPure, "Min", "Max")
END_CLASS()

float UKismetMathLibrary::Divide_FloatFloat(float A, float B)
{
    if (B == 0.f)
    {
        ReportDivideByZero();
        return 0.f;
    }
    return A / B;
}

float UKismetMathLibrary::Percent_FloatFloat(float A, float B)
{
    if (B == 0.f)
    {
        ReportDivideByZero();
        return 0.f;
    }
    return FMath::Fmod(A, B);
}

int32 UKismetMathLibrary::Round(float A)
{
    // FMath rounds from the fraction, so values just below a half (0.49999997) do not creep up
    // to the next whole number the way floor(A + 0.5) does in float.
    return FMath::RoundToInt(A);
}

float UKismetMathLibrary::FInterpTo_Constant(float Current, float Target, float DeltaTime, float InterpSpeed)
{
    const float Dist = Target - Current;
    if (FMath::Square(Dist) < SMALL_NUMBER)
        return Target;
    const float Step = InterpSpeed * DeltaTime;
    // A negative step would make the clamp below push away from the target.
    if (Step <= 0.f)
        return Current;
    return Current + FMath::Clamp(Dist, -Step, Step);
}

FVector UKismetMathLibrary::VInterpTo_Constant(FVector Current, FVector Target, float DeltaTime, float InterpSpeed)
{
    const FVector Delta = Target - Current;
    const float Distance = Delta.Size();
    const float Step = InterpSpeed * DeltaTime;
    if (Distance <= Step)
        return Target;
    if (Step <= 0.f)
        return Current;
    return Current + Delta * (Step / Distance);
}

FVector UKismetMathLibrary::Normal(FVector A, float Tolerance) { return A.GetSafeNormal(Tolerance); }

FVector UKismetMathLibrary::Vector_Normal2D(FVector A, float Tolerance) { return A.GetSafeNormal2D(Tolerance); }

FRotator UKismetMathLibrary::MakeRotFromX(FVector X) { return X.Rotation(); }

FRotator UKismetMathLibrary::MakeRotFromZ(FVector Z) { return FRotationMatrix::MakeFromZ(Z).Rotator(); }

FVector UKismetMathLibrary::GetForwardVector(FRotator InRot) { return InRot.Vector(); }

FRotator UKismetMathLibrary::NormalizedDeltaRotator(FRotator A, FRotator B) { return (A - B).GetNormalized(); }

FRotator UKismetMathLibrary::RandomRotator(bool bRoll)
{
    // Separate statements keep the draws in pitch, yaw, roll order.
    FRotator Result;
    Result.Pitch = RandomUnit() * 360.f;
    Result.Yaw = RandomUnit() * 360.f;
    Result.Roll = bRoll ? RandomUnit() * 360.f : 0.f;
    return Result;
}

float UKismetMathLibrary::RandomFloatInRange(float Min, float Max) { return Min + (Max - Min) * RandomUnit(); }
