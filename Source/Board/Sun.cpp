/*
 * Spawns the board from the level's values and keeps track of which body holds which slot. Begin
 * play makes the rings, then the bodies, which look their ring up in Orbits, and last the slice
 * markers. OrbiterInstances is the shared state: the slot queries search it, and TurnRing rewrites
 * the slice index of the bodies in it before sending them to their new places. The mouse wheel
 * only sets TargetZoom, which the tick eases the camera arm towards. The space bar starts or stops
 * a run through the game mode, or opens the next level when input is not allowed.
 */
#include "Source/Board/Sun.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Framework/KismetMathLibrary.h"
#include "Engine/Framework/KismetStringLibrary.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Engine/Input/InputDelegateBinding.h"
#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/CameraComponent.h"
#include "Engine/World/ChildActorComponent.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Engine/World/SphereComponent.h"
#include "Engine/World/SpringArmComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/Orbit.h"
#include "Source/Board/OrbitParticle.h"
#include "Source/Board/RadialCoordinateUtility.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Orbiters/sun_BP.h"
#include "Source/Orbiters/sun_sad_BP.h"

#include <algorithm>
#include <unordered_map>

namespace
{
const FLinearColor DebugTextColor(0.0f, 0.66f, 1.0f, 1.0f);
// InitClass stores the face templates under these names and the constructor finds them by the same
// names, so both must use the constants.
const FName ChildActorTemplateName("ChildActor_GEN_VARIABLE_sun_BP_C_CAT");
const FName DeadSunTemplateName("DeadSun_GEN_VARIABLE_sun_sad_BP_C_CAT");
} // namespace

BEGIN_GAME_CLASS(Sun, "/Game/Blueprints/Sun", "Game", CLASS_Config | CLASS_HasInstancedReference)
    UPROP(ParticleSystem, CPF_GroupComponent)
    UPROP(DeadSun, CPF_GroupComponent)
    UPROP(Sphere, CPF_GroupComponent)
    UPROP(ChildActor, CPF_GroupComponent)
    UPROP(Plane, CPF_GroupComponent)
    UPROP(SpringArm, CPF_GroupComponent)
    UPROP(Scene, CPF_GroupComponent)
    UPROP(Camera, CPF_GroupComponent)
    UPROP(OrbitAmount, CPF_GroupPerInstance)
    UPROP(SliceAmount, CPF_GroupPerInstance)
    UPROP(OrbitMargin, CPF_GroupPerInstance)
    UPROP(OrbiterData, CPF_GroupPerInstance)
    UPROP(OrbiterInstances, CPF_GroupClassDefault)
    UPROP(Orbits, CPF_GroupClassDefault)
    UPROP(ZoomSpeed, CPF_GroupClassDefault)
    UPROP(TargetZoom, CPF_GroupClassDefault)
    UPROP(ZoomStrength, CPF_GroupClassDefault)
    UPROP(ParticleSpawnerDistance, CPF_GroupClassDefault)
    UPROP(MaxLevelNum, CPF_GroupClassDefault)
    UPROP(CameraSwingDistance, CPF_GroupClassDefault)
    UFUNC(KillSun, FUNC_GroupCallable)
    UFUNC(InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0, FUNC_GroupHandler, "AxisValue")
    UFUNC(ReceiveTick, FUNC_GroupEvent, "DeltaSeconds")
    UFUNC(ReceiveBeginPlay, FUNC_GroupEvent)
    UFUNC(InpActEvt_SpaceBar_K2Node_InputKeyEvent_0, FUNC_GroupHandler, "Key")
    UFUNC(InstantiateOrbits, FUNC_GroupCallable)
    UFUNC(InstantiateOrbiters, FUNC_GroupCallable)
    UFUNC(GetPositionFromCoordinates, FUNC_GroupPureOut, "Data", "Position")
    UFUNC(IsLocationOccupied, FUNC_GroupPureOut, "OrbitIndex", "SliceIndex", "Occupied")
    UFUNC(GetOrbiterAt, FUNC_GroupPureOut, "OrbitIndex", "SliceIndex", "Orbiter")
    UFUNC(RotateOrbitClockwise, FUNC_GroupCallable, "Index", "SetIndexback")
    UFUNC(RotateOrbitCounterClockwise, FUNC_GroupCallable, "Index")
    UFUNC(SpawnSliceParticles, FUNC_GroupCallable)
    UFUNC(UpdateCamera, FUNC_GroupCallable)
    UCLASS_INIT(&Sun::InitClass)
