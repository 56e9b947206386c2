/*
 * Sets up a play level and drives its runs. Begin play starts the music, finds the sun and shows
 * the HUD. StartSimulation then makes the planets spit, and the projectiles report back: a landing
 * counts towards the win, and the last projectile to unregister ends the run. SpitProjectiles, the
 * two counters and the two flags are the state these methods share, and destroying a projectile
 * leads back into them.
 */
#include "Source/Game/SolvantaGameMode.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/World/PlayerController.h"
#include "Engine/UMG/UserWidget.h"
#include "Engine/UMG/WidgetBlueprintLibrary.h"
#include "Engine/World/SceneComponent.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/HUD.h"
#include "Source/Game/SolvantaController.h"
#include "Source/Orbiters/SpitProjectile.h"
#include "Source/Orbiters/SpuckPlanet.h"

BEGIN_GAME_CLASS(SolvantaGameMode, "/Game/Blueprints/SolvantaGameMode", "Game",
    CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | CLASS_HasInstancedReference)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UPROP(IsSimulating, CPF_GroupClassDefault)
    UPROP(Sun, CPF_GroupClassDefault)
    UPROP(SpitProjectiles, CPF_GroupClassDefault)
    UPROP(SpitsNeeded, CPF_GroupClassDefault)
    UPROP(SpitsLanded, CPF_GroupClassDefault)
    UPROP(IsInputAllowed, CPF_GroupClassDefault)
    UFUNC(StopSimulation, FUNC_GroupCallable)
    UFUNC(StartSimulation, FUNC_GroupCallable)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(RegisterSpit, FUNC_GroupCallable, "Projectile")
    UFUNC(UnregisterSpit, FUNC_GroupCallable, "Projectile")
    UFUNC(RegisterLandedSpit, FUNC_GroupCallable)
    UFUNC(Win, FUNC_GroupCallable)
    UCLASS_INIT(&SolvantaGameMode::InitClass)
END_CLASS()

void SolvantaGameMode::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::SolvantaGameMode::ListUsedAssets);
    // The leading :: is needed because the member named Sun hides the class of that name inside
    // this class.
    Class->ReferencedConvertedFields.Add(::Sun::StaticClass());
    Class->ReferencedConvertedFields.Add(SpuckPlanet::StaticClass());
    Class->ReferencedConvertedFields.Add(HUD::StaticClass());
    Class->ReferencedConvertedFields.Add(SpitProjectile::StaticClass());
    Class->ReferencedConvertedFields.Add(SolvantaController::StaticClass());
}

SolvantaGameMode* FindSolvantaGameMode(const UObject* Context)
{
    return Cast<SolvantaGameMode>(UGameplayStatics::GetGameMode(Context));
}

SolvantaGameMode::SolvantaGameMode()
{
    // This makes the engine spawn the controller that passes mouse presses on to the rings.
    PlayerControllerClass = SolvantaController::StaticClass();
    DefaultPawnClass = nullptr;
    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);
}

void SolvantaGameMode::ReceiveBeginPlay()
{
    USoundBase* Music = Cast<USoundBase>(GetArrayItem(SolvantaGameMode::StaticClass()->UsedAssets, 0));
    UGameplayStatics::PlaySoundAtLocation(this, Music, FVector::ZeroVector, FRotator::ZeroRotator, 1.f, 1.f, 0.f,
        nullptr, nullptr, nullptr);

    APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
    if (IsValid(Controller))
        Controller->bShowMouseCursor = true;

    TArray<AActor*> Suns;
    UGameplayStatics::GetAllActorsOfClass(this, ::Sun::StaticClass(), Suns);
    // The first sun found is the one Win kills; if a level held several, the others would not be
    // told.
    Sun = Cast<::Sun>(GetArrayItem(Suns, 0));

    UUserWidget* Display = UWidgetBlueprintLibrary::Create(this, HUD::StaticClass(), Controller);
    if (IsValid(Display))
        Display->AddToViewport(0);
}

void SolvantaGameMode::StopSimulation()
{
    // UnregisterSpit and outside callers can both ask for a stop; a call when no run is going
    // leaves the world untouched.
    if (!IsSimulating)
        return;
    // Cleared first: each destruction below calls UnregisterSpit, which must not stop again.
    IsSimulating = false;
    TArray<AActor*> Projectiles;
    // The projectiles are gathered from the world into a local array. SpitProjectiles would shrink
    // under the loop, as each destruction unregisters its projectile.
    UGameplayStatics::GetAllActorsOfClass(this, SpitProjectile::StaticClass(), Projectiles);
    for (AActor* Projectile : Projectiles)
        if (IsValid(Projectile))
            Projectile->K2_DestroyActor();
}

void SolvantaGameMode::StartSimulation()
{
    // A running simulation is not restarted, and after a win IsInputAllowed stays false, so no
    // further run starts in this level.
    if (IsSimulating || !IsInputAllowed)
        return;
    // The flag is set before any planet spits, so a nested StartSimulation returns at once.
    IsSimulating = true;
    // The list is emptied before the leftovers are destroyed, so their UnregisterSpit finds
    // nothing to remove and cannot end the new run.
    const TArray<TObjectPtr<SpitProjectile>> Leftovers = SpitProjectiles;
    SpitProjectiles.Empty();
    for (SpitProjectile* Projectile : Leftovers)
        if (IsValid(Projectile))
            Projectile->K2_DestroyActor();
    // Both counters restart before the planets spit, so landings of an earlier run never count
    // towards this one.
    SpitsNeeded = 0;
    SpitsLanded = 0;
    TArray<AActor*> Planets;
    UGameplayStatics::GetAllActorsOfClass(this, SpuckPlanet::StaticClass(), Planets);
    for (AActor* Actor : Planets)
    {
        if (SpuckPlanet* Planet = Cast<SpuckPlanet>(Actor); IsValid(Planet))
            Planet->Spit();
        // Planets are counted, not projectiles: three planets make SpitsNeeded 3, however many
        // projectiles they send out.
        ++SpitsNeeded;
    }
}

void SolvantaGameMode::RegisterSpit(SpitProjectile* Projectile) { SpitProjectiles.AddUnique(Projectile); }

void SolvantaGameMode::UnregisterSpit(SpitProjectile* Projectile)
{
    const int32 Removed = SpitProjectiles.Remove(Projectile);
    // A run ends here only if this call really removed a projectile and it was the last. With two
    // on the list, the first removal leaves one and the run goes on; the second empties the list
    // and stops it. An unregistered projectile gives Removed 0 and changes nothing.
    if (Removed > 0 && SpitProjectiles.IsEmpty() && IsSimulating)
        StopSimulation();
}

void SolvantaGameMode::RegisterLandedSpit()
{
    ++SpitsLanded;
    // With SpitsNeeded at 3, the first two landings are just counted and the third one wins.
    if (SpitsLanded >= SpitsNeeded)
        Win();
}

void SolvantaGameMode::Win()
{
    // Input is closed before the sun is killed, so whatever KillSun sets off already finds
    // StartSimulation refusing. IsSimulating is left alone: the run itself ends when the last
    // projectile unregisters.
    IsInputAllowed = false;
    if (IsValid(Sun))
        Sun->KillSun();
}
