// Wormhole: the teleporting body; a projectile that enters it leaves at its partner.
//
// A BaseOrbiter whose PostInit finds PartnerWormhole once, in the partner slot the level gives
// (pairing is one-way; a two-way pair needs two entries naming each other). On entry the partner
// joins the projectile's IgnoreOrbiters before the jump, so the projectile is not sent back, and
// the projectile is aimed at the point in front of the wormhole it entered.
#pragma once

#include "Source/Board/BaseOrbiter.h"

class UParticleSystemComponent;

class Wormhole : public BaseOrbiter
{
    DECLARE_CLASS(Wormhole, BaseOrbiter)

public:
    Wormhole();

    TObjectPtr<UParticleSystemComponent> ParticleSystem;  // the wormhole effect
    TObjectPtr<::Wormhole> PartnerWormhole;               // where entering projectiles leave; none: the world origin

    void OnSpit(SpitProjectile* Projectile) override;
    void PostInit() override;

private:
    static void InitClass(UClass* Class);
};