END_CLASS()

void Sun::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::Sun::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(sun_BP::StaticClass());
    Class->ReferencedConvertedFields.Add(sun_sad_BP::StaticClass());
    Class->ReferencedConvertedFields.Add(SolvantaGameMode::StaticClass());
    Class->ReferencedConvertedFields.Add(OrbitParticle::StaticClass());
    Class->ReferencedConvertedFields.Add(BaseOrbiter::StaticClass());
    Class->ReferencedConvertedFields.Add(::Orbit::StaticClass());
    Class->ReferencedConvertedFields.Add(TStructReflection<::OrbiterData>::Get());

    // Both handlers are bound by name, so the strings must match the functions registered in the
    // class block above.
    UInputDelegateBinding::CreateForClass<UInputKeyDelegateBinding>(Class, "InputKeyDelegateBinding_1")
        ->InputKeyDelegateBindings.Add(FBlueprintInputKeyDelegateBinding::Make(
            EKeys::SpaceBar, IE_Pressed, true, true, "InpActEvt_SpaceBar_K2Node_InputKeyEvent_0"));
    UInputDelegateBinding::CreateForClass<UInputAxisKeyDelegateBinding>(Class, "InputAxisKeyDelegateBinding_1")
        ->InputAxisKeyDelegateBindings.Add(FBlueprintInputAxisKeyDelegateBinding::Make(
            EKeys::MouseWheelAxis, true, true, "InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0"));

    auto* RootTemplate = NewObject<USceneComponent>(nullptr, USceneComponent::StaticClass(), "DefaultSceneRoot_GEN_VARIABLE", RF_ArchetypeObject);
    RootTemplate->bCanEverAffectNavigation = false;
    Class->ClassOwnedObjects.push_back(RootTemplate);
    Class->ComponentTemplates.Add(RootTemplate);

    // The faces' templates: instances of the face classes whose only setting is the overlap method.
    auto* LivingFace = NewObject<sun_BP>(nullptr, sun_BP::StaticClass(), ChildActorTemplateName, RF_ArchetypeObject);
    LivingFace->DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
    Class->ClassOwnedObjects.push_back(LivingFace);
    auto* DeadFace = NewObject<sun_sad_BP>(nullptr, sun_sad_BP::StaticClass(), DeadSunTemplateName, RF_ArchetypeObject);
    DeadFace->DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
    Class->ClassOwnedObjects.push_back(DeadFace);
}

