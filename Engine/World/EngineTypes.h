// The small value types the world, its actors and their components share.
//
// End-play reasons, attachment rules, spawn collision handling and the flags actors carry only
// for their settings' sake (overlap update method, auto-receive input, tick settings). Each is
// reflected so that level files can set it by name and the state dump can show it.
#pragma once

#include "Engine/Core/CoreTypes.h"
#include "Engine/Object/Reflection.h"

enum class EEndPlayReason : uint8
{
    Destroyed,
    LevelTransition,
    EndPlayInEditor,
    RemovedFromWorld,
    Quit,
};

// How a component's location, rotation or scale is chosen when it is attached.
enum class EAttachmentRule : uint8
{
    KeepRelative, // the relative value stays; the world value follows the new parent
    KeepWorld,    // the world value stays; the relative value is recomputed
    SnapToTarget, // the component moves onto the parent (relative zero, or unit scale)
};

enum class EDetachmentRule : uint8
{
    KeepRelative,
    KeepWorld,
};

enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

enum class EActorUpdateOverlapsMethod : uint8
{
    UseConfigDefault,
    AlwaysUpdate,
    OnlyUpdateMovable,
    NeverUpdate,
};

// Which local player's input an actor takes by itself; the game sets Disabled everywhere.
enum class EAutoReceiveInput : uint8
{
    Disabled,
    Player0,
    Player1,
    Player2,
    Player3,
    Player4,
    Player5,
    Player6,
    Player7,
};

enum class EComponentMobility : uint8
{
    Static,
    Stationary,
    Movable,
};

DECLARE_ENUM(EEndPlayReason)
DECLARE_ENUM(EAttachmentRule)
DECLARE_ENUM(EDetachmentRule)
DECLARE_ENUM(ESpawnActorCollisionHandlingMethod)
DECLARE_ENUM(EActorUpdateOverlapsMethod)
DECLARE_ENUM(EAutoReceiveInput)
DECLARE_ENUM(EComponentMobility)

struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bWeldSimulatedBodies = false; // accepted; nothing here simulates

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

struct FDetachmentTransformRules
{
    EDetachmentRule LocationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule RotationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule ScaleRule = EDetachmentRule::KeepWorld;

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

// The tick settings of an actor (PrimaryActorTick) or a component (PrimaryComponentTick).
struct FTickFunction
{
    bool bCanEverTick = false;         // false: never ticks, whatever else is set
    bool bStartWithTickEnabled = true; // the tick state at begin play
};
DECLARE_STRUCT(FTickFunction)
