// SolvantaGameMode: the game mode of every play level, owner of the simulation state.
//
// It says whether a run is going (IsSimulating) and whether the player may still act on the board
// (IsInputAllowed, false for the rest of the level once it is won). It starts runs (every spitting
// planet spits; leftovers of earlier runs are destroyed), stops them (every projectile destroyed),
// keeps the live projectiles, which register and unregister themselves, counts the landings
// against the planets a run needs, and declares the win. Destroying a projectile runs its end play,
// and with it UnregisterSpit, inside the destroying call, so every step below is re-entrant: the
// flags change before any projectile is destroyed. Other classes never keep a reference to the
// game mode; they look it up through the world each time.
#pragma once

#include "Engine/World/GameModeBase.h"

class SpitProjectile;
class Sun;
class USceneComponent;

class SolvantaGameMode : public AGameModeBase
{
    DECLARE_CLASS(SolvantaGameMode, AGameModeBase)

public:
    SolvantaGameMode();

    TObjectPtr<USceneComponent> DefaultSceneRoot;           // root
    bool IsSimulating = false;                              // a run is going
    TObjectPtr<::Sun> Sun;                                  // the level's sun, found at begin play
    TArray<TObjectPtr<SpitProjectile>> SpitProjectiles;     // live projectiles that registered; none twice
    int32 SpitsNeeded = 0;                                  // spitting planets found when the run started
    int32 SpitsLanded = 0;                                  // projectiles that reached the sun since then
    bool IsInputAllowed = true;                             // false once the level is won

    virtual void StopSimulation();
    virtual void StartSimulation();
    void ReceiveBeginPlay() override;
    virtual void RegisterSpit(SpitProjectile* Projectile);
    virtual void UnregisterSpit(SpitProjectile* Projectile);
    virtual void RegisterLandedSpit();
    virtual void Win();

private:
    static void InitClass(UClass* Class);
};

// The game mode of the world Context is in; null outside a play level (the menu has its own mode)
// or without a world. Looked up anew on every call, as nothing keeps the game mode.
SolvantaGameMode* FindSolvantaGameMode(const UObject* Context);