// The asset list and the face templates are read from the class here, so InitClass has to run
// before the first Sun is constructed.
Sun::Sun()
{
    // The entries are used by position: 0 is the plane's mesh, 1 its material and 2 the particle
    // effect. Reordering the list changes what is shown.
    const TArray<UObject*>& Assets = Sun::StaticClass()->UsedAssets;

    SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
    bCollideWhenPlacing = false;
    bGenerateOverlapEventsDuringLevelStreaming = false;
    bReplicates = false;
    bReplicateMovement = false;
    NetPriority = 1.f;
    // The zoom is eased in ReceiveTick, so without ticking the wheel would have no visible effect.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bStartWithTickEnabled = true;

    Scene = CreateDefaultSubobject<USceneComponent>("Scene");
    Scene->bCanEverAffectNavigation = false;
    SetRootComponent(Scene);

    SpringArm = CreateDefaultSubobject<USpringArmComponent>("SpringArm");
    SpringArm->SetupAttachment(Scene);
    SpringArm->SetRelativeRotation(FRotator(-70.f, 0.f, 0.f));
    // The arm starts with no length, and the tick then extends it towards TargetZoom.
    SpringArm->TargetArmLength = 0.f;
    // With the test on, geometry between the arm's ends could pull the camera in and the distance
    // would no longer match the zoom.
    SpringArm->bDoCollisionTest = false;
    SpringArm->bCanEverAffectNavigation = false;

    Camera = CreateDefaultSubobject<UCameraComponent>("Camera");
    Camera->SetupAttachment(SpringArm);
    Camera->SetRelativeLocation(FVector(-0.000036f, 0.f, -191.29387f));
    // The engine uses the blur amount below only when its override flag is set.
    Camera->PostProcessSettings.bOverride_MotionBlurAmount = true;
    Camera->PostProcessSettings.MotionBlurAmount = 0.f;
    Camera->bCanEverAffectNavigation = false;

    Plane = CreateDefaultSubobject<UStaticMeshComponent>("Plane");
    Plane->SetupAttachment(Scene);
    Plane->SetRelativeScale3D(FVector(1000.f, 1000.f, 1000.f));
    Plane->SetStaticMesh(Cast<UStaticMesh>(GetArrayItem(Assets, 0)));
    Plane->SetMaterial(0, Cast<UMaterialInterface>(GetArrayItem(Assets, 1)));
    // The custom profile allows the channels to be set one by one: the listed ones are ignored and
    // Floor is made to block, so traces on the listed channels pass through this huge plane.
    Plane->SetCollisionProfileName("Custom");
    Plane->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    for (ECollisionChannel Channel : {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_Visibility, ECC_Camera,
             ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible})
        Plane->SetCollisionResponseToChannel(Channel, ECR_Ignore);
    Plane->SetCollisionResponseToChannel(GetCollisionChannelByName("Floor"), ECR_Block);
    // Hiding the plane affects only drawing; collision queries still find it.
    Plane->bVisible = false;
    Plane->bCanEverAffectNavigation = true;

    // Both faces and the collision sphere share this placement, so swapping the faces in KillSun
    // does not shift the sun.
    const FVector FaceLocation(0.000015f, 0.f, 53.731876f);
    const FVector FaceScale(2.314342f, 2.314342f, 2.314342f);

    ChildActor = CreateDefaultSubobject<UChildActorComponent>("ChildActor");
    ChildActor->SetupAttachment(Scene);
    ChildActor->SetRelativeLocation(FaceLocation);
    // A yaw of -270 is the same heading as 90.
    ChildActor->SetRelativeRotation(FRotator(0.f, -270.f, 0.f));
    ChildActor->SetRelativeScale3D(FaceScale);
    ChildActor->ChildActorClass = sun_BP::StaticClass();
    // The template is looked up on the class by name and carries the settings for the spawned
    // face.
    ChildActor->ChildActorTemplate = Cast<AActor>(Sun::StaticClass()->FindClassOwnedObject(ChildActorTemplateName));
    ChildActor->bCanEverAffectNavigation = false;

    Sphere = CreateDefaultSubobject<USphereComponent>("Sphere");
    Sphere->SetupAttachment(Scene);
    Sphere->SetRelativeLocation(FaceLocation);
    Sphere->SetRelativeRotation(FRotator(0.f, 89.999985f, 0.f));
    Sphere->SetRelativeScale3D(FaceScale);
    Sphere->SphereRadius = 51.990036f;
    Sphere->AreaClass = "NavArea_Obstacle";
    Sphere->bCanEverAffectNavigation = true;

    DeadSun = CreateDefaultSubobject<UChildActorComponent>("DeadSun");
    DeadSun->SetupAttachment(Scene);
    DeadSun->SetRelativeLocation(FaceLocation);
    DeadSun->SetRelativeRotation(FRotator(0.f, -270.f, 0.f));
    DeadSun->SetRelativeScale3D(FaceScale);
    DeadSun->ChildActorClass = sun_sad_BP::StaticClass();
    DeadSun->ChildActorTemplate = Cast<AActor>(Sun::StaticClass()->FindClassOwnedObject(DeadSunTemplateName));
    // One face starts visible and the other hidden. KillSun flips both, so this difference is what
    // makes it a swap.
    DeadSun->bVisible = false;
    DeadSun->bCanEverAffectNavigation = false;

    ParticleSystem = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystem");
    ParticleSystem->SetupAttachment(Scene);
    ParticleSystem->SetRelativeRotation(FRotator(-70.f, 0.f, 0.f));
    ParticleSystem->Template = Cast<UParticleSystem>(GetArrayItem(Assets, 2));
    ParticleSystem->PrimaryComponentTick.bStartWithTickEnabled = false;
    ParticleSystem->bCanEverAffectNavigation = false;
}

