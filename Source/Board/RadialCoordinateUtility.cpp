/*
 * Converts ring and slice indices into world points and looks for what lies ahead of a body or
 * projectile. Slot positions all come from SlotPosition, which GetPositionFromCoords feeds with a
 * Sun's location, margin and slice count. The searches first settle on a ring, by a line trace or
 * by stepping inward through the Sun's occupancy test, and then convert it through
 * GetPositionFromCoords or answer with the sun's location.
 */
#include "Source/Board/RadialCoordinateUtility.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/World/HitResult.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Orbiters/SpitProjectile.h"

BEGIN_GAME_CLASS(RadialCoordinateUtility, "/Game/Blueprints/RadialCoordinateUtility", "Engine", CLASS_None)
    UFUNC(GetPointInFront, FUNC_GroupStatic, "Orbiter", "__WorldContext", "Position")
    UFUNC(GetPointInFront_Old, FUNC_GroupStatic, "Orbiter", "__WorldContext", "Position")
    UFUNC(GetPointInFrontCoords, FUNC_GroupStatic, "Context", "OrbitIndex", "SliceIndex", "__WorldContext", "Position")
    UFUNC(GetPositionFromCoords, FUNC_GroupStatic | FUNC_BlueprintPure, "Sun", "OrbitIndex", "SliceIndex", "__WorldContext", "Position")
    UCLASS_INIT(&RadialCoordinateUtility::InitClass)
END_CLASS()

void RadialCoordinateUtility::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::RadialCoordinateUtility::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(::Sun::StaticClass());
    Class->ReferencedConvertedFields.Add(SpitProjectile::StaticClass());
    Class->ReferencedConvertedFields.Add(SolvantaGameMode::StaticClass());
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
}

// An invalid Sun is read as centre, margin and slice count of zero, which puts the result at the
// world origin.
void RadialCoordinateUtility::GetPositionFromCoords(::Sun* Sun, int32 OrbitIndex, int32 SliceIndex, UObject* WorldContext,
    FVector& Position)
{
    const bool bValid = IsValid(Sun);
    const FVector Location = bValid ? Sun->K2_GetActorLocation() : FVector::ZeroVector;
    const float Margin = bValid ? Sun->OrbitMargin : 0.f;
    const int32 Slices = bValid ? Sun->SliceAmount : 0;
    Position = SlotPosition(Location, Margin, Slices, OrbitIndex, SliceIndex);
}

// With margin 250 and 12 slices, ring 1 and slice 3 give yaw 90 and radius 500, a point 500 units
// along Y from the centre. A slice index equal to SliceAmount gives 360 degrees, the same heading
// as slice 0, so callers need not wrap it.
FVector RadialCoordinateUtility::SlotPosition(const FVector& Centre, float OrbitMargin, int32 SliceAmount, int32 OrbitIndex,
    int32 SliceIndex)
{
    // With no slices the division yields 0 and every slice index points straight ahead.
    const float SliceAngle = UKismetMathLibrary::Divide_FloatFloat(360.f, static_cast<float>(SliceAmount));
    const float Yaw = static_cast<float>(SliceIndex) * SliceAngle;
    const float Radius = (static_cast<float>(OrbitIndex) + 1.f) * OrbitMargin;
    const FVector Direction = UKismetMathLibrary::GetForwardVector(FRotator(0.f, Yaw, 0.f));
    return FVector(Direction.X * Radius + Centre.X, Direction.Y * Radius + Centre.Y, Direction.Z * Radius + Centre.Z);
}

