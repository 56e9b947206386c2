/*
 * Registers the class as transient and answers its world from CurrentWorld.
 */
#include "Engine/Framework/GameInstance.h"

#include "Engine/Object/Reflection.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UGameInstance, "GameInstance", "/Script/Engine", CLASS_Transient)
END_CLASS()

UWorld* UGameInstance::GetWorld() const { return CurrentWorld.Get(); }
