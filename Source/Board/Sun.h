// Sun: the pawn at the centre of a play level's board.
//
// Its per-level values (OrbitAmount, SliceAmount, OrbitMargin, OrbiterData) come from the placed
// instance. At begin play it builds the board: the rings (Orbit), the bodies of its list in their
// slots (BaseOrbiter subclasses, each handed its slot, partner slot, ring and ring position, then
// PostInit once all stand), and the radial rows of slice markers. It answers the board queries
// the bodies and the projectile ask (which body stands in a slot), turns the bodies of a ring
// slice by slice for the rings' snap, carries the player's camera and zoom, the two faces that
// KillSun swaps at the win, and the sphere a landing projectile touches. Space toggles a run on
// the game mode, or opens the next level once the level is won.
#pragma once

#include "Engine/World/Pawn.h"
#include "Engine/Input/Keys.h"
#include "Source/Board/OrbiterData.h"

#include <functional>

class USceneComponent;
class USpringArmComponent;
class UCameraComponent;
class UStaticMeshComponent;
class UChildActorComponent;
class USphereComponent;
class UParticleSystemComponent;
class Orbit;
class BaseOrbiter;

class Sun : public APawn
{
    DECLARE_CLASS(Sun, APawn)

public:
    Sun();

    TObjectPtr<UParticleSystemComponent> ParticleSystem; // the sun's glow
    TObjectPtr<UChildActorComponent> DeadSun;            // the dead face, hidden until the win
    TObjectPtr<USphereComponent> Sphere;                 // what a landing projectile touches
    TObjectPtr<UChildActorComponent> ChildActor;         // the living face
    TObjectPtr<UStaticMeshComponent> Plane;              // invisible floor the ring drag traces
    TObjectPtr<USpringArmComponent> SpringArm;           // its arm length is the zoom
    TObjectPtr<USceneComponent> Scene;                   // root
    TObjectPtr<UCameraComponent> Camera;                 // the player's view

    int32 OrbitAmount = 0;                               // number of rings
    int32 SliceAmount = 0;                               // slices of every ring
    float OrbitMargin = 200.f;                           // ring spacing and innermost radius, world units
    TArray<::OrbiterData> OrbiterData;                   // the level's body list
    TArray<TObjectPtr<BaseOrbiter>> OrbiterInstances;    // every body spawned from the list, list order
    TArray<TObjectPtr<::Orbit>> Orbits;                  // the rings; index = ring index
    float ZoomSpeed = -100.f;                            // zoom target change per unit of wheel axis
    float TargetZoom = 3500.f;                           // arm length the camera eases towards
    float ZoomStrength = 1.5f;                           // easing rate of the zoom, per second
    float ParticleSpawnerDistance = 80.f;                // spacing of the slice markers, world units
    int32 MaxLevelNum = 10;                              // number of the last play level
    float CameraSwingDistance = 0.f;                     // read by nothing

    virtual void KillSun();
    virtual void InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0(float AxisValue);
    void ReceiveTick(float DeltaSeconds) override;
    void ReceiveBeginPlay() override;
    // A level's board limits (README, "Level format"): rings, slices, spacing, body list and slot
    // indices, and the rings, markers and bodies the board makes counted for the map's budget.
    bool CheckPlacedValues(std::string& OutError, int64& InOutPlannedActors) const override;
    virtual void InpActEvt_SpaceBar_K2Node_InputKeyEvent_0(FKey Key);
    virtual void InstantiateOrbits();
    virtual void InstantiateOrbiters();
    virtual void GetPositionFromCoordinates(const ::OrbiterData& Data, FVector& Position);
    virtual void IsLocationOccupied(int32 OrbitIndex, int32 SliceIndex, bool& Occupied);
    virtual void GetOrbiterAt(int32 OrbitIndex, int32 SliceIndex, BaseOrbiter*& Orbiter);
    virtual void RotateOrbitClockwise(int32 Index, bool SetIndexback);
    virtual void RotateOrbitCounterClockwise(int32 Index);
    virtual void SpawnSliceParticles();
    virtual void UpdateCamera();

    // The level number the Space key reads from a level name: the last two characters when the
    // second-to-last is numeric, else the last one.
    static int32 LevelNumberFromName(const FString& LevelName);
    // The level Space opens after a win in LevelName.
    static FString NextLevelName(const FString& LevelName, int32 MaxLevelNum);

private:
    static void InitClass(UClass* Class);
    // Moves every body of ring Index to the slice NewSlice gives for its current one; both turns.
    void TurnRing(int32 Index, const std::function<int32(int32)>& NewSlice, bool SetIndexback);
};
