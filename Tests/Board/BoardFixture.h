// The board tests' play level: a SolvantaGameMode with its controller, and a body class of no
// behaviour of its own that counts what reaches it.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/World/PlayerController.h"
#include "Engine/World/World.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/Sun.h"
#include "Source/Game/SolvantaGameMode.h"

#include "Tests/Support/PlayWorldTest.h"

#include <gtest/gtest.h>

// A body with no behaviour of its own, counting what reaches it.
class TestOrbiter : public BaseOrbiter
{
    DECLARE_CLASS(TestOrbiter, BaseOrbiter)

public:
    int32 PostInits = 0;
    int32 Spits = 0;
    void PostInit() override
    {
        BaseOrbiter::PostInit();
        ++PostInits;
    }
    void OnSpit(SpitProjectile* Projectile) override { ++Spits; }
};

class BoardTest : public PlayWorldTest
{
protected:
    SolvantaGameMode* GameMode = nullptr;

    void SetUp() override { GameMode = Cast<SolvantaGameMode>(CreatePlayWorld(SolvantaGameMode::StaticClass(), 1)); }
};

// The board tests' usual entry: a TestOrbiter at Ring, Slice.
inline OrbiterData Body(int32 Ring, int32 Slice, UClass* Class = TestOrbiter::StaticClass(), int32 PartnerRing = -1,
    int32 PartnerSlice = -1)
{
    return PlayWorldTest::Entry(Class, Ring, Slice, PartnerRing, PartnerSlice);
}

inline void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 0.05f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
