/*
 * Registers the shared enums and the tick settings with reflection, and defines the ready-made
 * attachment and detachment rules. Each rule set gives location, rotation and scale in that order;
 * attachment adds the weld flag.
 */
#include "Engine/World/EngineTypes.h"

// The names follow the order of the enumerators in the header: RemovedFromWorld is fourth in both,
// value 3. Keep the two lists in step.
DEFINE_ENUM(EEndPlayReason, "/Script/Engine", "Destroyed, LevelTransition, EndPlayInEditor, RemovedFromWorld, Quit")
DEFINE_ENUM(EAttachmentRule, "/Script/Engine", "KeepRelative, KeepWorld, SnapToTarget")
DEFINE_ENUM(EDetachmentRule, "/Script/Engine", "KeepRelative, KeepWorld")
DEFINE_ENUM(ESpawnActorCollisionHandlingMethod, "/Script/Engine",
    "Undefined, AlwaysSpawn, AdjustIfPossibleButAlwaysSpawn, AdjustIfPossibleButDontSpawnIfColliding, DontSpawnIfColliding")
DEFINE_ENUM(EActorUpdateOverlapsMethod, "/Script/Engine", "UseConfigDefault, AlwaysUpdate, OnlyUpdateMovable, NeverUpdate")
DEFINE_ENUM(EAutoReceiveInput, "/Script/Engine", "Disabled, Player0, Player1, Player2, Player3, Player4, Player5, Player6, Player7")
DEFINE_ENUM(EComponentMobility, "/Script/Engine", "Static, Stationary, Movable")

BEGIN_STRUCT(FTickFunction, "/Script/Engine", "TickFunction")
    UFIELD(bCanEverTick)
    UFIELD(bStartWithTickEnabled)
END_STRUCT()

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform{
    EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false};
// With unrotated, unscaled parents, a component at world X 100 attached to a parent at X 30 stays
// at 100 and gets relative X 70.
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform{
    EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, false};
// Scale keeps its world value: world scale 2 under a parent of scale 4 becomes relative 0.5.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale{
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false};
// Scale snaps too: the same component gets relative scale 1 and so world scale 4.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale{
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, false};

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform{
    EDetachmentRule::KeepRelative, EDetachmentRule::KeepRelative, EDetachmentRule::KeepRelative};
// Equal to the struct's member defaults, so a default-constructed rule set also keeps the world
// transform.
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform{
    EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld};
