// A small play world for the body and projectile tests: a SolvantaGameMode, optionally a Sun
// with a board built by its own begin play, and bodies placed by the test.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/World/World.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/OrbiterData.h"
#include "Source/Board/Sun.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Source/Orbiters/SpuckPlanet.h"

#include "Tests/Support/PlayWorldTest.h"

#include <gtest/gtest.h>

class OrbiterTestWorld : public PlayWorldTest
{
protected:
    void SetUp() override { CreatePlayWorld(SolvantaGameMode::StaticClass(), 1234); }

    // Begins play on a world without a Sun, for bodies placed by the test.
    void BeginPlayWithoutBoard() { StartWorld(World); }

    template <class T>
    T* Place(FVector Location)
    {
        return World->SpawnActor<T>(nullptr, FTransform(Location));
    }
};
