/*
 * Exercises the math library's static functions by calling them directly, mostly with tables of
 * inputs and expected results compared through two tolerance helpers. Tests that look at script
 * warnings or use the engine's random source first open an engine-services scope, then read the
 * messages or reseed that source. Two of the random tests seed a local source with the same number
 * and compare it draw by draw, which checks how many draws a call spends and in what order. One
 * test chains several functions into the drag-to-slices calculation, and the last reaches them
 * through reflection.
 */
#include "Engine/Framework/KismetMathLibrary.h"

#include "Engine/Core/Messages.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Object/Reflection.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using UMath = UKismetMathLibrary;

// An absolute margin, used for unit vectors and for angles in degrees alike. Floats near 180 lie
// about 1.5e-5 apart, so 1e-4 leaves room for a few rounding steps there.
constexpr float Tolerance = 1.e-4f;

// Equals yields a bare bool, so the failure text has to print both vectors itself.
void ExpectVectorNear(const FVector& Actual, const FVector& Expected, const char* Why)
{
    EXPECT_TRUE(Actual.Equals(Expected, Tolerance))
        << Why << ": got (" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << "), expected ("
        << Expected.X << ", " << Expected.Y << ", " << Expected.Z << ")";
}

// Compares the angles as numbers, not the orientations they describe: 180 against -180 fails
// although both face the same way. The wrapping tests depend on that difference.
void ExpectRotatorNear(const FRotator& Actual, const FRotator& Expected, const char* Why)
{
    EXPECT_NEAR(Actual.Pitch, Expected.Pitch, Tolerance) << Why;
    EXPECT_NEAR(Actual.Yaw, Expected.Yaw, Tolerance) << Why;
    EXPECT_NEAR(Actual.Roll, Expected.Roll, Tolerance) << Why;
}

// A seed whose first draw from the engine random source is Wanted, found by trying seeds in
// order so the test does not depend on how the source turns a seed into numbers.
std::optional<uint32> SeedForFirstDraw(int32 Wanted)
{
    // Stops after 2^24 = 16,777,216 seeds, so a value that no tried seed produces ends in nullopt
    // instead of an endless search.
    for (uint32 Seed = 0; Seed < (1u << 24); ++Seed)
    {
        // A new source for each seed keeps draws from an earlier try out of the result.
        FRandomSource Source;
        Source.Seed(Seed);
        if (Source.Rand() == Wanted)
            return Seed;
    }
    return std::nullopt;
}

// One drag in degrees, the width of a slice in degrees, and the signed number of whole slices it
// should snap to.
struct FSnapCase
{
    float SweptYaw;
    float SliceAngle;
    int32 Slices;
};

TEST(KismetMathRound, SweptYawDividedBySliceAngleRoundsHalvesUpwards)
{
    // Yaws such as 22.5 and 67.5 are exact in a float, so their quotients are true halves. -67.5 /
    // 45 is -1.5 and must give -1; rounding away from zero would give -2.
    const FSnapCase Cases[] = {
        {22.4f, 45.f, 0},    // just under half a slice snaps back
        {22.5f, 45.f, 1},    // 0.5 goes up
        {-22.5f, 45.f, 0},   // -0.5 also goes up, to 0
        {-22.6f, 45.f, -1},  // -0.502
        {67.5f, 45.f, 2},
        {-67.5f, 45.f, -1},
        {100.f, 45.f, 2},    // 2.22
        {-160.f, 45.f, -4},  // -3.56
        {130.f, 60.f, 2},    // 2.17 slices of a six-slice board
    };
    for (const FSnapCase& Case : Cases)
    {
        // Opened inside the loop, so the warning check at the end of a pass belongs to that case's
        // own scope.
        FScopedEngineServices Services;
        EXPECT_EQ(UMath::Round(UMath::Divide_FloatFloat(Case.SweptYaw, Case.SliceAngle)), Case.Slices)
            << "yaw " << Case.SweptYaw << " over " << Case.SliceAngle;
        EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning), 0);
    }
}

