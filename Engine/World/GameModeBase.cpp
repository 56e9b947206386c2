/*
 * Registers the framework classes and gives a new game mode its default choice for them. Those
 * classes add no members of their own; they serve as types that the game mode's class properties
 * can name.
 */
#include "Engine/World/GameModeBase.h"

BEGIN_ENGINE_CLASS(AInfo, "Info", "/Script/Engine", CLASS_Config)
END_CLASS()
BEGIN_ENGINE_CLASS(AGameSession, "GameSession", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()
BEGIN_ENGINE_CLASS(AGameStateBase, "GameStateBase", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()
BEGIN_ENGINE_CLASS(APlayerState, "PlayerState", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()
BEGIN_ENGINE_CLASS(AHUD, "HUD", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()
BEGIN_ENGINE_CLASS(ASpectatorPawn, "SpectatorPawn", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()
BEGIN_ENGINE_CLASS(AServerStatReplicator, "ServerStatReplicator", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable)
END_CLASS()

BEGIN_ENGINE_CLASS(AGameModeBase, "GameModeBase", "/Script/Engine", CLASS_Config | CLASS_NotPlaceable | CLASS_Transient)
    UPROP(PlayerControllerClass, CPF_GroupClassDefault)
    UPROP(DefaultPawnClass, CPF_GroupClassDefault)
    UPROP(GameSessionClass, CPF_GroupClassDefault)
    UPROP(GameStateClass, CPF_GroupClassDefault)
    UPROP(PlayerStateClass, CPF_GroupClassDefault)
    UPROP(HUDClass, CPF_GroupClassDefault)
    UPROP(SpectatorClass, CPF_GroupClassDefault)
    UPROP(ReplaySpectatorPlayerControllerClass, CPF_GroupClassDefault)
    UPROP(ServerStatReplicatorClass, CPF_GroupClassDefault)
END_CLASS()

AGameModeBase::AGameModeBase()
{
    // A derived game mode's constructor runs after this one, so it can replace any of these
    // values. DefaultPawnClass is the one class property not assigned here, so it stays empty
    // unless a derived class or later code sets it.
    PlayerControllerClass = APlayerController::StaticClass();
    GameSessionClass = AGameSession::StaticClass();
    GameStateClass = AGameStateBase::StaticClass();
    PlayerStateClass = APlayerState::StaticClass();
    HUDClass = AHUD::StaticClass();
    SpectatorClass = ASpectatorPawn::StaticClass();
    // Separate from PlayerControllerClass although both start with the same class: replacing one
    // leaves the other at APlayerController.
    ReplaySpectatorPlayerControllerClass = APlayerController::StaticClass();
    ServerStatReplicatorClass = AServerStatReplicator::StaticClass();
}
