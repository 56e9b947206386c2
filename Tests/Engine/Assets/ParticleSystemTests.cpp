// The arrows emitter: arrows that point along the component's +X and flow that way, so a
// component turned towards something shows where.
#include "Engine/Assets/ParticleSystem.h"

#include <gtest/gtest.h>

namespace
{
TEST(ParticleSystemTest, ArrowsPointAlongXAndFlowThatWay)
{
    UParticleSystem* System = NewObject<UParticleSystem>(nullptr);
    FParticleEmitter Emitter;
    Emitter.Kind = EParticleEmitterKind::Arrows;
    Emitter.Size = 20.f;
    Emitter.Radius = 30.f;
    Emitter.Count = 1;
    Emitter.Speed = 20.f;
    System->Emitters.Add(Emitter);

    TArray<FParticleSprite> Early, Late;
    System->Evaluate(1.f, Early);
    System->Evaluate(1.5f, Late);
    DestroyObject(System);
    ASSERT_EQ(Early.Num(), 13) << "a tip, two arms and a shaft of four dots each";
    const FVector Tip = Early[0].Location;
    float SideSum = 0.f;
    for (int32 I = 1; I < Early.Num(); ++I)
    {
        EXPECT_LT(Early[I].Location.X, Tip.X) << "every other dot trails the tip along X";
        SideSum += Early[I].Location.Y;
    }
    EXPECT_NEAR(SideSum, 0.f, 1e-3f) << "the arrow is mirrored about the X axis";
    EXPECT_NEAR(Late[0].Location.X - Tip.X, 10.f, 1e-3f) << "the arrowhead moves forward at its speed";
}
} // namespace