TEST(KismetMathRound, ValuesJustBelowAHalfRoundDown)
{
    // The largest float below 0.5. Adding 0.5 to it in single precision rounds up to 1.0, so a
    // plain floor(x + 0.5f) would return 1 instead of 0.
    EXPECT_EQ(UMath::Round(0.49999997f), 0);
    // The first float beyond -0.5 on the negative side, so it is nearer to -1 than the half that
    // goes up to 0.
    EXPECT_EQ(UMath::Round(-0.50000006f), -1);
    EXPECT_EQ(UMath::Round(2.f), 2);
}

TEST(KismetMathDivide, AZeroDivisorWarnsOncePerCallAndYieldsZero)
{
    FScopedEngineServices Services;
    EXPECT_FLOAT_EQ(UMath::Divide_FloatFloat(360.f, 8.f), 45.f);
    EXPECT_FLOAT_EQ(UMath::Divide_FloatFloat(1.f, 8.f), 0.125f);
    // Checked before the zero divisors, so the two warnings counted later can come from those
    // calls alone.
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning), 0);

    EXPECT_EQ(UMath::Divide_FloatFloat(360.f, 0.f), 0.f);
    EXPECT_EQ(UMath::Divide_FloatFloat(0.f, 0.f), 0.f) << "0 / 0 is 0, not NaN";
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning, "Divide by zero"), 2);
    // The total matches the count of matching warnings, which rules out messages of another kind
    // or text.
    EXPECT_EQ(ScriptMessages().All().size(), 2u);
}

// The quotient is cut towards zero before the remainder is taken: -1.75 / 1 cuts to -1 and leaves
// -0.75, and 5.5 / -2 cuts to -2 and leaves 5.5 - 4 = 1.5. The divisor's sign has no effect on the
// result.
TEST(KismetMathPercent, RemainderKeepsTheSignOfTheDividend)
{
    FScopedEngineServices Services;
    const struct
    {
        float A, B, Expected;
    } Cases[] = {
        {-0.25f, 1.f, -0.25f},
        {1.25f, 1.f, 0.25f},
        {-1.75f, 1.f, -0.75f},
        {1.f, 1.f, 0.f},
        {0.625f, 1.f, 0.625f},
        {-5.5f, 2.f, -1.5f},
        {5.5f, -2.f, 1.5f},
    };
    for (const auto& Case : Cases)
        EXPECT_FLOAT_EQ(UMath::Percent_FloatFloat(Case.A, Case.B), Case.Expected) << Case.A << " % " << Case.B;
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning), 0);

    // A zero divisor is handled as in division: the result is 0 and one warning is logged.
    EXPECT_EQ(UMath::Percent_FloatFloat(0.5f, 0.f), 0.f);
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning, "Divide by zero"), 1);
}

TEST(KismetMathFInterpTo, StepsAtConstantSpeedAndArrivesWithoutOvershoot)
{
    // A ring position 0.3 ahead at speed 0.3 is reached after one second of 60 Hz frames.
    float Position = 0.f;
    const float Dt = 1.f / 60.f;
    // One frame's step is 0.3 x 1/60 = 0.005.
    EXPECT_NEAR(UMath::FInterpTo_Constant(Position, 0.3f, Dt, 0.3f), 0.005f, 1.e-6f);
    int32 Frames = 0;
    // The exact comparison can end the loop because the last step returns the target itself, not a
    // sum close to it. The limit of 1000 frames turns a value that never arrives into a failure
    // instead of a hang.
    while (Position != 0.3f && Frames < 1000)
    {
        const float Next = UMath::FInterpTo_Constant(Position, 0.3f, Dt, 0.3f);
        EXPECT_LE(Next - Position, 0.3f * Dt + 1.e-6f) << "no frame moves more than speed x delta";
        EXPECT_LE(Next, 0.3f) << "never past the target";
        Position = Next;
        ++Frames;
    }
    EXPECT_EQ(Position, 0.3f) << "ends exactly on the target";
    // Sixty steps of 0.005 make 0.3, but rounding errors add up over the frames, so one frame more
    // or less is accepted.
    EXPECT_NEAR(Frames, 60, 1);

    EXPECT_FLOAT_EQ(UMath::FInterpTo_Constant(0.5f, 0.25f, 0.1f, 1.f), 0.4f) << "moves downwards too";
    // The gap is 0.05 and the step 1, so the result is the target rather than 1.2.
    EXPECT_EQ(UMath::FInterpTo_Constant(0.2f, 0.25f, 1.f, 1.f), 0.25f) << "a step past the target lands on it";
}

