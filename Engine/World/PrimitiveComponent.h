// UPrimitiveComponent: a scene component that can be drawn and collide.
//
// It holds its collision settings (Engine/Physics/CollisionTypes.h) and keeps the world's physics
// scene told: it joins on register, reports every move (also one caused by a parent) and every
// settings change, and leaves on unregister. What shape it has is the subclass's business
// (GetCollisionGeometry, read by the scene); this class has none.
#pragma once

#include "Engine/Physics/CollisionTypes.h"
#include "Engine/World/SceneComponent.h"

class UMaterialInterface;
struct FCollisionGeometry;

class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    UPrimitiveComponent();

    FCollisionSettings BodyInstance;          // profile, enabled state, object type, responses, overlaps
    int32 TranslucencySortPriority = 0;       // larger draws later among translucent primitives
    FName AreaClass;                          // navigation area class, by name; kept as set
    bool bCastShadow = false;                 // kept as set; nothing casts shadows here

    // Collision. Each change reaches the physics scene at once.
    // An unknown profile name is reported as a script error and changes nothing.
    void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
    FName GetCollisionProfileName() const { return BodyInstance.ProfileName; }
    void SetCollisionEnabled(ECollisionEnabled NewType);
    ECollisionEnabled GetCollisionEnabled() const { return BodyInstance.CollisionEnabled; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return BodyInstance.ObjectType; }
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
    bool GetGenerateOverlapEvents() const { return BodyInstance.bGenerateOverlapEvents; }
    const FCollisionSettings& GetCollisionSettings() const { return BodyInstance; }

    // The world-space shapes the physics scene gives this primitive, added to Out, which the scene
    // empties first. The scene asks on every move and hands in storage it reuses, so this only
    // adds shapes: moving anything from here would overwrite that storage. None by default.
    virtual void GetCollisionGeometry(FCollisionGeometry& Out) const {}

    // Materials: primitives without material slots answer none.
    virtual int32 GetNumMaterials() const { return 0; }
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void OnUpdateTransform() override;
    // The settings changed: tell the scene when registered.
    void UpdatePhysicsState();
};
