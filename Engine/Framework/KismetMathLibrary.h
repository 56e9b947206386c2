// UKismetMathLibrary: the maths that game code calls the way scripts do, by name or directly.
//
// Each function is static and reflected, so it can be reached through the library's class by
// name as well as called from C++. Where plain arithmetic would fail (a zero divisor) these
// functions report the script warning "Divide by zero" on the engine's message channel and
// yield 0, so a script carries on with a safe value. Random draws come from the engine random
// source (EngineRandom()), which a test or the command line can seed.
#pragma once

#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Framework/BlueprintFunctionLibrary.h"

class UKismetMathLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UKismetMathLibrary, UBlueprintFunctionLibrary)

    // A / B; 0 with the warning "Divide by zero" when B is 0.
    static float Divide_FloatFloat(float A, float B);
    // Remainder of A by B with the sign of A (-0.25 % 1 is -0.25); 0 with the warning when B is 0.
    static float Percent_FloatFloat(float A, float B);
    // The nearest whole number, halves upwards (-0.5 gives 0, 0.5 gives 1).
    static int32 Round(float A);

    // Current moved towards Target by at most InterpSpeed * DeltaTime. Within a squared
    // difference of 1e-8 it snaps to Target; a step that is not positive leaves Current as is.
    static float FInterpTo_Constant(float Current, float Target, float DeltaTime, float InterpSpeed);
    // The point InterpSpeed * DeltaTime along the straight line from Current to Target, or
    // Target when it is that close or closer; Current when the step is not positive.
    static FVector VInterpTo_Constant(FVector Current, FVector Target, float DeltaTime, float InterpSpeed);

    // A unit vector along A: A itself when its squared length is exactly 1, the zero vector when
    // its squared length is below Tolerance.
    static FVector Normal(FVector A, float Tolerance = 1.e-4f);
    // The same rule on (A.X, A.Y, 0).
    static FVector Vector_Normal2D(FVector A, float Tolerance = 1.e-4f);

    // The rotation whose forward axis points along X, with no roll; zero for the zero vector.
    static FRotator MakeRotFromX(FVector X);
    // The rotation whose up axis points along Z; (0, 0, 1) gives (0, -90, 0).
    static FRotator MakeRotFromZ(FVector Z);
    static FVector GetForwardVector(FRotator InRot);
    // A - B with each axis wrapped into (-180, 180], so a turn of 200 reads as -160.
    static FRotator NormalizedDeltaRotator(FRotator A, FRotator B);

    // Pitch, yaw and (when bRoll) roll each drawn from 0 to 360 degrees, in that order.
    static FRotator RandomRotator(bool bRoll);
    // Min + (Max - Min) * r / 32767 for the next engine random integer r: both ends reachable.
    static float RandomFloatInRange(float Min, float Max);
};
