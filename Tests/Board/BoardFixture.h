// A play-level world for board tests: a SolvantaGameMode with its controller, and helpers to place
// a Sun with a body list and begin play, as a map would.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/Framework/PlayerController.h"
#include "Engine/World/World.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/Sun.h"
#include "Source/Game/SolvantaGameMode.h"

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

class BoardTest : public testing::Test
{
protected:
    FScopedEngineServices Services;
    UWorld* World = nullptr;
    SolvantaGameMode* GameMode = nullptr;
    APlayerController* Controller = nullptr;

    void SetUp() override
    {
        World = UWorld::CreateWorld("Level1");
        GameMode = Cast<SolvantaGameMode>(World->InitGame(SolvantaGameMode::StaticClass()));
        Controller = World->GetFirstPlayerController();
    }
    void TearDown() override { UWorld::DestroyWorld(World); }

    // Places a Sun as a map does (properties before begin play, possessed by player 0), then
    // begins play of the world.
    Sun* PlaceSun(int32 Rings, int32 Slices, TArray<OrbiterData> Bodies, FVector Location = FVector::ZeroVector,
        FRotator Rotation = FRotator::ZeroRotator, float Margin = 200.f)
    {
        const FTransform Transform(Rotation, Location, FVector::OneVector);
        auto* Board = Cast<Sun>(World->SpawnActorDeferred(Sun::StaticClass(), Transform));
        Board->OrbitAmount = Rings;
        Board->SliceAmount = Slices;
        Board->OrbitMargin = Margin;
        Board->OrbiterData = std::move(Bodies);
        World->FinishSpawningActor(Board, Transform);
        if (Controller)
            Controller->Possess(Board);
        World->BeginPlay();
        return Board;
    }

    template <class T>
    int32 CountActors() const
    {
        TArray<AActor*> Found;
        World->GetActorsOfClass(T::StaticClass(), Found);
        return Found.Num();
    }

    int32 Count(EScriptMessageKind Kind, const char* Text) const { return Services.Get().Messages.Count(Kind, Text); }
};

inline OrbiterData Body(int32 Ring, int32 Slice, UClass* Class = TestOrbiter::StaticClass(), int32 PartnerRing = -1,
    int32 PartnerSlice = -1)
{
    return OrbiterData{Class, Ring, Slice, PartnerRing, PartnerSlice};
}

inline void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 0.05f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
