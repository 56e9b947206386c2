/*
 * Registers the menu's game mode class and plays one sound at the world origin when play begins;
 * the sound is entry 0 of the asset list that class initialisation attaches to the class.
 */
#include "Source/Game/MenuGameMode.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/World/SceneComponent.h"
#include "Source/Game/AssetTable.h"

BEGIN_GAME_CLASS(MenuGameMode, "/Game/Blueprints/MenuGameMode", "Game",
    CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | CLASS_HasInstancedReference)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UCLASS_INIT([](UClass* Class) { FillUsedAssetsInDynamicClass(Class, &AssetLists::MenuGameMode::ListUsedAssets); })
END_CLASS()

MenuGameMode::MenuGameMode()
{
    // With no pawn class the engine spawns no body for the player in the menu.
    DefaultPawnClass = nullptr;
    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);
}

void MenuGameMode::ReceiveBeginPlay()
{
    // The index depends on the order in ListUsedAssets; if entry 0 is not a sound, the cast gives
    // null.
    USoundBase* Music = Cast<USoundBase>(GetArrayItem(MenuGameMode::StaticClass()->UsedAssets, 0));
    UGameplayStatics::PlaySoundAtLocation(this, Music, FVector::ZeroVector, FRotator::ZeroRotator, 1.f, 1.f, 0.f,
        nullptr, nullptr, nullptr);
}
