// A small play world for the body and projectile tests: a SolvantaGameMode, optionally a Sun
// with a board built by its own begin play, and helpers to spawn projectiles and step time.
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

#include <gtest/gtest.h>

class OrbiterTestWorld : public ::testing::Test
{
protected:
    FScopedEngineServices Services;
    UWorld* World = nullptr;
    ::Sun* Board = nullptr;

    void SetUp() override
    {
        Services.Get().Random.Seed(1234);
        World = UWorld::CreateWorld("Level1");
        World->InitGame(SolvantaGameMode::StaticClass());
    }

    void TearDown() override { UWorld::DestroyWorld(World); }

    // Spawns a Sun at SunLocation with the board values set before its spawn finishes, then
    // begins play, which builds the rings and the bodies.
    ::Sun* BuildBoard(int32 Orbits, int32 Slices, TArray<OrbiterData> Bodies, FVector SunLocation = FVector::ZeroVector)
    {
        const FTransform At(SunLocation);
        Board = Cast<::Sun>(World->SpawnActorDeferred(::Sun::StaticClass(), At));
        Board->OrbitAmount = Orbits;
        Board->SliceAmount = Slices;
        Board->OrbiterData = Bodies;
        World->FinishSpawningActor(Board, At);
        World->BeginPlay();
        return Board;
    }

    // Begins play on a world without a Sun, for bodies placed by the test.
    void BeginPlayWithoutBoard() { World->BeginPlay(); }

    template <class T>
    T* BodyAt(int32 OrbitIndex, int32 SliceIndex)
    {
        BaseOrbiter* Found = nullptr;
        Board->GetOrbiterAt(OrbitIndex, SliceIndex, Found);
        return Cast<T>(Found);
    }

    FVector SlotPosition(int32 OrbitIndex, int32 SliceIndex)
    {
        OrbiterData Slot;
        Slot.OrbitIndex = OrbitIndex;
        Slot.SliceIndex = SliceIndex;
        FVector Position;
        Board->GetPositionFromCoordinates(Slot, Position);
        return Position;
    }

    SpitProjectile* SpawnProjectile(FVector Location, SpuckPlanet* Spiter = nullptr)
    {
        const FTransform At(Location);
        AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(World, SpitProjectile::StaticClass(), At,
            ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
        Cast<SpitProjectile>(Spawned)->Spiter = Spiter;
        return Cast<SpitProjectile>(UGameplayStatics::FinishSpawningActor(Spawned, At));
    }

    template <class T>
    T* Place(FVector Location)
    {
        return World->SpawnActor<T>(nullptr, FTransform(Location));
    }

    template <class T>
    int32 CountOf()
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

    static OrbiterData Entry(UClass* Class, int32 OrbitIndex, int32 SliceIndex, int32 PartnerOrbit = -1, int32 PartnerSlice = -1)
    {
        OrbiterData Data;
        Data.Class = Class;
        Data.OrbitIndex = OrbitIndex;
        Data.SliceIndex = SliceIndex;
        Data.PartnerOrbitIndex = PartnerOrbit;
        Data.PartnerSliceIndex = PartnerSlice;
        return Data;
    }
};