// Position is written only when the trace finds a body. On a miss it keeps the caller's value, so
// the caller must initialize it.
void RadialCoordinateUtility::GetPointInFront(BaseOrbiter* Orbiter, UObject* WorldContext, FVector& Position)
{
    const bool bValid = IsValid(Orbiter);
    const FVector Start = bValid ? Orbiter->K2_GetActorLocation() : FVector::ZeroVector;
    const FVector Direction = bValid ? Orbiter->GetActorForwardVector() : FVector::ZeroVector;
    const FVector End = Start + Direction * 10000.f;
    TArray<AActor*> Ignored;
    // The trace starts at the body's own centre, so without this the body could be its own first
    // hit.
    Ignored.Add(Orbiter);
    FHitResult Hit;
    UKismetSystemLibrary::LineTraceSingle(Orbiter, Start, End, TraceTypeQuery1, false, Ignored, EDrawDebugTrace::None, Hit, true);
    // Only a body's own actor counts: the sun, a ring, a projectile or a face is no hit.
    BaseOrbiter* HitBody = Cast<BaseOrbiter>(Hit.Actor.Get());
    if (!HitBody)
        return;
    const int32 HitOrbit = IsValid(HitBody) ? HitBody->OrbitIndex : 0;
    const int32 HitSlice = IsValid(HitBody) ? HitBody->SliceIndex : 0;
    GetPositionFromCoords(bValid ? Orbiter->Sun.Get() : nullptr, HitOrbit, HitSlice + 1, WorldContext, Position);
}

namespace
{
// The game mode's sun, looked up anew for every question; null when there is none to ask.
Sun* FindBoardSun(UObject* Context)
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(Context);
    if (!IsValid(GameMode) || !IsValid(GameMode->Sun))
        return nullptr;
    return GameMode->Sun.Get();
}
} // namespace

// The starting ring is tested first, then each ring further in. From ring 3 with a body on ring 1
// of that slice, the walk tests 3, 2 and 1 and stops with Ring at 1.
void RadialCoordinateUtility::GetPointInFrontCoords(SpitProjectile* Context, int32 OrbitIndex, int32 SliceIndex,
    UObject* WorldContext, FVector& Position)
{
    int32 Ring = OrbitIndex;
    while (true)
    {
        ::Sun* BoardSun = FindBoardSun(Context);
        bool bOccupied = false;
        if (BoardSun)
            BoardSun->IsLocationOccupied(Ring, SliceIndex, bOccupied);
        // Without a sun to ask the walk would never end: it stops where the sun would have
        // answered at the latest, past the innermost ring.
        else
            bOccupied = Ring < 0;
        // Leaving before the decrement keeps Ring on the occupied ring.
        if (bOccupied)
            break;
        --Ring;
    }
    ::Sun* BoardSun = FindBoardSun(Context);
    if (Ring == 0)
    {
        Position = IsValid(BoardSun) ? BoardSun->K2_GetActorLocation() : FVector::ZeroVector;
        return;
    }
    // If the walk met no body, Ring is -1; the radius is then (-1 + 1) times the margin, or 0, and
    // the point is the sun's centre.
    GetPositionFromCoords(BoardSun, Ring, SliceIndex + 1, WorldContext, Position);
}

// This walk tests the ring inside the current one, so it stops on the last free ring instead of
// the occupied one. From ring 3 with a body on ring 1 it ends at ring 2.
void RadialCoordinateUtility::GetPointInFront_Old(BaseOrbiter* Orbiter, UObject* WorldContext, FVector& Position)
{
    const bool bValid = IsValid(Orbiter);
    int32 Ring = bValid ? Orbiter->OrbitIndex : 0;
    const int32 Slice = bValid ? Orbiter->SliceIndex : 0;
    ::Sun* OwnSun = bValid ? Orbiter->Sun.Get() : nullptr;
    while (true)
    {
        // Any negative ring also maps to -1, which ends the walk below even when there is no valid
        // sun to ask.
        const int32 Inside = Ring >= 0 ? Ring - 1 : -1;
        bool bOccupied = false;
        if (bValid && IsValid(OwnSun))
            OwnSun->IsLocationOccupied(Inside, Slice, bOccupied);
        if (bOccupied || Inside == -1)
            break;
        --Ring;
    }
    // The walk itself stops at ring 0, so this holds only for a body whose own ring index was
    // already negative.
    if (Ring < 0)
    {
        Position = IsValid(OwnSun) ? OwnSun->K2_GetActorLocation() : FVector::ZeroVector;
        return;
    }
    GetPositionFromCoords(OwnSun, Ring, Slice + 1, WorldContext, Position);
}
