// AGameModeBase: the rules of a level: which controller and pawn classes the players get.
//
// The world spawns its game mode first (UWorld::InitGame), then a player controller of
// PlayerControllerClass and, when DefaultPawnClass is set, a pawn for it to possess. The game mode
// begins play after the placed actors. The other framework classes are kept as class defaults;
// nothing here spawns them.
#pragma once

#include "Engine/World/Pawn.h"
#include "Engine/World/PlayerController.h"

// The engine's framework classes a game mode names and that a single-player game never spawns.
class AInfo : public AActor
{
    DECLARE_CLASS(AInfo, AActor)
};
class AGameSession : public AInfo
{
    DECLARE_CLASS(AGameSession, AInfo)
};
class AGameStateBase : public AInfo
{
    DECLARE_CLASS(AGameStateBase, AInfo)
};
class APlayerState : public AInfo
{
    DECLARE_CLASS(APlayerState, AInfo)
};
class AHUD : public AActor
{
    DECLARE_CLASS(AHUD, AActor)
};
class ASpectatorPawn : public APawn
{
    DECLARE_CLASS(ASpectatorPawn, APawn)
};
class AServerStatReplicator : public AInfo
{
    DECLARE_CLASS(AServerStatReplicator, AInfo)
};

class AGameModeBase : public AInfo
{
    DECLARE_CLASS(AGameModeBase, AInfo)

public:
    AGameModeBase();

    TSubclassOf<APlayerController> PlayerControllerClass;     // PlayerController
    TSubclassOf<APawn> DefaultPawnClass;                      // none: the level supplies the pawn
    TSubclassOf<AGameSession> GameSessionClass;               // GameSession
    TSubclassOf<AGameStateBase> GameStateClass;               // GameStateBase
    TSubclassOf<APlayerState> PlayerStateClass;               // PlayerState
    TSubclassOf<AHUD> HUDClass;                               // HUD
    TSubclassOf<ASpectatorPawn> SpectatorClass;               // SpectatorPawn
    TSubclassOf<APlayerController> ReplaySpectatorPlayerControllerClass; // PlayerController
    TSubclassOf<AServerStatReplicator> ServerStatReplicatorClass;        // ServerStatReplicator
};
