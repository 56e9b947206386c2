/*
 * Plays entry 0 of the class's asset list as a sound without a position, once per game instance;
 * later PlayMusic calls return at the gate.
 */
#include "Source/Game/SolvantaGameInstance.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Source/Game/AssetTable.h"

BEGIN_GAME_CLASS(SolvantaGameInstance, "/Game/Blueprints/SolvantaGameInstance", "Game", CLASS_Transient)
    UPROP(bMusicGateInitialised, CPF_GroupGraphState)
    UPROP(bMusicGateClosed, CPF_GroupGraphState)
    UFUNC(PlayMusic, FUNC_GroupCallable)
    UCLASS_INIT([](UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::SolvantaGameInstance::ListUsedAssets); })
END_CLASS()

void SolvantaGameInstance::PlayMusic()
{
    if (!bMusicGateInitialised)
        bMusicGateInitialised = true;
    if (bMusicGateClosed)
        return;
    // Closed before the sound is looked up, so the one attempt is used up even when the cast below
    // gives null.
    bMusicGateClosed = true;
    USoundBase* Music = Cast<USoundBase>(GetArrayItem(SolvantaGameInstance::StaticClass()->UsedAssets, 0));
    UGameplayStatics::PlaySound2D(this, Music, 1.f, 1.f, 0.f, nullptr, nullptr);
}
