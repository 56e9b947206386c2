// UChildActorComponent: makes and owns an actor of ChildActorClass that rides on this component.
//
// When the component registers (the owner finishes spawning) it spawns the child in the owner's
// world, copies the template's reflected properties onto it before the child finishes spawning,
// and attaches the child's root to itself (snapped); the child then begins play like any actor.
// Destroying the owner (unregistering the component) destroys the child. Because the child's
// root hangs below this component, SetVisibility with propagation reaches the child's components.
#pragma once

#include "Engine/World/SceneComponent.h"

class UChildActorComponent : public USceneComponent
{
    DECLARE_CLASS(UChildActorComponent, USceneComponent)

public:
    UChildActorComponent();

    TSubclassOf<AActor> ChildActorClass;  // none makes no child
    TObjectPtr<AActor> ChildActorTemplate; // values for the child; its class must be ChildActorClass or a base

    AActor* GetChildActor() const { return ChildActor.Get(); }
    // Changes the class; when registered, the old child is destroyed and a new one made.
    void SetChildActorClass(TSubclassOf<AActor> InClass);

    void CreateChildActor();
    void DestroyChildActor();

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    TObjectPtr<AActor> ChildActor;
};
