/*
 * Stores a flipbook with the world time it was set, and works out the playback position from the
 * two times on demand instead of counting frames.
 */
#include "Engine/World/PaperFlipbookComponent.h"

#include "Engine/Object/CoreStructs.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UPaperFlipbookComponent, "PaperFlipbookComponent", "/Script/Paper2D", CLASS_None)
    UPROP(SourceFlipbook, CPF_GroupPerInstance)
    UPROP(SpriteColor, CPF_GroupPerInstance)
    UFUNC(SetFlipbook, FUNC_GroupCallable, "NewFlipbook")
    UFUNC(GetFlipbook, FUNC_GroupPure)
END_CLASS()

UPaperFlipbookComponent::UPaperFlipbookComponent()
{
    BodyInstance = FCollisionSettings::FromProfile("BlockAllDynamic", false);
}

bool UPaperFlipbookComponent::SetFlipbook(UPaperFlipbook* NewFlipbook)
{
    // Returns before the start time is touched, so a caller may set the same flipbook every frame.
    if (SourceFlipbook.Get() == NewFlipbook)
        return false;
    SourceFlipbook = NewFlipbook;
    const UWorld* World = GetWorld();
    // Set at world second 12 and read at 12.5, the position is 0.5.
    PlaybackStartTime = World ? World->GetTimeSeconds() : 0.f;
    UpdatePhysicsState();
    return true;
}

float UPaperFlipbookComponent::GetPlaybackPosition() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetTimeSeconds() - PlaybackStartTime : 0.f;
}