// Time and speed are both zero here, so a step cannot move the value. Reaching the target shows
// that the closeness test comes before the step is considered.
TEST(KismetMathFInterpTo, SnapsWhenTheSquaredDifferenceIsBelowOneEMinus8)
{
    EXPECT_EQ(UMath::FInterpTo_Constant(0.30005f, 0.3f, 0.f, 0.f), 0.3f) << "difference 5e-5, squared 2.5e-9";
    EXPECT_EQ(UMath::FInterpTo_Constant(0.3002f, 0.3f, 0.f, 0.f), 0.3002f) << "difference 2e-4, squared 4e-8";
}

// The gap of 0.8 is far too wide for the snap, so an unchanged value is due to the zero or
// negative step.
TEST(KismetMathFInterpTo, ANonPositiveStepLeavesTheValueWhereItIs)
{
    EXPECT_EQ(UMath::FInterpTo_Constant(0.1f, 0.9f, 0.016f, 0.f), 0.1f);
    EXPECT_EQ(UMath::FInterpTo_Constant(0.1f, 0.9f, 0.f, 0.3f), 0.1f);
    EXPECT_EQ(UMath::FInterpTo_Constant(0.1f, 0.9f, 0.016f, -0.3f), 0.1f) << "a negative speed does not push away";
}

TEST(KismetMathVInterpTo, MovesOneStepAlongTheLineOrLandsOnTheTarget)
{
    // In the diagonal case the distance is 50 and the step 0.02 x 500 = 10, so a fifth of (30, 40)
    // is covered, giving (6, 8). In the third case the distance is 5 against a step of 50, which
    // would overshoot if it were not cut off.
    const struct
    {
        FVector Current, Target;
        float DeltaTime, Speed;
        FVector Expected;
        const char* Why;
    } Cases[] = {
        {{0, 0, 0}, {100, 0, 0}, 0.1f, 500.f, {50, 0, 0}, "one step of 50"},
        {{0, 0, 0}, {30, 40, 0}, 0.02f, 500.f, {6, 8, 0}, "along the diagonal"},
        {{10, 10, 10}, {13, 14, 10}, 0.1f, 500.f, {13, 14, 10}, "closer than a step: the target"},
        {{0, 0, 0}, {50, 0, 0}, 0.1f, 500.f, {50, 0, 0}, "exactly a step away: the target"},
        {{5, 5, 5}, {5, 5, 5}, 0.1f, 500.f, {5, 5, 5}, "already there"},
        {{0, 0, 0}, {100, 0, 0}, 0.f, 500.f, {0, 0, 0}, "no time: stays"},
        {{0, 0, 0}, {100, 0, 0}, 0.1f, 0.f, {0, 0, 0}, "no speed: stays"},
        {{0, 0, 0}, {100, 0, 0}, 0.1f, -500.f, {0, 0, 0}, "negative speed: stays"},
    };
    for (const auto& Case : Cases)
        ExpectVectorNear(UMath::VInterpTo_Constant(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected, Case.Why);
}

TEST(KismetMathVInterpTo, HandOverDistanceAtSixtyHertz)
{
    // Speed 500 at 60 Hz is a step of about 8.33: from 18 units out, one step leaves 9.67, and
    // one more step then lands within 2 units of the target.
    const FVector Target(100.f, 0.f, 0.f);
    const FVector After = UMath::VInterpTo_Constant({82.f, 0.f, 0.f}, Target, 1.f / 60.f, 500.f);
    EXPECT_NEAR(After.X, 82.f + 500.f / 60.f, 1.e-3f);
    const FVector Next = UMath::VInterpTo_Constant(After, Target, 1.f / 60.f, 500.f);
    // The second step ends near 98.67, about 1.33 short of the target; squared that is about 1.78,
    // under the limit of 2 x 2 = 4.
    EXPECT_LE(FVector::DistSquared(Next, Target), 4.f);
}

// The tolerance is compared with the squared length, not the length. With the default, a vector
// shorter than 0.01 becomes zero, while one of exactly 0.01 is still scaled up.
TEST(KismetMathNormal, ShortVectorsBecomeZeroAndUnitVectorsStayAsTheyAre)
{
    const struct
    {
        FVector In, Expected;
        const char* Why;
    } Cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}, "scaled to unit length"},
        {{0, -250, 0}, {0, -1, 0}, "long vector"},
        {{1, 0, 0}, {1, 0, 0}, "unit vector"},
        {{0.01f, 0, 0}, {1, 0, 0}, "squared length 1e-4 is not below the tolerance"},
        {{0.005f, 0.005f, 0}, {0, 0, 0}, "squared length 5e-5 is below 1e-4"},
        {{0, 0, 0}, {0, 0, 0}, "zero"},
    };
    for (const auto& Case : Cases)
        ExpectVectorNear(UMath::Normal(Case.In), Case.Expected, Case.Why);

    // Compared with EXPECT_EQ instead of the helper, since a result that was merely close would
    // hide a needless rescale.
    EXPECT_EQ(UMath::Normal({0.f, 0.f, -1.f}), FVector(0.f, 0.f, -1.f)) << "a unit vector is returned bit for bit";
    // The squared length 5e-5 fails the default tolerance but passes 1e-6, so the same vector is
    // now normalized.
    EXPECT_FALSE(UMath::Normal({0.005f, 0.005f, 0.f}, 1.e-6f).IsZero()) << "the tolerance is the caller's";
}

