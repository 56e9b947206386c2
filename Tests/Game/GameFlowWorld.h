// A play level for the game-flow tests: a game mode that records every call of the simulation
// bookkeeping (with the flags it saw on entry) around the real SolvantaGameMode, a Sun built by
// its own begin play, and helpers to spawn projectiles and step frames.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/World/PlayerController.h"
#include "Engine/World/World.h"
#include "Source/Board/OrbiterData.h"
#include "Source/Board/Sun.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Source/Orbiters/SpuckPlanet.h"

#include "Tests/Support/PlayWorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every call is logged as "Name(S,I,N)": IsSimulating, IsInputAllowed and the list length on
// entry, so a test can read the nesting order of the re-entrant calls.
class RecordingGameMode : public SolvantaGameMode
{
    DECLARE_CLASS(RecordingGameMode, SolvantaGameMode)

public:
    std::vector<std::string> Calls;
    int32 KillSunCalls = 0; // Win calls that found a valid Sun

    void StopSimulation() override
    {
        Record("StopSimulation");
        SolvantaGameMode::StopSimulation();
        Calls.push_back("/StopSimulation");
    }
    void StartSimulation() override
    {
        Record("StartSimulation");
        SolvantaGameMode::StartSimulation();
    }
    void RegisterSpit(SpitProjectile* Projectile) override
    {
        Record("RegisterSpit");
        SolvantaGameMode::RegisterSpit(Projectile);
    }
    void UnregisterSpit(SpitProjectile* Projectile) override
    {
        Record("UnregisterSpit");
        SolvantaGameMode::UnregisterSpit(Projectile);
        Calls.push_back("/UnregisterSpit");
    }
    void RegisterLandedSpit() override
    {
        Record("RegisterLandedSpit");
        SolvantaGameMode::RegisterLandedSpit();
    }
    void Win() override
    {
        Record("Win");
        if (IsValid(Sun))
            ++KillSunCalls;
        SolvantaGameMode::Win();
    }

    // The calls named Name, in order, without the closing markers.
    std::vector<std::string> Only(const std::string& Name) const
    {
        std::vector<std::string> Found;
        for (const std::string& Call : Calls)
            if (Call.rfind(Name + "(", 0) == 0)
                Found.push_back(Call);
        return Found;
    }

private:
    void Record(const char* Name)
    {
        Calls.push_back(std::string(Name) + "(" + (IsSimulating ? "S" : "-") + "," + (IsInputAllowed ? "I" : "-") + ","
            + std::to_string(SpitProjectiles.Num()) + ")");
    }
};

class GameFlowWorld : public PlayWorldTest
{
protected:
    RecordingGameMode* Mode = nullptr;

    void SetUp() override
    {
        Mode = Cast<RecordingGameMode>(CreatePlayWorld(RecordingGameMode::StaticClass(), 77));
        ASSERT_NE(Mode, nullptr);
    }

    // A projectile far above the board, where it touches nothing; it registers at its begin play.
    SpitProjectile* SpawnIdleProjectile(float Height = 5000.f)
    {
        const FVector At(0.f, 0.f, Height);
        SpitProjectile* Projectile = SpawnProjectile(At);
        Projectile->NextLocation = At;
        return Projectile;
    }

    // A projectile just above the sun, flying onto it.
    SpitProjectile* SpawnLandingProjectile()
    {
        SpitProjectile* Projectile = SpawnIdleProjectile(400.f);
        Projectile->NextLocation = FVector::ZeroVector;
        return Projectile;
    }
};
