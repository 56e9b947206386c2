// The base of the play-level fixtures: a world with a game mode and its player controller, a Sun
// placed the way a map places it (level data before begin play, possessed by player 0), and the
// helpers every board test uses to make entries and projectiles, find bodies, slots and actors and
// to step frames.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/World/PlayerController.h"
#include "Engine/World/World.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/OrbiterData.h"
#include "Source/Board/Sun.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Source/Orbiters/SpuckPlanet.h"

#include <gtest/gtest.h>

class PlayWorldTest : public testing::Test
{
protected:
    FScopedEngineServices Services;
    UWorld* World = nullptr;
    APlayerController* Controller = nullptr;
    ::Sun* Board = nullptr;

    // A fresh world for the map Level1 with GameModeClass, and the random source seeded so
    // asteroids and planet looks come out the same every run.
    AGameModeBase* CreatePlayWorld(UClass* GameModeClass, uint32 Seed)
    {
        Services.Get().Random.Seed(Seed);
        World = UWorld::CreateWorld("Level1");
        AGameModeBase* GameMode = World->InitGame(GameModeClass);
        Controller = World->GetFirstPlayerController();
        return GameMode;
    }
    void TearDown() override { UWorld::DestroyWorld(World); }

    ::Sun* BuildBoard(int32 Orbits, int32 Slices, TArray<OrbiterData> Bodies, FVector Location = FVector::ZeroVector,
        FRotator Rotation = FRotator::ZeroRotator, float Margin = 200.f)
    {
        const FTransform At(Rotation, Location, FVector::OneVector);
        Board = Cast<::Sun>(World->SpawnActorDeferred(::Sun::StaticClass(), At));
        Board->OrbitAmount = Orbits;
        Board->SliceAmount = Slices;
        Board->OrbitMargin = Margin;
        Board->OrbiterData = std::move(Bodies);
        World->FinishSpawningActor(Board, At);
        if (Controller)
            Controller->Possess(Board);
        StartWorld(World);
        return Board;
    }

public:
    // One body of a level's list, as a map writes it.
    static OrbiterData Entry(UClass* Class, int32 OrbitIndex, int32 SliceIndex, int32 PartnerOrbit = -1,
        int32 PartnerSlice = -1)
    {
        return OrbiterData{Class, OrbitIndex, SliceIndex, PartnerOrbit, PartnerSlice};
    }

protected:
    // A projectile spawned the way a planet spawns one: Spiter set before the spawn finishes, so
    // its begin play (and its registration with the game mode) sees it.
    SpitProjectile* SpawnProjectile(FVector Location, SpuckPlanet* Spiter = nullptr)
    {
        const FTransform At(Location);
        AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(World, SpitProjectile::StaticClass(), At,
            ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
        Cast<SpitProjectile>(Spawned)->Spiter = Spiter;
        return Cast<SpitProjectile>(UGameplayStatics::FinishSpawningActor(Spawned, At));
    }

    template <class T>
    T* BodyAt(int32 OrbitIndex, int32 SliceIndex) const
    {
        BaseOrbiter* Found = nullptr;
        Board->GetOrbiterAt(OrbitIndex, SliceIndex, Found);
        return Cast<T>(Found);
    }

    FVector SlotPosition(int32 OrbitIndex, int32 SliceIndex) const
    {
        FVector Position;
        Board->GetPositionFromCoordinates(Entry(nullptr, OrbitIndex, SliceIndex), Position);
        return Position;
    }

    template <class T>
    int32 CountOf() const
    {
        TArray<AActor*> Found;
        UGameplayStatics::GetAllActorsOfClass(World, T::StaticClass(), Found);
        return Found.Num();
    }

    void Step(float DeltaSeconds, int32 Frames = 1)
    {
        for (int32 I = 0; I < Frames; ++I)
            World->Tick(DeltaSeconds);
    }

    // Steps until Done holds or MaxFrames ran; true when it held.
    template <class F>
    bool StepUntil(F Done, float DeltaSeconds = 1.f / 60.f, int32 MaxFrames = 600)
    {
        for (int32 I = 0; I < MaxFrames; ++I)
        {
            if (Done())
                return true;
            World->Tick(DeltaSeconds);
        }
        return Done();
    }

    int32 Count(EScriptMessageKind Kind, const char* Text) const { return Services.Get().Messages.Count(Kind, Text); }
};
