/*
 * Builds a ring at begin play and turns a mouse drag into whole-slice turns of the bodies on it.
 * Begin play lays the spline first, because the markers and the collision pipes both read their
 * positions from it. A drag then passes through three calls: OnClickCollision stores where the
 * cursor hit, ReceiveTick shows the swept angle while IsBeingDragged holds, and the button's
 * release resets the actor and runs FinishRotation. The angle always comes from SweptRotation,
 * which compares InitialLocation with a fresh cursor trace. Slice indices are not touched here;
 * the ring asks its Sun to change them.
 */
#include "Source/Board/Orbit.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/SplineComponent.h"
#include "Engine/World/SplineMeshComponent.h"
#include "Source/Board/OrbitParticle.h"
#include "Source/Board/Sun.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/SolvantaGameMode.h"

#include <cmath>

namespace
{
const FName ThinPipeTemplate("NODE_AddSplineMeshComponent-0");
// ReceiveBeginPlay hands this name to AddComponent, so it must stay the name under which InitClass
// creates the template.
const FName CollisionPipeTemplate("NODE_AddSplineMeshComponent-1");

// Makes one pipe template and registers it with the class. MaterialAsset is an index into
// UsedAssets and the mesh is entry 0, so the asset list has to be filled before the first call.
USplineMeshComponent* MakePipeTemplate(UClass* Class, FName Name, FVector2D Scale, int32 MaterialAsset)
{
    auto* Pipe = NewObject<USplineMeshComponent>(nullptr, USplineMeshComponent::StaticClass(), Name, RF_ArchetypeObject);
    Pipe->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Class->UsedAssets, 0)));
    Pipe->SetMaterial(0, Cast<UMaterialInterface>(GetArrayItem(Class->UsedAssets, MaterialAsset)));
    Pipe->SetStartScale(Scale, false);
    Pipe->SetEndScale(Scale, false);
    Pipe->Mobility = EComponentMobility::Movable;
    Pipe->bCanEverAffectNavigation = true;
    // The template is created without an outer, so these two lists are what ties it to the class.
    Class->ClassOwnedObjects.push_back(Pipe);
    Class->ComponentTemplates.Add(Pipe);
    return Pipe;
}
} // namespace

BEGIN_GAME_CLASS(Orbit, "/Game/Blueprints/Orbit", "Engine", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(Spline, CPF_GroupComponent)
    UPROP(DefaultSceneRoot, CPF_GroupComponent)
    UPROP(Radius, CPF_GroupSpawnParameter)
    UPROP(SplineSegments, CPF_GroupClassDefault)
    UPROP(SplinePoints, CPF_GroupClassDefault)
    UPROP(Sun, CPF_GroupClassDefault)
    UPROP(OrbitIndex, CPF_GroupClassDefault)
    UPROP(IsBeingDragged, CPF_GroupClassDefault)
    UPROP(InitialLocation, CPF_GroupClassDefault)
    UPROP(ParticleSpawnerDistance, CPF_GroupClassDefault)
    UPROP(AccDistance, CPF_GroupClassDefault)
    UPROP(FirstRotationHACK, CPF_GroupClassDefault)
    UFUNC(OnClickCollision, FUNC_GroupCallable)
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0, FUNC_GroupHandler, "Key")
    UFUNC(FinishRotation, FUNC_GroupCallable)
    UCLASS_INIT(&Orbit::InitClass)
END_CLASS()