namespace
{
// Limits of a level's board; the shipped levels use at most 4 rings, 12 slices, 250 units and 14 bodies.
constexpr int32 MaxOrbitAmount = 64;
constexpr int32 MaxSliceAmount = 360;
constexpr float MaxOrbitMargin = 100000.f;
constexpr int32 MaxOrbiterData = 10000;
constexpr int32 MaxSlotIndex = 100000; // slot indices may be negative (a quirk the levels keep), within this
constexpr int32 MaxBodiesPerSlot = 8;   // bodies stacked in one slot all touch each other: keep that small
} // namespace

// Checks the level's values against the limits above, which bound the loops and spawns of begin
// play. The first value out of range fills OutError and returns false, leaving InOutPlannedActors
// as it was. On success the estimated number of actors is added to that total, so one total can
// run over several calls.
bool Sun::CheckPlacedValues(std::string& OutError, int64& InOutPlannedActors) const
{
    auto Refuse = [&](const std::string& Property, const std::string& Expected, const std::string& Got) {
        OutError = "property '" + Property + "': expected " + Expected + ", got " + Got;
        return false;
    };
    if (OrbitAmount < 0 || OrbitAmount > MaxOrbitAmount)
        return Refuse("OrbitAmount", "a whole number from 0 to " + std::to_string(MaxOrbitAmount), std::to_string(OrbitAmount));
    if (SliceAmount < 0 || SliceAmount > MaxSliceAmount)
        return Refuse("SliceAmount", "a whole number from 0 to " + std::to_string(MaxSliceAmount), std::to_string(SliceAmount));
    // The range is written as a negated condition so that a NaN, for which both comparisons are
    // false, is refused too.
    if (!(OrbitMargin >= 0.f && OrbitMargin <= MaxOrbitMargin))
        return Refuse("OrbitMargin", "a number from 0 to " + std::to_string(int32(MaxOrbitMargin)), FormatString("%g", OrbitMargin));
    if (OrbiterData.Num() > MaxOrbiterData)
        return Refuse("OrbiterData", "at most " + std::to_string(MaxOrbiterData) + " bodies", std::to_string(OrbiterData.Num()) + " entries");
    for (int32 I = 0; I < OrbiterData.Num(); ++I)
    {
        const ::OrbiterData& Entry = OrbiterData[I];
        const std::pair<const char*, int32> Indices[] = {{"OrbitIndex", Entry.OrbitIndex}, {"SliceIndex", Entry.SliceIndex},
            {"PartnerOrbitIndex", Entry.PartnerOrbitIndex}, {"PartnerSliceIndex", Entry.PartnerSliceIndex}};
        // Slot and partner indices share one limit. This loop must finish before the slots are
        // counted, because the key used there relies on the limit.
        for (const auto& [Field, Value] : Indices)
            if (Value < -MaxSlotIndex || Value > MaxSlotIndex)
                return Refuse("OrbiterData[" + std::to_string(I) + "]." + Field,
                    "a slot index from -" + std::to_string(MaxSlotIndex) + " to " + std::to_string(MaxSlotIndex), std::to_string(Value));
    }
    std::unordered_map<int64, int32> PerSlot;
    for (int32 I = 0; I < OrbiterData.Num(); ++I)
    {
        const ::OrbiterData& Entry = OrbiterData[I];
        // Slice indices span at most 200001 values, fewer than the factor 1000003, so two
        // different slots cannot share a key; ring 1, slice 2 gives 1000005. The product needs 64
        // bits, since ring 100000 already exceeds the 32-bit range. The ninth body in a slot is
        // refused.
        if (++PerSlot[int64(Entry.OrbitIndex) * 1000003 + Entry.SliceIndex] > MaxBodiesPerSlot)
            return Refuse("OrbiterData[" + std::to_string(I) + "]", "at most " + std::to_string(MaxBodiesPerSlot) + " bodies in one slot",
                "more in ring " + std::to_string(Entry.OrbitIndex) + ", slice " + std::to_string(Entry.SliceIndex));
    }
    // What begin play makes: a ring with its markers per orbit, a row of markers per slice, and
    // each body (with up to two faces of its own).
    const auto* RingDefaults = Cast<::Orbit>(::Orbit::StaticClass()->GetDefaultObject());
    // No ring exists yet, so the spacing comes from the class's default object. The fallbacks here
    // and below keep a spacing that is not positive out of the divisions.
    const double RingSpacing = RingDefaults && RingDefaults->ParticleSpawnerDistance > 0.f ? RingDefaults->ParticleSpawnerDistance : 50.0;
    const double SliceSpacing = ParticleSpawnerDistance > 0.f ? ParticleSpawnerDistance : 80.0;
    double Planned = 0.0;
    // The middle term is the circumference divided by the spacing. Ring 1 with margin 250 and
    // spacing 50 counts as 1 + 31.4 + 1, about 33.4 actors.
    for (int32 Ring = 1; Ring <= OrbitAmount; ++Ring)
        Planned += 1.0 + 6.2832 * Ring * OrbitMargin / RingSpacing + 1.0;
    // This follows the row length in SpawnSliceParticles, from 0.7 of a margin to 200 units past
    // the outer ring. Four rings with margin 250 and spacing 80 give 1025 / 80 + 1, about 13.8 per
    // slice. A change to the rows there has to be made here as well.
    Planned += SliceAmount * ((OrbitAmount * double(OrbitMargin) + 200.0 - 0.7 * OrbitMargin) / SliceSpacing + 1.0);
    Planned += 3.0 * OrbiterData.Num();
    // A tiny spacing can make the estimate enormous, and converting a double beyond the integer's
    // range is undefined, so it is capped first.
    InOutPlannedActors += static_cast<int64>(std::min(Planned, 1e15));
    return true;
}

