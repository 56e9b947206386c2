// Materials: the surface look of a mesh, as the renderer reads it.
//
// UMaterial holds its parameters; UMaterialInstanceConstant names a parent material (or another
// instance) and overrides some of them. Components hold UMaterialInterface pointers and ask for
// GetParameters(), which resolves an instance's chain, so callers never walk parents themselves.
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Object/Object.h"

class FAssetRecipe;

enum class EMaterialPattern : uint8
{
    Solid, // BaseColor everywhere
    Bands, // BandCount stripes across Z, alternating BaseColor and SecondaryColor
};

struct FMaterialParameters
{
    FLinearColor BaseColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.f); // linear RGB, 0..1
    FLinearColor SecondaryColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.f); // second band colour
    FLinearColor Emissive = FLinearColor(0.f, 0.f, 0.f, 1.f);      // added light, linear RGB (may exceed 1)
    float Opacity = 1.f;                                            // 0 clear .. 1 solid; used when translucent
    bool bTranslucent = false;                                      // blended over what is behind, not depth-written
    bool bUnlit = false;                                            // colour shown as is, without shading
    EMaterialPattern Pattern = EMaterialPattern::Solid;
    int32 BandCount = 0;                                            // Bands only: stripes over the height
};

class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)

    // The parameters in effect, after every parent's and instance's overrides.
    virtual FMaterialParameters GetParameters() const = 0;
    // The material at the root of the chain (itself for a UMaterial); null for a broken instance.
    virtual const class UMaterial* GetBaseMaterial() const = 0;
};

class UMaterial : public UMaterialInterface
{
    DECLARE_CLASS(UMaterial, UMaterialInterface)

    FMaterialParameters Parameters;

    FMaterialParameters GetParameters() const override { return Parameters; }
    const UMaterial* GetBaseMaterial() const override { return this; }

    bool LoadRecipe(FAssetRecipe& Recipe);
};

class UMaterialInstanceConstant : public UMaterialInterface
{
    DECLARE_CLASS(UMaterialInstanceConstant, UMaterialInterface)

    UMaterialInterface* Parent = nullptr;    // loaded with the instance; never null once loaded
    // Overrides; an unset field keeps the parent's value.
    struct FOverrides
    {
        bool bBaseColor = false, bSecondaryColor = false, bEmissive = false, bOpacity = false;
        bool bTranslucent = false, bUnlit = false, bPattern = false, bBandCount = false;
    } Overridden;
    FMaterialParameters Values;              // the overriding values; only the Overridden ones count

    FMaterialParameters GetParameters() const override;
    const UMaterial* GetBaseMaterial() const override;

    bool LoadRecipe(FAssetRecipe& Recipe);
};
