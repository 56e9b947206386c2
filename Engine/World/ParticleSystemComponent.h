// UParticleSystemComponent: plays a particle system at its place.
//
// It activates when it registers (bAutoActivate, on by default) and the renderer evaluates the
// template at the component's age since activation. Without a template it shows nothing.
#pragma once

#include "Engine/Assets/ParticleSystem.h"
#include "Engine/World/PrimitiveComponent.h"

class UParticleSystemComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UParticleSystemComponent, UPrimitiveComponent)

public:
    UParticleSystemComponent();

    TObjectPtr<UParticleSystem> Template; // what plays; none shows nothing

    void SetTemplate(UParticleSystem* NewTemplate);
    void Activate(bool bReset = false) override;
    void Deactivate() override;
    // World seconds since the last activation; 0 when inactive.
    float GetAge() const;

private:
    float ActivationTime = 0.f; // world seconds
};
