/*
 * Computes the discs of an effect at a given age from the emitters' fields alone. LoadRecipe fills
 * Emitters; Evaluate cleans up the age and passes each emitter to EvaluateEmitter, which has a
 * branch per kind and appends to the caller's array. No state is kept between calls, so ages may
 * be asked for in any order.
 */
#include "Engine/Assets/ParticleSystem.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Object/Reflection.h"

#include <algorithm>
#include <cmath>

BEGIN_ENGINE_CLASS(UParticleSystem, "ParticleSystem", "/Script/Engine", CLASS_None)
END_CLASS()

namespace
{
constexpr float TwoPi = 6.28318531f;

// T is not clamped; the callers here keep it within 0..1.
FLinearColor Lerp(const FLinearColor& A, const FLinearColor& B, float T)
{
    return FLinearColor(A.R + (B.R - A.R) * T, A.G + (B.G - A.G) * T, A.B + (B.B - A.B) * T, A.A + (B.A - A.A) * T);
}

FLinearColor WithAlpha(FLinearColor C, float Scale)
{
    C.A *= Scale;
    return C;
}

// Emitters lie in the component's XY plane: the board is seen from above.
FVector OnCircle(float Radius, float Degrees)
{
    const float A = Degrees * TwoPi / 360.f;
    return FVector(Radius * std::cos(A), Radius * std::sin(A), 0.f);
}

void EvaluateEmitter(const FParticleEmitter& E, float Age, TArray<FParticleSprite>& Out)
{
    // Swings between -1 and 1, Rate times a second.
    const float Pulse = std::sin(TwoPi * E.Rate * Age);
    switch (E.Kind)
    {
    case EParticleEmitterKind::Glow:
        // The disc breathes by 12 percent: a Size of 50 varies between 44 and 56.
        Out.Add({FVector::ZeroVector, E.Size * (1.f + 0.12f * Pulse), E.Color, E.bAdditive});
        for (int32 I = 0; I < E.Count; ++I)
        {
            // The I / Count phase spreads the twinkles over the cycle, so they do not all brighten
            // together. A Count of 0 never gets here, so the division is sound.
            const float Flicker = 0.5f + 0.5f * std::sin(TwoPi * (E.Rate * 1.7f * Age + static_cast<float>(I) / E.Count));
            Out.Add({OnCircle(E.Radius, E.Speed * Age + 360.f * I / E.Count), E.Size * 0.25f,
                WithAlpha(E.SecondaryColor, Flicker), E.bAdditive});
        }
        break;
    case EParticleEmitterKind::ForceField:
    {
        constexpr int32 DotsPerArc = 9;
        // Each arc fills 60 percent of its share of the ring: 3 arcs get 120 degrees each, 72
        // drawn and 48 left as a gap. The max only guards the division, as a Count of 0 draws no
        // arcs.
        const float Span = 360.f / std::max(E.Count, 1) * 0.6f;
        const float Radius = E.Radius * (1.f + 0.06f * Pulse);
        for (int32 Arc = 0; Arc < E.Count; ++Arc)
            for (int32 Dot = 0; Dot < DotsPerArc; ++Dot)
            {
                // Dividing by DotsPerArc - 1 makes T reach both 0 and 1, so an arc runs from small
                // SecondaryColor dots to full-size dots in Color.
                const float T = static_cast<float>(Dot) / (DotsPerArc - 1);
                const float Angle = E.Speed * Age + 360.f * Arc / E.Count + Span * T;
                Out.Add({OnCircle(Radius, Angle), E.Size * (0.6f + 0.4f * T),
                    WithAlpha(Lerp(E.SecondaryColor, E.Color, T), 0.75f + 0.25f * Pulse), E.bAdditive});
            }
        break;
    }
    case EParticleEmitterKind::Swirl:
    {
        Out.Add({FVector::ZeroVector, E.Size * 1.6f, E.SecondaryColor, E.bAdditive});
        // Both are divisors below. The centre disc is already added, so it shows even when no
        // particles spawn.
        if (E.Rate <= 0.f || E.Lifetime <= 0.f)
            break;
        // Particle k of an arm was born at k / Rate; the ones younger than Lifetime are alive.
        const int64 Newest = static_cast<int64>(std::floor(Age * E.Rate));
        // At Rate 10 and Lifetime 1.5 this is 15; at Age 2 the loop covers particles 20 down to 6,
        // and number 5 has just expired. The cap of 256 per arm bounds the work, since the
        // recipe's limits would allow 60000; beyond it the oldest particles are left out.
        const int64 Alive = std::min<int64>(static_cast<int64>(std::ceil(E.Lifetime * E.Rate)), 256);
        for (int32 Arm = 0; Arm < std::max(E.Count, 1); ++Arm)
            for (int64 K = Newest; K > Newest - Alive && K >= 0; --K)
            {
                const float Born = K / E.Rate;
                const float T = (Age - Born) / E.Lifetime;
                // Rounding in the birth time can push T just outside its range at either end.
                if (T < 0.f || T >= 1.f)
                    continue;
                // Three parts add up: the arm's even spacing, the turn of the whole swirl, and a
                // 270 degree twist over each particle's life that bends the arm into a spiral.
                const float Angle = 360.f * Arm / std::max(E.Count, 1) + E.Speed * Age + 270.f * T;
                // Alpha rises over the first quarter of life, is 0.75 at T = 0.5 and reaches 0 at
                // the centre, so particles neither pop in nor vanish abruptly.
                Out.Add({OnCircle(E.Radius * (1.f - T), Angle), E.Size * (1.f - 0.6f * T),
                    WithAlpha(Lerp(E.Color, E.SecondaryColor, T), std::min(1.f, 4.f * T) * (1.f - T * T)), E.bAdditive});
            }
        break;
    }
    case EParticleEmitterKind::Arrows:
    {
        // Each arrow is a shaft along X and a head of two arms swept back from its tip, their dots
        // overlapping into strokes; it fades in and out at the ends of its path, so the stream loops
        // without a jump. The path is that of the arrow's middle.
        constexpr int32 DotsPerStroke = 4;
        // Head dots lie half a disc apart and shaft dots a full Size apart. A Size of 50 gives a
        // Spacing of 25 and a Length of 200.
        const float Spacing = 0.5f * E.Size;
        const float Length = 2.f * Spacing * DotsPerStroke;
        const FVector ArmStep = FVector(-0.82f, 0.57f, 0.f) * Spacing; // 35 degrees off the shaft
        const int32 Count = std::max(E.Count, 1);
        const float Path = 2.f * E.Radius;
        for (int32 Arrow = 0; Arrow < Count; ++Arrow)
        {
            // A Radius of 0 leaves no path to travel, so the arrows stay in place.
            const float Along = (Path > 0.f ? E.Speed * Age / Path : 0.f) + static_cast<float>(Arrow) / Count;
            // Using floor keeps T in 0..1 for a negative Speed too: -0.25 becomes 0.75, where
            // truncation would leave it negative.
            const float T = Along - std::floor(Along);
            // The half sine is 0 at both ends of the path; the factor and clamp give full opacity
            // from about T = 0.13 to 0.87.
            const float Fade = std::min(1.f, 2.5f * std::sin(0.5f * TwoPi * T));
            const FVector Tip(-E.Radius + Path * T + 0.5f * Length, 0.f, 0.f);
            Out.Add({Tip, E.Size, WithAlpha(E.Color, Fade), E.bAdditive});
            for (int32 Dot = 1; Dot <= DotsPerStroke; ++Dot)
            {
                const float Share = static_cast<float>(Dot) / DotsPerStroke;
                const FLinearColor Trail = WithAlpha(Lerp(E.Color, E.SecondaryColor, Share), Fade);
                const float DotSize = E.Size * (1.f - 0.2f * Share);
                const float Step = static_cast<float>(Dot);
                Out.Add({Tip + ArmStep * Step, DotSize, Trail, E.bAdditive});
                // The second arm is the first mirrored across the shaft.
                Out.Add({Tip + FVector(ArmStep.X, -ArmStep.Y, 0.f) * Step, DotSize, Trail, E.bAdditive});
                Out.Add({Tip - FVector(2.f * Spacing * Step, 0.f, 0.f), DotSize, Trail, E.bAdditive});
            }
        }
        break;
    }
    }
}
} // namespace

