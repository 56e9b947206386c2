/*
 * Moves play from one world to the next through a fixed chain of calls, in which each collaborator
 * in FWorldStart is optional and skipped when unset.
 */
#include "Engine/Launch/WorldStart.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Assert.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/World/World.h"

void StartWorld(UWorld* World, const FWorldStart& Start, UWorld* Leaving)
{
    // Were World also Leaving, the destroy below would free the very world that BeginPlay is
    // called on last.
    checkf(World && World != Leaving && !World->HasBegunPlay(), "StartWorld begins a built world that has not begun play");
    if (Leaving)
    {
        UWorld::DestroyWorld(Leaving, EEndPlayReason::LevelTransition);
        if (Start.Audio)
            Start.Audio->StopAll();
    }
    if (Start.Audio)
        Start.Audio->Attach(World);
    if (Start.GameInstance)
        Start.GameInstance->CurrentWorld = World;
    if (Start.BeforePlay)
        Start.BeforePlay();
    World->BeginPlay();
}
