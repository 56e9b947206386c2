/*
 * Places the living and the sad sun face in a world without a board and checks how their
 * components are put together: attachment, scale, flipbooks and collision profiles. No time is
 * stepped, so the values are those the faces have once placed.
 */
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Orbiters/sun_BP.h"
#include "Source/Orbiters/sun_sad_BP.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
class SunFaceLayout : public OrbiterTestWorld
{
};

TEST_F(SunFaceLayout, TheLivingFacesRingHangsUnderTheMouthAtAboutTwiceTheSphereScale)
{
    BeginPlayWithoutBoard();
    sun_BP* Face = Place<sun_BP>(FVector::ZeroVector);
    EXPECT_EQ(Face->Plane->GetAttachParent(), Face->mouth_sprite.Get());
    // Dividing two world scales cancels any scale both components share. The expected product is
    // about 2.0002.
    const float RelativeToSphere = Face->Plane->GetComponentScale().X / Face->Sphere->GetComponentScale().X;
    EXPECT_NEAR(RelativeToSphere, 0.106884f * 18.71385f, 1e-3f);
    EXPECT_EQ(Face->PaperFlipbook->GetFlipbook(), Face->PaperFlipbook1->GetFlipbook()) << "both eyes show the right-eye idle";
}

TEST_F(SunFaceLayout, OnlyTheSmallSphereKeepsTheDefaultMeshCollision)
{
    BeginPlayWithoutBoard();
    sun_BP* Living = Place<sun_BP>(FVector::ZeroVector);
    // Placed 1000 units up so that the two faces do not stand in the same spot.
    sun_sad_BP* Dead = Place<sun_sad_BP>(FVector(0.f, 0.f, 1000.f));
    EXPECT_EQ(Living->sphere_small->GetCollisionProfileName(), FName("BlockAllDynamic"));
    EXPECT_EQ(Living->Sphere->GetCollisionProfileName(), FName("NoCollision"));
    EXPECT_EQ(Living->Plane->GetCollisionProfileName(), FName("NoCollision"));
    EXPECT_EQ(Dead->sphere_small->GetCollisionProfileName(), FName("BlockAllDynamic"));
    EXPECT_EQ(Dead->Sphere->GetCollisionProfileName(), FName("NoCollision"));
}
} // namespace
