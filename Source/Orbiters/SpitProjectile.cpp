/*
 * Moves a projectile over the board and reports its life to the game mode. A tick either follows a
 * ring's spline, while MoveAlongSpline is set, or flies straight towards NextLocation.
 * OrbitTowards switches to the spline and MoveSpline switches back at the end of the trip.
 * Overlaps decide the rest: a sun counts a landing, and an orbiter answers through OnSpit, which
 * may change the target or destroy the projectile. Registration at begin play and removal at end
 * play keep the game mode's list in step.
 */
#include "Source/Orbiters/SpitProjectile.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SplineComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Orbiters/SpuckPlanet.h"

BEGIN_GAME_CLASS(SpitProjectile, "/Game/Blueprints/SpitProjectile", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(StaticMesh, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(NextLocation, CPF_GroupClassDefault)
    UPROP(MoveSpeed, CPF_GroupClassDefault)
    UPROP(IgnoreOrbiters, CPF_GroupClassDefault)
    UPROP(Spiter, CPF_GroupSpawnParameter | CPF_DisableEditOnTemplate)
    UPROP(SpawnTime, CPF_GroupClassDefault)
    UPROP(MoveAlongSpline, CPF_GroupClassDefault)
    UPROP(SplineOrbit, CPF_GroupClassDefault)
    UPROP(SplineTargetOrbit, CPF_GroupClassDefault)
    UPROP(SplineTargetSlice, CPF_GroupClassDefault)
    UPROP(TargetSplineTime, CPF_GroupClassDefault)
    UPROP(FromSplineTime, CPF_GroupClassDefault)
    UPROP(SplineAlpha, CPF_GroupClassDefault)
    UPROP(SplineSpeed, CPF_GroupClassDefault)
    UPROP(PositionAfterwards, CPF_GroupPerInstance)
    UPROP(PPositionAfterwardssVAlue, CPF_GroupClassDefault)
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(ReceiveEndPlay, FUNC_GroupEvent, "EndPlayReason")
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(ReceiveActorBeginOverlap, FUNC_GroupEvent, "OtherActor")
    UFUNC(OrbitTowards, FUNC_GroupCallable, "Orbit", "Sun", "SplineScalar", "TargetSplineScalar", "TargetOrbitIndex",
        "TargetSliceIndex")
    UFUNC(MoveSpline, FUNC_GroupCallable)
    UCLASS_INIT(&SpitProjectile::InitClass)
END_CLASS()

namespace
{
// Squared distance from the target within which the follow-up point takes over: 2 units.
constexpr float HandOverDistanceSquared = 4.f;
} // namespace

void SpitProjectile::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::SpitProjectile::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(::Sun::StaticClass());
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    Class->ReferencedConvertedFields.Add(SolvantaGameMode::StaticClass());
    Class->ReferencedConvertedFields.Add(::Orbit::StaticClass());
    Class->ReferencedConvertedFields.Add(RadialCoordinateUtility::StaticClass());
    Class->ReferencedConvertedFields.Add(SpuckPlanet::StaticClass());
}

SpitProjectile::SpitProjectile()
{
    const TArray<UObject*>& Assets = SpitProjectile::StaticClass()->UsedAssets;

    // All movement is done in ReceiveTick, so without ticking the projectile would stay where it
    // was spawned.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    // The sphere is the root, so setting the actor's location moves the overlap shape itself and
    // the mesh just follows.
    Sphere = CreateDefaultSubobject<USphereComponent>("Sphere");
    Sphere->SphereRadius = 34.927643f;
    Sphere->AreaClass = "NavArea_Obstacle";
    Sphere->bCanEverAffectNavigation = true;
    SetRootComponent(Sphere);

    StaticMesh = CreateDefaultSubobject<UStaticMeshComponent>("StaticMesh");
    StaticMesh->SetupAttachment(Sphere);
    StaticMesh->SetRelativeLocation(FVector(0.f, 0.f, -50.f));
    StaticMesh->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 0)));
    StaticMesh->OverrideMaterials = {Cast<UMaterialInterface>(GetArrayItem(Assets, 1))};
    StaticMesh->bCanEverAffectNavigation = true;
}

void SpitProjectile::ReceiveBeginPlay()
{
    // In a world with another game mode the lookup gives null, and the projectile flies without
    // being registered.
    if (SolvantaGameMode* Mode = FindSolvantaGameMode(this); IsValid(Mode))
        Mode->RegisterSpit(this);
}

// The reason is not looked at: destruction and the end of the level both unregister the
// projectile. The game mode is looked up again and checked, as it may no longer be valid by then.
void SpitProjectile::ReceiveEndPlay(EEndPlayReason EndPlayReason)
{
    if (SolvantaGameMode* Mode = FindSolvantaGameMode(this); IsValid(Mode))
        Mode->UnregisterSpit(this);
}

