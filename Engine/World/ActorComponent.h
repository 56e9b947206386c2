// UActorComponent: a part of an actor, owned by it and registered with the world through it.
//
// Components are created by their actor's constructor (CreateDefaultSubobject) or at run time
// (AActor::AddComponent); their outer is the actor. They register when the actor finishes
// spawning and unregister when it is destroyed; OnRegister and OnUnregister are where a
// component meets the world (primitives join the physics scene, child-actor components make
// their actor).
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/World/EngineTypes.h"

class AActor;

class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)

public:
    UActorComponent();

    FTickFunction PrimaryComponentTick;    // components do not tick; kept as set
    bool bCanEverAffectNavigation = false; // kept as set; there is no navigation
    bool bAutoActivate = false;            // active from registration on
    bool bIsActive = false;

    // The actor this component belongs to (its outer); null for a class's component template.
    AActor* GetOwner() const;

    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    bool IsActive() const { return bIsActive; }

protected:
    virtual void OnRegister();
    virtual void OnUnregister() {}

private:
    bool bRegistered = false;
};