void Sun::ReceiveBeginPlay()
{
    // The rings must come first: InstantiateOrbiters takes each body's ring from Orbits.
    InstantiateOrbits();
    InstantiateOrbiters();
    SpawnSliceParticles();
}

// Only the ring and slice index of the entry matter here; its class and partner slot are not read.
void Sun::GetPositionFromCoordinates(const ::OrbiterData& Data, FVector& Position)
{
    Position = RadialCoordinateUtility::SlotPosition(K2_GetActorLocation(), OrbitMargin, SliceAmount, Data.OrbitIndex, Data.SliceIndex);
}

void Sun::InstantiateOrbits()
{
    for (int32 I = 1; I <= OrbitAmount; ++I)
    {
        const FTransform SpawnTransform(K2_GetActorRotation(), K2_GetActorLocation(), FVector::OneVector);
        AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(
            this, ::Orbit::StaticClass(), SpawnTransform, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
        // The ring builds itself at begin play from its radius, so the radius goes in before the spawn finishes.
        UKismetSystemLibrary::SetFloatPropertyByName(Spawned, "Radius", static_cast<float>(I) * OrbitMargin);
        ::Orbit* Ring = CastChecked<::Orbit>(UGameplayStatics::FinishSpawningActor(Spawned, SpawnTransform));
        // Sun and OrbitIndex are written after the spawn has finished, so the ring's begin play
        // cannot rely on them.
        if (IsValid(Ring))
            Ring->Sun = this;
        if (IsValid(Ring))
            Ring->OrbitIndex = I - 1;
        // A ring's place in this array is its ring index, and the body spawning below uses it that
        // way.
        Orbits.Add(Ring);
    }
}

void Sun::InstantiateOrbiters()
{
    for (int32 I = 0; I < OrbiterData.Num(); ++I)
    {
        const ::OrbiterData Entry = OrbiterData[I];
        // An entry beyond the last ring or slice is reported on screen and skipped, and the rest
        // of the list is still spawned. With 12 slices the highest accepted slice index is 11.
        if (Entry.OrbitIndex >= OrbitAmount || Entry.SliceIndex >= SliceAmount)
        {
            UKismetSystemLibrary::PrintString(this, "Failed to load level!", true, true, DebugTextColor, 2.f);
            continue;
        }
        ::OrbiterData Slot{Entry.Class, Entry.OrbitIndex, Entry.SliceIndex, -1, -1};
        FVector SpawnLocation;
        GetPositionFromCoordinates(Slot, SpawnLocation);
        const FTransform SpawnTransform(FRotator::ZeroRotator, SpawnLocation, FVector::OneVector);
        // Undefined leaves the handling of a blocked spawn point to the body class's own setting,
        // whereas rings and markers are spawned regardless.
        AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(
            this, Entry.Class.Get(), SpawnTransform, ESpawnActorCollisionHandlingMethod::Undefined, nullptr);
        GetPositionFromCoordinates(Slot, SpawnLocation);
        const FTransform FinishTransform(FRotator::ZeroRotator, SpawnLocation, FVector::OneVector);
        AActor* Finished = UGameplayStatics::FinishSpawningActor(Spawned, FinishTransform);
        // A class that is an actor but no body is not treated as one: it stays in the level, the
        // board gets a null entry, and the level designer is told which entry it was.
        BaseOrbiter* Body = Cast<BaseOrbiter>(Finished);
        if (Finished && !Body)
            ScriptMessages().Error(FormatString("OrbiterData entry %d names %s, which is not a BaseOrbiter: it is not a body of the board.",
                I, Finished->GetClass()->GetName().c_str()));

        // The partner slot comes from the level's entry and not from Slot, which carries -1 for
        // both partner indices and serves only to compute the position.
        if (IsValid(Body))
        {
            Body->SliceIndex = Entry.SliceIndex;
            Body->OrbitIndex = Entry.OrbitIndex;
            Body->PartnerOrbitIndex = Entry.PartnerOrbitIndex;
            Body->PartnerSliceIndex = Entry.PartnerSliceIndex;
        }
        const float Step = UKismetMathLibrary::Divide_FloatFloat(1.f, static_cast<float>(SliceAmount));
        // The position is a fraction of the ring: slice 3 of 12 gives 0.25. The wrapped and the
        // unwrapped position start out equal.
        if (IsValid(Body))
            Body->OrbitingPosition = static_cast<float>(Body->SliceIndex) * Step;
        const float SameStep = UKismetMathLibrary::Divide_FloatFloat(1.f, static_cast<float>(SliceAmount));
        if (IsValid(Body))
            Body->OverflowingOrbitingPosition = static_cast<float>(Body->SliceIndex) * SameStep;
        ::Orbit* Ring = GetArrayItem(Orbits, IsValid(Body) ? Body->OrbitIndex : 0);
        if (IsValid(Body))
            Body->Orbit = Ring;
        OrbiterInstances.Add(Body);
    }
    // PostInit runs only once every body stands in its slot: a wormhole looks up its partner here.
    for (int32 J = 0; J < OrbiterInstances.Num(); ++J)
        if (BaseOrbiter* Body = OrbiterInstances[J]; IsValid(Body))
            Body->PostInit();
}

// Places one row of markers per slice, from near the innermost ring to beyond the outermost.
void Sun::SpawnSliceParticles()
{
    if (SliceAmount > 0 && ParticleSpawnerDistance <= 0.f)
    {
        // A spacing that is not positive would never end a row: refuse it instead of hanging.
        ScriptMessages().Error(FormatString("Sun %s: ParticleSpawnerDistance must be greater than 0 (is %g); no slice markers are placed.",
            GetName().c_str(), ParticleSpawnerDistance));
        return;
    }
    for (int32 I = 0; I <= SliceAmount - 1; ++I)
    {
        // With margin 250, 4 rings and spacing 80 the distance starts at 175. The first marker
        // stands at 255 and the thirteenth at 1215, the first distance not below the limit of
        // 1200.
        float Distance = OrbitMargin * 0.7f;
        while (static_cast<float>(OrbitAmount) * OrbitMargin + 200.f > Distance)
        {
            Distance += ParticleSpawnerDistance;
            // This is the heading SlotPosition uses for the same slice. The division is sound
            // because the loop body runs only with at least one slice.
            const FVector Direction = UKismetMathLibrary::GetForwardVector(
                FRotator(0.f, static_cast<float>(I) * (360.f / static_cast<float>(SliceAmount)), 0.f));
            const FTransform SpawnTransform(FRotator::ZeroRotator, Direction * Distance, FVector::OneVector);
            AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(
                this, OrbitParticle::StaticClass(), SpawnTransform, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
            CastChecked<OrbitParticle>(UGameplayStatics::FinishSpawningActor(Spawned, SpawnTransform));
        }
    }
}

// Each call flips both faces, so a second call brings the first face back. The change is passed on
// to attached children, which includes what the child actor components show.
void Sun::KillSun()
{
    if (IsValid(ChildActor))
        ChildActor->SetVisibility(!ChildActor->bVisible, true);
    if (IsValid(DeadSun))
        DeadSun->SetVisibility(!DeadSun->bVisible, true);
}

void Sun::IsLocationOccupied(int32 InOrbitIndex, int32 InSliceIndex, bool& Occupied)
{
    // Every ring index below 0 counts as taken: the inward walk of the point-in-front search ends there.
    if (InOrbitIndex < 0)
    {
        Occupied = true;
        return;
    }
    Occupied = false;
    // The test uses the recorded slice index, which TurnRing changes at once, so a body counts as
    // being in its new slot while it is still travelling there.
    for (BaseOrbiter* Body : OrbiterInstances)
    {
        const int32 BodyOrbit = IsValid(Body) ? Body->OrbitIndex : 0;
        const int32 BodySlice = IsValid(Body) ? Body->SliceIndex : 0;
        if (BodyOrbit == InOrbitIndex && BodySlice == InSliceIndex)
        {
            Occupied = true;
            return;
        }
    }
}

// Several bodies may share a slot; the one that comes first in OrbiterInstances, and so in the
// level's list, is returned. Orbiter is null when no entry matches. Unlike IsLocationOccupied,
// this gives negative ring indices no special answer.
void Sun::GetOrbiterAt(int32 InOrbitIndex, int32 InSliceIndex, BaseOrbiter*& Orbiter)
{
    Orbiter = nullptr;
    for (const TObjectPtr<BaseOrbiter>& Entry : OrbiterInstances)
    {
        BaseOrbiter* Body = Entry.Get();
        const int32 BodyOrbit = IsValid(Body) ? Body->OrbitIndex : 0;
        const int32 BodySlice = IsValid(Body) ? Body->SliceIndex : 0;
        if (BodyOrbit == InOrbitIndex && BodySlice == InSliceIndex)
        {
            Orbiter = Body;
            return;
        }
    }
}

namespace
{
// Without a game mode the answer is false, so rings can still be turned.
bool IsRunGoing(const UObject* WorldContext)
{
    const SolvantaGameMode* GameMode = FindSolvantaGameMode(WorldContext);
    return GameMode && IsValid(GameMode) && GameMode->IsSimulating;
}
} // namespace

// Applies NewSlice to every valid body on the ring and sends each to its new place. All bodies are
// mapped by the same one-step rule, so bodies in different slices do not end up in the same one.
void Sun::TurnRing(int32 Index, const std::function<int32(int32)>& NewSlice, bool SetIndexback)
{
    // This keeps the slots fixed for the length of a run, whichever caller asks for the turn.
    if (IsRunGoing(this))
        return;
    // Entries that are not valid read as ring 0 but are never written to or moved.
    for (int32 I = 0; I < OrbiterInstances.Num(); ++I)
    {
        BaseOrbiter* Body = OrbiterInstances[I];
        if (!IsValid(Body) || Body->OrbitIndex != Index)
            continue;
        Body->SliceIndex = NewSlice(Body->SliceIndex);
        const float Step = UKismetMathLibrary::Divide_FloatFloat(1.f, static_cast<float>(SliceAmount));
        // The target is again a fraction of the ring: slice 4 of 12 gives about 0.333. It is taken
        // from the new index, so the index has to be written first.
        Body->CommandToMove(Step * static_cast<float>(Body->SliceIndex));
        // This comes after the move command, so the body still travels to the new slice while its
        // recorded index is set one lower. A ring's drag passes false and keeps the new index.
        if (SetIndexback)
            Body->SliceIndex -= 1;
    }
}

// Each call moves the bodies by one slice, and the last wraps to the first: with 12 slices 3
// becomes 4 and 11 becomes 0.
void Sun::RotateOrbitClockwise(int32 Index, bool SetIndexback)
{
    TurnRing(Index, [this](int32 Slice) { return Slice + 1 < SliceAmount ? Slice + 1 : 0; }, SetIndexback);
}

void Sun::RotateOrbitCounterClockwise(int32 Index)
{
    // The mirror case wraps downwards: with 12 slices 0 becomes 11.
    TurnRing(Index, [this](int32 Slice) { return Slice - 1 >= 0 ? Slice - 1 : SliceAmount - 1; }, false);
}

void Sun::ReceiveTick(float DeltaSeconds)
{
    const float Length = IsValid(SpringArm) ? SpringArm->TargetArmLength : 0.f;
    // Each frame closes a share of the remaining gap, so the zoom is fast at first and then slows.
    // If DeltaSeconds times ZoomStrength is 0.1, a length of 1000 with target 2000 becomes 1100
    // and then 1190.
    const float Eased = (TargetZoom - Length) * (DeltaSeconds * ZoomStrength) + Length;
    if (IsValid(SpringArm))
        SpringArm->TargetArmLength = Eased;
    UpdateCamera();
}

void Sun::UpdateCamera() {}

// Only the target changes here, and the tick moves the camera. The target is kept at 200 or more,
// and its upper limit grows with the board: 4 rings allow up to 4800.
void Sun::InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0(float AxisValue)
{
    const float Wanted = AxisValue * ZoomSpeed + TargetZoom;
    if (Wanted < 200.f)
        TargetZoom = 200.f;
    else
        TargetZoom = std::min(Wanted, static_cast<float>(OrbitAmount) * 1200.f);
}

// Reads the level number from the last one or two characters. In "Level12" the second-to-last
// character is a digit, so "12" is converted; in "Level7" it is a letter, so only "7" is. A name
// that ends in no digit, such as "Menu", gives 0.
int32 Sun::LevelNumberFromName(const FString& LevelName)
{
    const int32 Length = UKismetStringLibrary::Len(LevelName);
    const TArray<FString> Characters = UKismetStringLibrary::GetCharacterArrayFromString(LevelName);
    // A name of fewer than two characters has no second-to-last one: it is read by what it has.
    if (Length >= 2 && UKismetStringLibrary::IsNumeric(Characters[size_t(Length - 2)]))
        return UKismetStringLibrary::Conv_StringToInt(UKismetStringLibrary::GetSubstring(LevelName, Length - 2, 2));
    return UKismetStringLibrary::Conv_StringToInt(UKismetStringLibrary::GetSubstring(LevelName, Length - 1, 1));
}

// With a MaxLevel of 20, "Level7" leads to "Level8" and "Level20" to "Menu". From "Menu" itself
// the number is 0, so the next name is "Level1".
FString Sun::NextLevelName(const FString& LevelName, int32 MaxLevel)
{
    const int32 Next = LevelNumberFromName(LevelName) + 1;
    if (Next > MaxLevel)
        return "Menu";
    return UKismetStringLibrary::Concat_StrStr("Level", UKismetStringLibrary::Conv_IntToString(Next));
}

void Sun::InpActEvt_SpaceBar_K2Node_InputKeyEvent_0(FKey Key)
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return;
    // While input is allowed, the key toggles the run. Otherwise it moves on to the next level.
    if (IsValid(GameMode) && GameMode->IsInputAllowed)
    {
        if (GameMode->IsSimulating)
            GameMode->StopSimulation();
        else
            GameMode->StartSimulation();
        // Returning here keeps a press that starts or stops a run from also leaving the level.
        return;
    }
    const FString Next = NextLevelName(UGameplayStatics::GetCurrentLevelName(this, true), MaxLevelNum);
    // The true argument makes the travel absolute, so options of the current level are not carried
    // over.
    UGameplayStatics::OpenLevel(this, UKismetStringLibrary::Conv_StringToName(Next), true, "");
}
