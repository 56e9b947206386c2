// MagnetZone: the deflecting body; it sends a projectile to another slice of its own ring.
//
// A BaseOrbiter whose PartnerSliceIndex is the offset of the slice it points at (one-step wrap at
// the ends of the ring, not a modulo). Every frame it turns towards that slot; a projectile that
// touches it flies there first and then, through SpitProjectile's hand-over, to the point
// RadialCoordinateUtility finds in front of that slot. It keeps no state: the target is
// recomputed from the slot fields at every use, so it turns with the ring.
#pragma once

#include "Source/Board/BaseOrbiter.h"

class UParticleSystemComponent;

class MagnetZone : public BaseOrbiter
{
    DECLARE_CLASS(MagnetZone, BaseOrbiter)

public:
    MagnetZone();

    TObjectPtr<UParticleSystemComponent> ParticleSystem;  // the force-field effect

    void ReceiveTick(float DeltaSeconds) override;
    void OnSpit(SpitProjectile* Projectile) override;
    void PostInit() override;
    virtual void UpdateRotation();

private:
    static void InitClass(UClass* Class);
    int32 TargetSlice() const;
};
