/*
 * Carries an actor along a ring's spline until it comes close to a target position. Each tick goes
 * to Move, which works only while IsOrbiting is set and clears it on arrival. Move treats
 * positions as shares of the spline's duration, and RingLocationAt turns the resulting spline
 * times into world points. Orbit has to be set before PostInit attaches the actor to it or Move
 * can place the actor.
 */
#include "Source/Board/BaseOrbiter.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SplineComponent.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Orbiters/SpitProjectile.h"

BEGIN_GAME_CLASS(BaseOrbiter, "/Game/Blueprints/BaseOrbiter", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(TraceCollision, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UPROP(Orbit, CPF_GroupInstanceReference)
    UPROP(DestinationPosition, CPF_GroupPerInstance)
    UPROP(OrbitingSpeed, CPF_GroupPerInstance)
    UPROP(OrbitingPosition, CPF_GroupClassDefault)
    UPROP(Sun, CPF_GroupClassDefault)
    UPROP(OrbitIndex, CPF_GroupClassDefault)
    UPROP(SliceIndex, CPF_GroupClassDefault)
    UPROP(PartnerOrbitIndex, CPF_GroupClassDefault)
    UPROP(PartnerSliceIndex, CPF_GroupClassDefault)
    UPROP(IsOrbiting, CPF_GroupClassDefault)
    UPROP(OverflowingOrbitingPosition, CPF_GroupClassDefault)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(Move, FUNC_GroupCallable, "DeltaSeconds")
    UFUNC(OnSpit, FUNC_GroupCallable, "Projectile")
    UFUNC(PostInit, FUNC_GroupCallable)
    UFUNC(CommandToMove, FUNC_GroupCallable, "OrbitLocation")
    UCLASS_INIT([](UClass* Class) {
        FillUsedAssetsInDynamicClass(Class, &AssetLists::BaseOrbiter::ListUsedAssets);
        Class->ReferencedConvertedFields.Add(::Sun::StaticClass());
        Class->ReferencedConvertedFields.Add(::Orbit::StaticClass());
        Class->ReferencedConvertedFields.Add(SpitProjectile::StaticClass());
    })
END_CLASS()

BaseOrbiter::BaseOrbiter()
{
    // Both flags are needed: at begin play the world enables ticking only if both are set, and
    // without ticks Move would not run.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);

    TraceCollision = CreateDefaultSubobject<USphereComponent>("TraceCollision");
    // Attached to the root, so the sphere follows when the actor is moved.
    TraceCollision->SetupAttachment(DefaultSceneRoot);
    TraceCollision->SphereRadius = 80.f;
    TraceCollision->AreaClass = "NavArea_Obstacle";
    TraceCollision->bCanEverAffectNavigation = true;
}

void BaseOrbiter::ReceiveBeginPlay()
{
    TArray<AActor*> Suns;
    UGameplayStatics::GetAllActorsOfClass(this, ::Sun::StaticClass(), Suns);
    // Actors are found in registration order, so with several suns the first one registered is
    // kept. The leading colons pick the class, since the member Sun hides its name here.
    Sun = Cast<::Sun>(GetArrayItem(Suns, 0));
}

void BaseOrbiter::ReceiveTick(float DeltaSeconds) { Move(DeltaSeconds); }

// Takes a spline time, not a share of a turn, so Move multiplies by the duration first. Without a
// valid ring or spline the answer is the zero vector.
FVector BaseOrbiter::RingLocationAt(float SplineTime) const
{
    const ::Orbit* Ring = Orbit.Get();
    const USplineComponent* Path = IsValid(Ring) ? Ring->Spline.Get() : nullptr;
    if (!IsValid(Path))
        return FVector::ZeroVector;
    return Path->GetLocationAtTime(SplineTime, ESplineCoordinateSpace::World, true);
}

void BaseOrbiter::Move(float DeltaSeconds)
{
    if (!IsOrbiting)
        return;
    // This copy is not wrapped, so it stays on the same scale as DestinationPosition, which may
    // lie past 1 when the move crosses the ring's start.
    OverflowingOrbitingPosition =
        UKismetMathLibrary::FInterpTo_Constant(OverflowingOrbitingPosition, DestinationPosition, DeltaSeconds, OrbitingSpeed);
    // The remainder wraps the position used for placing the actor. With speed 0.1 and a step of
    // 0.5 seconds, 0.98 heading for 1.2 becomes 1.03 and is stored as 0.03, while the unwrapped
    // copy keeps 1.03.
    OrbitingPosition = UKismetMathLibrary::Percent_FloatFloat(
        UKismetMathLibrary::FInterpTo_Constant(OrbitingPosition, DestinationPosition, DeltaSeconds, OrbitingSpeed), 1.f);
    // Without a valid ring both positions have still advanced, but the actor stays put and
    // IsOrbiting remains set.
    if (!IsValid(Orbit))
        return;
    const USplineComponent* Path = Orbit->Spline.Get();
    const float Duration = IsValid(Path) ? Path->Duration : 0.f;
    FHitResult Unused;
    K2_SetActorLocation(RingLocationAt(Duration * OrbitingPosition), false, Unused, false);
    // Arrival is measured from the unwrapped copy. The distance is squared, so the limit of 400
    // means closer than 20 world units.
    const FVector Reached = RingLocationAt(Duration * OverflowingOrbitingPosition);
    const FVector Destination = RingLocationAt(Duration * DestinationPosition);
    // Arrival compares points on the ring, so it is a smaller share of a turn on a large ring.
    if (FVector::DistSquared(Reached, Destination) < 400.f)
        IsOrbiting = false;
}

void BaseOrbiter::OnSpit(SpitProjectile* Projectile) {}

void BaseOrbiter::PostInit()
{
    // Keeping the world transform means attaching does not shift the actor; from then on it
    // follows the ring actor.
    K2_AttachToActor(Orbit.Get(), NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
        EAttachmentRule::KeepWorld, false);
}

// Jumps straight to a spline time, without a sweep and as a teleport. The stored positions are
// untouched, so if IsOrbiting is set the next Move places the actor from those again.
void BaseOrbiter::CommandToMove(float OrbitLocation)
{
    FHitResult Unused;
    K2_SetActorLocation(RingLocationAt(OrbitLocation), false, Unused, true);
}