TEST(KismetMathNormal2D, DropsTheHeightBeforeTheToleranceTest)
{
    // The third case has a length of about 900, yet its horizontal part has a squared length of
    // 5e-5. Testing the tolerance before dropping the height would let it through.
    const struct
    {
        FVector In, Expected;
        const char* Why;
    } Cases[] = {
        {{3, 4, 12}, {0.6f, 0.8f, 0}, "height ignored"},
        {{0, 0, 5}, {0, 0, 0}, "straight up has no horizontal direction"},
        {{0.005f, 0.005f, 900}, {0, 0, 0}, "horizontal part below the tolerance"},
        {{-1, 0, 3}, {-1, 0, 0}, "unit horizontal part"},
    };
    for (const auto& Case : Cases)
        ExpectVectorNear(UMath::Vector_Normal2D(Case.In, 0.0001f), Case.Expected, Case.Why);
}

TEST(KismetMathRotators, MakeRotFromXFollowsTheDirectionWithNoRoll)
{
    // The input need not be of unit length: (0, -3, 0) gives a plain yaw of -90. Equal forward and
    // upward parts give a pitch of 45, and a zero vector gives the zero rotator.
    const struct
    {
        FVector X;
        FRotator Expected;
    } Cases[] = {
        {{1, 0, 0}, {0, 0, 0}},
        {{0, 1, 0}, {0, 90, 0}},
        {{-1, 0, 0}, {0, 180, 0}},
        {{0, -3, 0}, {0, -90, 0}},
        {{1, 0, 1}, {45, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& Case : Cases)
        ExpectRotatorNear(UMath::MakeRotFromX(Case.X), Case.Expected, "MakeRotFromX");
}

// A Z axis alone leaves the turn about it open, so this pins down which yaw the function picks for
// straight up.
TEST(KismetMathRotators, MakeRotFromUpIsYawMinusNinety)
{
    ExpectRotatorNear(UMath::MakeRotFromZ({0, 0, 1}), {0, -90, 0}, "MakeRotFromZ(0, 0, 1)");
}

TEST(KismetMathRotators, ForwardVectorOfAYawIsCosSin)
{
    for (float Yaw : {0.f, 3.6f, 90.f, 180.f, -45.f, 270.f, 360.f})
    {
        const float Radians = FMath::DegreesToRadians(Yaw);
        ExpectVectorNear(UMath::GetForwardVector({0, Yaw, 0}), {FMath::Cos(Radians), FMath::Sin(Radians), 0.f}, "yaw");
    }
    // Points spaced 3.6 degrees apart put number 25 at 90 degrees, where the forward vector is (0,
    // 1, 0).
    ExpectVectorNear(UMath::GetForwardVector({0, 25 * 3.6f, 0}) * 200.f, {0, 200, 0}, "point 25 of a ring of radius 200");
}

// The range leaves out -180 and includes 180: 0 - 180 comes back as 180. Differences of more than
// a full turn wrap too, as 540 becomes 180.
TEST(KismetMathRotators, NormalizedDeltaWrapsEachAxisIntoMinus180To180)
{
    const struct
    {
        FRotator A, B, Expected;
    } Cases[] = {
        {{0, 200, 0}, {0, 0, 0}, {0, -160, 0}},
        {{0, 180, 0}, {0, 0, 0}, {0, 180, 0}},
        {{0, 0, 0}, {0, 180, 0}, {0, 180, 0}},
        {{0, 10, 0}, {0, 350, 0}, {0, 20, 0}},
        {{0, -170, 0}, {0, 170, 0}, {0, 20, 0}},
        {{190, -190, 540}, {0, 0, 0}, {-170, 170, 180}},
    };
    for (const auto& Case : Cases)
        ExpectRotatorNear(UMath::NormalizedDeltaRotator(Case.A, Case.B), Case.Expected, "A - B");
}

TEST(KismetMathRotators, DragOfTwoHundredDegreesIsFourCounterClockwiseSlices)
{
    // The swept angle of a ring drag: directions from the centre to the start and the current
    // cursor point, their rotations, and the wrapped difference.
    FScopedEngineServices Services;
    const FVector Centre(50.f, -20.f, 0.f);
    const float Radians = FMath::DegreesToRadians(200.f);
    const FVector Start = Centre + FVector(300.f, 0.f, 0.f);
    const FVector Now = Centre + FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.f) * 300.f;
    const FRotator Swept = UMath::NormalizedDeltaRotator(
        UMath::MakeRotFromX(UMath::Normal(Now - Centre)), UMath::MakeRotFromX(UMath::Normal(Start - Centre)));
    // The 200 degree turn wraps to 200 - 360 = -160. The margin is wider than the shared one
    // because the angle has passed through cosine, sine, normalizing and back.
    EXPECT_NEAR(Swept.Yaw, -160.f, 1.e-3f);
    // The inner division gives slices of 45 degrees; -160 / 45 is about -3.56, which rounds to -4.
    EXPECT_EQ(UMath::Round(UMath::Divide_FloatFloat(Swept.Yaw, UMath::Divide_FloatFloat(360.f, 8.f))), -4);
}

TEST(KismetMathRandom, RandomFloatInRangeReachesBothEnds)
{
    const std::optional<uint32> LowSeed = SeedForFirstDraw(0);
    const std::optional<uint32> HighSeed = SeedForFirstDraw(FRandomSource::RandMax);
    // Both seeds are dereferenced below, and reading an empty optional is undefined, so the test
    // has to stop here if either search failed.
    ASSERT_TRUE(LowSeed && HighSeed);

    FScopedEngineServices Services;
    EngineRandom().Seed(*LowSeed);
    EXPECT_FLOAT_EQ(UMath::RandomFloatInRange(0.3f, 0.7f), 0.3f) << "r = 0 gives the minimum";
    EngineRandom().Seed(*HighSeed);
    EXPECT_FLOAT_EQ(UMath::RandomFloatInRange(0.3f, 0.7f), 0.7f) << "r = 32767 gives the maximum";
}

// Mirror starts from the same seed and advances once per pass. If a call took more or less than
// one draw, the two sequences would drift apart and the comparison would fail.
TEST(KismetMathRandom, RandomFloatInRangeIsOneDrawScaledIntoTheRange)
{
    FScopedEngineServices Services;
    FRandomSource Mirror;
    Mirror.Seed(1234);
    EngineRandom().Seed(1234);
    for (int32 I = 0; I < 2000; ++I)
    {
        const float Value = UMath::RandomFloatInRange(0.3f, 0.7f);
        EXPECT_NEAR(Value, 0.3f + 0.4f * static_cast<float>(Mirror.Rand()) / 32767.f, 1.e-6f);
        // The ends are checked without a margin: rounding must not push a value outside the range.
        EXPECT_GE(Value, 0.3f);
        EXPECT_LE(Value, 0.7f);
    }
}

TEST(KismetMathRandom, RandomRotatorDrawsPitchYawRollInOrder)
{
    FScopedEngineServices Services;
    FRandomSource Mirror;
    Mirror.Seed(77);
    EngineRandom().Seed(77);
    for (int32 I = 0; I < 200; ++I)
    {
        const FRotator R = UMath::RandomRotator(true);
        // These three lines must stay in pitch, yaw, roll order, because each one takes the next
        // draw from Mirror.
        EXPECT_NEAR(R.Pitch, 360.f * static_cast<float>(Mirror.Rand()) / 32767.f, 1.e-3f);
        EXPECT_NEAR(R.Yaw, 360.f * static_cast<float>(Mirror.Rand()) / 32767.f, 1.e-3f);
        EXPECT_NEAR(R.Roll, 360.f * static_cast<float>(Mirror.Rand()) / 32767.f, 1.e-3f);
        for (float Angle : {R.Pitch, R.Yaw, R.Roll})
        {
            EXPECT_GE(Angle, 0.f);
            EXPECT_LE(Angle, 360.f);
        }
    }
    const FRotator NoRoll = UMath::RandomRotator(false);
    EXPECT_EQ(NoRoll.Roll, 0.f);
    // Two draws are thrown away to match the pitch and yaw of the call above; the next draw of
    // both sources must then agree.
    Mirror.Rand();
    Mirror.Rand();
    EXPECT_EQ(EngineRandom().Rand(), Mirror.Rand()) << "no draw is spent on the roll";
}

TEST(KismetMathReflection, LibraryFunctionsAreStaticAndCallableByName)
{
    FScopedEngineServices Services;
    UClass* Class = UKismetMathLibrary::StaticClass();
    EXPECT_EQ(Class->GetName(), "KismetMathLibrary");
    EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
    EXPECT_EQ(UBlueprintFunctionLibrary::StaticClass()->GetSuperClass(), UObject::StaticClass());

    // The functions are static, so the class's default object serves as the target for calls by
    // name.
    UObject* Library = Class->GetDefaultObject();
    ASSERT_NE(Library, nullptr);
    for (const char* Name : {"Divide_FloatFloat", "Percent_FloatFloat", "Round", "FInterpTo_Constant", "VInterpTo_Constant",
             "Normal", "Vector_Normal2D", "MakeRotFromX", "MakeRotFromZ", "GetForwardVector", "NormalizedDeltaRotator",
             "RandomRotator", "RandomFloatInRange"})
    {
        UFunction* Function = Library->FindFunction(Name);
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Static)) << Name;
    }

    UFunction* Divide = Library->FindFunction("Divide_FloatFloat");
    // Arguments are written by position, 0 for the dividend and 1 for the divisor, and the result
    // is read from the same block after ProcessEvent. The types given to Get and ReturnValue must
    // match the function's parameters.
    FParamBlock Block(Divide);
    Block.Get<float>(0) = 360.f;
    Block.Get<float>(1) = 0.f;
    Library->ProcessEvent(Divide, Block.Data());
    EXPECT_EQ(Block.ReturnValue<float>(), 0.f);
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning, "Divide by zero"), 1);

    UFunction* Delta = Library->FindFunction("NormalizedDeltaRotator");
    FParamBlock Rotators(Delta);
    // The second rotator is left as the block created it. The expected -160 is 200 minus a zero
    // rotator, wrapped.
    Rotators.Get<FRotator>(0) = {0, 200, 0};
    Library->ProcessEvent(Delta, Rotators.Data());
    ExpectRotatorNear(Rotators.ReturnValue<FRotator>(), {0, -160, 0}, "by name");
}
} // namespace