void UParticleSystem::Evaluate(float Age, TArray<FParticleSprite>& OutSprites) const
{
    // The swirl converts Age to an integer, which is undefined for NaN or infinity; such ages are
    // treated as the moment of activation.
    if (!std::isfinite(Age) || Age < 0.f)
        Age = 0.f;
    for (const FParticleEmitter& Emitter : Emitters)
        EvaluateEmitter(Emitter, Age, OutSprites);
}

bool UParticleSystem::LoadRecipe(FAssetRecipe& Recipe)
{
    const int32 Count = Recipe.ArraySize("emitters");
    if (Count == 0 && Recipe.Ok())
        Recipe.Fail("emitters", "is missing or empty", "a list of emitters, each with a \"kind\"");
    for (int32 I = 0; I < Count && Recipe.Ok(); ++I)
    {
        FAssetRecipe R = Recipe.Element("emitters", I);
        FParticleEmitter E;
        if (!R.Has("kind"))
            R.Fail("kind", "is missing", "one of \"glow\", \"forcefield\", \"swirl\", \"arrows\"");
        // The index is cast to the enum, so the names must stay in the order of
        // EParticleEmitterKind.
        E.Kind = static_cast<EParticleEmitterKind>(R.Choice("kind", {"glow", "forcefield", "swirl", "arrows"}, 0));
        E.Color = R.Color("color", E.Color, true);
        // Falls back to the colour just read, so it must follow "color"; a recipe giving only that
        // is a single tint.
        E.SecondaryColor = R.Color("secondaryColor", E.Color, true);
        E.Size = R.Float("size", E.Size, 0.f, 1e5f);
        E.Radius = R.Float("radius", E.Radius, 0.f, 1e5f);
        E.Rate = R.Float("rate", E.Rate, 0.f, 1000.f);
        E.Speed = R.Float("speed", E.Speed, -1e4f, 1e4f);
        E.Lifetime = R.Float("lifetime", E.Lifetime, 0.f, 60.f);
        // 0 is valid: a glow has no twinkles and a force field draws nothing, while swirls and
        // arrows still show one.
        E.Count = R.Int("count", E.Count, 0, 64);
        E.bAdditive = R.Bool("additive", E.bAdditive);
        R.CheckNoUnknownFields();
        Emitters.Add(E);
    }
    return Recipe.Ok();
}