void SpitProjectile::ReceiveTick(float DeltaSeconds)
{
    if (MoveAlongSpline)
    {
        // Ring travel replaces the straight step completely. NextLocation is not read and a
        // pending redirect is not examined until the trip is over.
        MoveSpline();
        return;
    }

    FHitResult Unused;
    // The step is at most MoveSpeed times DeltaSeconds and never passes the target. At a speed of
    // 300 and 0.02 seconds it is 6 units, so a target 4 units away is reached exactly.
    const FVector Moved = UKismetMathLibrary::VInterpTo_Constant(K2_GetActorLocation(), NextLocation, DeltaSeconds, MoveSpeed);
    // The move is made without a sweep, so nothing blocks it; contacts show up as overlaps
    // instead.
    K2_SetActorLocation(Moved, false, Unused, false);

    if (!PositionAfterwards)
        return;
    // Turning one step early keeps the projectile from touching whatever stands on the first
    // target; the turn shows from the next frame on.
    const FVector OneStepOn = UKismetMathLibrary::VInterpTo_Constant(K2_GetActorLocation(), NextLocation, DeltaSeconds, MoveSpeed);
    // OneStepOn is where the next step would end if that frame took as long as this one. With
    // steps of 6 units and 7 left to go, it would end 1 unit short; 1 squared is within 4, so the
    // target changes now.
    if (FVector::DistSquared(NextLocation, OneStepOn) <= HandOverDistanceSquared)
    {
        // Clearing the flag uses the follow-up point once; the flight then ends at that point
        // unless something sets a new target.
        PositionAfterwards = false;
        NextLocation = PPositionAfterwardssVAlue;
    }
}

void SpitProjectile::MoveSpline()
{
    // World time, not the tick's: ring travel lasts 1 / SplineSpeed seconds of world time.
    SplineAlpha = FMath::Clamp(SplineAlpha + UGameplayStatics::GetWorldDeltaSeconds(this) * SplineSpeed, 0.f, 1.f);

    // The ring is checked on every step, as it may go away during the trip. SplineAlpha advances
    // even without a path, so the trip still ends on time.
    const ::Orbit* Ring = SplineOrbit.Get();
    const USplineComponent* Path = IsValid(Ring) ? Ring->Spline.Get() : nullptr;
    const bool bHasPath = IsValid(Path);
    const float Length = bHasPath ? Path->GetSplineLength() : 0.f;
    // The spline times are fractions of the length. From 0.25 to 0.75 on a spline of 800 units, an
    // alpha of 0.5 gives 0.5 * 800 = 400. A target fraction below the start makes the projectile
    // travel backwards along the spline.
    const float Distance = (FromSplineTime + (TargetSplineTime - FromSplineTime) * SplineAlpha) * Length;
    const FVector OnRing = bHasPath ? Path->GetLocationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::World)
                                    : FVector::ZeroVector;
    FHitResult Unused;
    K2_SetActorLocation(OnRing, false, Unused, false);

    // The exact comparison works because the clamp returns 1 itself as soon as the sum reaches or
    // passes it.
    if (SplineAlpha == 1.f)
    {
        MoveAlongSpline = false;
        // The call writes its result into NextLocation, so the next tick flies straight on from
        // the ring. The point is worked out on arrival, not when the trip was ordered.
        RadialCoordinateUtility::GetPointInFrontCoords(this, SplineTargetOrbit, SplineTargetSlice, this, NextLocation);
    }
}

// Only stores the trip; the first movement comes with the next tick. The parameters Orbit and Sun
// share the names of their classes, hence the leading :: on the types.
void SpitProjectile::OrbitTowards(::Orbit* Orbit, ::Sun* Sun, float SplineScalar, float TargetSplineScalar,
    int32 TargetOrbitIndex, int32 TargetSliceIndex)
{
    SplineTargetOrbit = TargetOrbitIndex;
    SplineTargetSlice = TargetSliceIndex;
    FromSplineTime = SplineScalar;
    TargetSplineTime = TargetSplineScalar;
    SplineOrbit = Orbit;
    MoveAlongSpline = true;
    // Progress restarts at zero, so a call during a trip begins the new one at its own
    // SplineScalar.
    SplineAlpha = 0.f;
}

void SpitProjectile::ReceiveActorBeginOverlap(AActor* OtherActor)
{
    if (Cast<::Sun>(OtherActor))
    {
        SolvantaGameMode* Mode = FindSolvantaGameMode(this);
        // Without the play level's game mode, touching the sun has no effect and the projectile is
        // not destroyed.
        if (!Mode)
            return;
        // Landing first: at the last landing the win must happen before this projectile's end
        // play empties the game mode's list and stops the run.
        if (IsValid(Mode))
            Mode->RegisterLandedSpit();
        // End play unregisters the projectile; if it was the last on the list during a run, the
        // game mode stops that run.
        K2_DestroyActor();
        return;
    }

    if (BaseOrbiter* Body = Cast<BaseOrbiter>(OtherActor))
    {
        // Bodies on this list are passed through: neither the projectile nor the body reacts to
        // the contact.
        if (IgnoreOrbiters.Contains(Body))
            return;
        // The body's class decides the outcome: an Asteroid destroys this projectile inside the
        // call, a MagnetZone gives it a new target. Nothing may use the projectile after this line
        // without checking that it is still valid.
        if (IsValid(Body))
            Body->OnSpit(this);
    }
}