void Orbit::InitClass(UClass* Class)
{
    // This goes first because MakePipeTemplate looks up the mesh and the materials in the list it
    // fills.
    FillUsedAssetsInDynamicClass(Class, &AssetLists::Orbit::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(OrbitParticle::StaticClass());
    Class->ReferencedConvertedFields.Add(SolvantaGameMode::StaticClass());
    Class->ReferencedConvertedFields.Add(::Sun::StaticClass());

    MakePipeTemplate(Class, ThinPipeTemplate, FVector2D(0.3f, 0.3f), 1);
    // At scale 8 against the thin pipe's 0.3, this one gives the click a much wider band to hit;
    // being invisible, its width does not show.
    USplineMeshComponent* Collision = MakePipeTemplate(Class, CollisionPipeTemplate, FVector2D(8.f, 8.f), 2);
    Collision->bVisible = false;
    Collision->SetCollisionProfileName("Custom");
    Collision->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // Ignoring these channels lets camera and visibility traces pass through the pipes, so a ring
    // does not get in the way of anything but its own click trace.
    for (ECollisionChannel Channel : {ECC_Camera, ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle,
             ECC_Destructible, ECC_Visibility})
        Collision->SetCollisionResponseToChannel(Channel, ECR_Ignore);
    Collision->SetCollisionResponseToChannel(GetCollisionChannelByName("OrbitCollision"), ECR_Block);

    // The release ends a drag; it does not consume the key, so every ring (and the controller) sees it.
    UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1")
        ->InputKeyDelegateBindings.Add(FBlueprintInputKeyDelegateBinding::Make(
            EKeys::LeftMouseButton, IE_Released, false, false, "InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0"));
}

Orbit::Orbit()
{
    // ReceiveTick turns the ring during a drag, so the actor must tick from the start.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;

    DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    SetRootComponent(DefaultSceneRoot);

    Spline = CreateDefaultSubobject<USplineComponent>("Spline");
    Spline->SetupAttachment(DefaultSceneRoot);
    Spline->bCanEverAffectNavigation = false;
}

// Radius must already be set when this runs, since the points are computed once here and not
// updated later.
void Orbit::ReceiveBeginPlay()
{
    if (SplineSegments < 0)
    {
        // A negative count would build no ring at all; say so rather than leave a silent hole.
        ScriptMessages().Error(FormatString("Orbit %s: SplineSegments must not be negative (is %d); the ring is not built.",
            GetName().c_str(), SplineSegments));
        return;
    }
    // The default 100 segments give steps of 3.6 degrees. With 0 segments the division yields 0
    // and a single point is added.
    const float Step = UKismetMathLibrary::Divide_FloatFloat(360.f, static_cast<float>(SplineSegments));
    // The bound is inclusive: 100 segments make 101 points, and the last, at 360 degrees, falls on
    // the first and closes the circle.
    for (int32 I = 0; I <= SplineSegments; ++I)
        SplinePoints.Add(UKismetMathLibrary::GetForwardVector(FRotator(0.f, static_cast<float>(I) * Step, 0.f)) * Radius);
    // Local space lets the path turn with the actor. The final argument updates the spline at
    // once, which the length read below depends on.
    if (IsValid(Spline))
        Spline->SetSplinePoints(SplinePoints, ESplineCoordinateSpace::Local, true);

    if (ParticleSpawnerDistance <= 0.f)
    {
        // A spacing that is not positive would never reach the ring's length: refuse it instead of hanging.
        ScriptMessages().Error(FormatString("Orbit %s: ParticleSpawnerDistance must be greater than 0 (is %g); no markers are placed.",
            GetName().c_str(), ParticleSpawnerDistance));
    }
    else
    {
        // The distance advances before a marker is placed, so the first stands one spacing in and
        // the last may ask for a point just past the end. A length of 1570 with spacing 50 gives
        // 32 markers, at 50 up to 1600.
        while (IsValid(Spline) && Spline->GetSplineLength() > AccDistance)
        {
            AccDistance += ParticleSpawnerDistance;
            const FVector Location = Spline->GetLocationAtDistanceAlongSpline(AccDistance, ESplineCoordinateSpace::World);
            const FTransform SpawnTransform(UKismetMathLibrary::MakeRotFromZ(FVector(0.f, 0.f, 1.f)), Location, FVector::OneVector);
            AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(
                this, OrbitParticle::StaticClass(), SpawnTransform, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
            OrbitParticle* Marker = CastChecked<OrbitParticle>(UGameplayStatics::FinishSpawningActor(Spawned, SpawnTransform));
            // Keeping the world transform leaves the marker on its spline point; from then on the
            // attachment turns it with the ring.
            if (IsValid(Marker))
                Marker->K2_AttachToActor(this, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
                    EAttachmentRule::KeepWorld, false);
        }
    }

    // One pipe per spline point; the last two have zero length. Input is enabled with every pass,
    // which after the first leaves the ring's input component where it is.
    for (int32 I = 0; IsValid(Spline) && I <= Spline->GetNumberOfSplinePoints(); ++I)
    {
        const int32 PointCount = Spline->GetNumberOfSplinePoints();
        auto* Pipe = CastChecked<USplineMeshComponent>(AddComponent(CollisionPipeTemplate, false, FTransform(), this));
        const int32 Next = I < PointCount ? I + 1 : 0;
        // Passing the tangents as well as the end points bends the pipe along the curve instead of
        // cutting straight across.
        if (IsValid(Pipe))
            Pipe->SetStartAndEnd(Spline->GetLocationAtSplinePoint(I, ESplineCoordinateSpace::Local),
                Spline->GetTangentAtSplinePoint(I, ESplineCoordinateSpace::Local),
                Spline->GetLocationAtSplinePoint(Next, ESplineCoordinateSpace::Local),
                Spline->GetTangentAtSplinePoint(Next, ESplineCoordinateSpace::Local), true);
        // Without this the ring would not receive the mouse release that ends a drag.
        EnableInput(UGameplayStatics::GetPlayerController(this, 0));
    }
}

// Without a player controller the previous hit is returned, so the swept angle holds still instead
// of jumping.
FVector Orbit::CursorHitLocation()
{
    if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
    {
        FHitResult Hit;
        Controller->GetHitResultUnderCursorByChannel(TraceTypeQuery3, true, Hit);
        LastCursorHit = Hit.Location;
    }
    return LastCursorHit;
}

// The angle is measured around the ring's centre, which turning the ring does not move. A drag
// begun straight along X with the cursor now along Y gives a yaw of 90. The result is normalized
// to half a turn either way, so a sweep of 200 degrees reads as -160.
FRotator Orbit::SweptRotation()
{
    const FVector Centre = K2_GetActorLocation();
    const FVector Cursor = CursorHitLocation();
    // A point closer to the centre than the tolerance gives a zero vector instead of a division by
    // almost nothing.
    const FVector From = UKismetMathLibrary::Normal(InitialLocation - Centre, 1.e-4f);
    const FVector To = UKismetMathLibrary::Normal(Cursor - Centre, 1.e-4f);
    return UKismetMathLibrary::NormalizedDeltaRotator(UKismetMathLibrary::MakeRotFromX(To), UKismetMathLibrary::MakeRotFromX(From));
}

void Orbit::OnClickCollision()
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return;
    // TurnRing also refuses to act during a run, so a drag begun then could not move the bodies.
    if (GameMode->IsSimulating || !GameMode->IsInputAllowed)
        return;
    IsBeingDragged = true;
    // Set once per drag; both the tick and the release measure against this point.
    InitialLocation = CursorHitLocation();
}

void Orbit::ReceiveTick(float DeltaSeconds)
{
    if (!IsBeingDragged)
        return;
    // Absolute, not added to last frame's: an idle ring stands at zero, so this is its whole turn.
    K2_SetActorRotation(SweptRotation(), false);
}

void Orbit::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(FKey Key)
{
    // Every ring receives the release, and this check singles out the one being dragged.
    if (!IsBeingDragged)
        return;
    IsBeingDragged = false;
    // The attached bodies return to their old slots with the ring before the Sun sends them on.
    // The sweep is not lost, since it is computed from the cursor and not from the actor's
    // rotation.
    K2_SetActorRotation(FRotator::ZeroRotator, false);
    FinishRotation();
}

// With 12 slices a slice is 30 degrees: a sweep of 50 is 1.67 slices and gives 2, while -40 gives
// -1. Less than half a slice gives 0, and the bodies stay where they are.
int32 Orbit::SlicesForSweep(float SweptYaw, float SliceAngle)
{
    return UKismetMathLibrary::Round(UKismetMathLibrary::Divide_FloatFloat(SweptYaw, SliceAngle));
}

void Orbit::FinishRotation()
{
    // Without a valid Sun the slice count and the angle are 0, so the result is 0 and no pass
    // runs.
    auto Snapped = [this] {
        const int32 Slices = IsValid(Sun) ? Sun->SliceAmount : 0;
        const float SliceAngle = UKismetMathLibrary::Divide_FloatFloat(360.f, static_cast<float>(Slices));
        return SlicesForSweep(SweptRotation().Yaw, SliceAngle);
    };
    const int32 First = Snapped();
    // The direction is fixed by the first reading; later readings affect only how many passes
    // follow.
    const bool bClockwise = First >= 0;
    // The count is read anew before every pass, from a fresh trace, as the loop bound.
    for (int32 Pass = 0; Pass <= std::abs(Pass == 0 ? First : Snapped()) - 1; ++Pass)
    {
        if (!IsValid(Sun))
            continue;
        if (bClockwise)
            Sun->RotateOrbitClockwise(OrbitIndex, false);
        else
            Sun->RotateOrbitCounterClockwise(OrbitIndex);
    }
}
