// FMath: the scalar maths the vector, rotator, quaternion, matrix and transform types are built
// on, all in single precision because game results are float results.
//
// Trigonometry takes radians; rotators keep degrees and convert at the edge. Float-to-integer
// conversions saturate at the int32 range and read NaN as 0, so a stray value can never turn
// into undefined behaviour in a cast. The tolerance constants are also visible unqualified
// (`PI`, `SMALL_NUMBER`), the way engine code usually spells them.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <cmath>
#include <limits>

inline constexpr float PI = 3.1415926535897932f;
inline constexpr float SMALL_NUMBER = 1.e-8f;        // below this a squared length counts as zero
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;  // default tolerance for "nearly equal" vectors and angles
inline constexpr float BIG_NUMBER = 3.4e+38f;

struct FMath
{
    static constexpr float PI = ::PI;
    static constexpr float SMALL_NUMBER = ::SMALL_NUMBER;
    static constexpr float KINDA_SMALL_NUMBER = ::KINDA_SMALL_NUMBER;
    static constexpr float BIG_NUMBER = ::BIG_NUMBER;

    template <class T>
    static constexpr T Clamp(T X, T MinValue, T MaxValue) { return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue); }
    template <class T>
    static constexpr T Min(T A, T B) { return A <= B ? A : B; }
    template <class T>
    static constexpr T Max(T A, T B) { return A >= B ? A : B; }
    template <class T>
    static constexpr T Abs(T A) { return A >= T(0) ? A : -A; }
    template <class T>
    static constexpr T Square(T A) { return A * A; }
    template <class T>
    static constexpr T Sign(T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }
    template <class T>
    static constexpr T Lerp(const T& A, const T& B, float Alpha) { return A + (B - A) * Alpha; }

    static float Sqrt(float Value) { return std::sqrt(Value); }
    static float InvSqrt(float Value) { return 1.f / std::sqrt(Value); }
    static float Sin(float Radians) { return std::sin(Radians); }
    static float Cos(float Radians) { return std::cos(Radians); }
    static float Tan(float Radians) { return std::tan(Radians); }
    static float Asin(float Value) { return std::asin(Clamp(Value, -1.f, 1.f)); }
    static float Acos(float Value) { return std::acos(Clamp(Value, -1.f, 1.f)); }
    static float Atan(float Value) { return std::atan(Value); }
    static void SinCos(float& OutSin, float& OutCos, float Radians)
    {
        OutSin = std::sin(Radians);
        OutCos = std::cos(Radians);
    }

    // The origin has no direction; 0 is returned for it whatever the signs of the zeros, so
    // that the zero vector (also a negated one) faces along +X.
    static float Atan2(float Y, float X) { return (Y == 0.f && X == 0.f) ? 0.f : std::atan2(Y, X); }

    static constexpr float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.f); }
    static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.f / PI); }

    // Sine and cosine of an angle in degrees. The angle is first wrapped into (-360, 360) so that
    // large accumulated angles keep their precision and 370 gives exactly what 10 gives.
    static void SinCosDegrees(float& OutSin, float& OutCos, float Degrees)
    {
        SinCos(OutSin, OutCos, DegreesToRadians(Fmod(Degrees, 360.f)));
    }

    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyZero(float Value, float Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsNaN(float Value) { return std::isnan(Value); }
    static bool IsFinite(float Value) { return std::isfinite(Value); }

    // Remainder with the sign of the dividend (-5.5 mod 2 is -1.5). A zero divisor yields 0
    // rather than NaN, which would otherwise spread through every transform it touches.
    static float Fmod(float X, float Y) { return Y == 0.f ? 0.f : std::fmod(X, Y); }

    static int32 FloorToInt(float Value) { return SaturateToInt(std::floor(Value)); }
    static int32 CeilToInt(float Value) { return SaturateToInt(std::ceil(Value)); }
    static int32 TruncToInt(float Value) { return SaturateToInt(std::trunc(Value)); }

    // Halves round up, towards +infinity (2.5 -> 3, -2.5 -> -2). Computed from the fraction
    // rather than as floor(Value + 0.5), which rounds 0.49999997 up to 1 in float.
    static int32 RoundToInt(float Value)
    {
        const float Floor = std::floor(Value);
        return SaturateToInt(Value - Floor >= 0.5f ? Floor + 1.f : Floor);
    }

private:
    static int32 SaturateToInt(float Whole)
    {
        if (std::isnan(Whole))
        {
            return 0;
        }
        if (Whole >= 2147483648.f)
        {
            return std::numeric_limits<int32>::max();
        }
        if (Whole < -2147483648.f)
        {
            return std::numeric_limits<int32>::min();
        }
        return static_cast<int32>(Whole);
    }
};
