/*
 * Checks the faces of two planet actors: which flipbooks they show after a spit and for how long,
 * and how the first picks its sphere material at begin play. No board is needed, so the world
 * tests begin play without one and place the face at the origin. Stepping time by hand lets them
 * look just before and just after the one-second return to idle.
 */
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Source/Orbiters/earth.h"
#include "Source/Orbiters/earth_sad.h"
#include "Tests/Orbiters/OrbiterTestWorld.h"

namespace
{
UPaperFlipbook* EarthFlipbook(int32 Index) { return Cast<UPaperFlipbook>(GetArrayItem(earth::StaticClass()->UsedAssets, Index)); }

// Positions in the UsedAssets list of earth's class, so reordering that list breaks these tests.
// Left and right name the flipbook, not the component that shows it.
constexpr int32 EyeLeftIdle = 1, EyeRightIdle = 2, MouthIdle = 4, EyeSpitLeft = 11, EyeSpitRight = 12, MouthSpit = 13;

class EarthFace : public OrbiterTestWorld
{
protected:
    earth* Face = nullptr;

    void SetUp() override
    {
        OrbiterTestWorld::SetUp();
        BeginPlayWithoutBoard();
        Face = Place<earth>(FVector::ZeroVector);
        // Flipbooks that failed to load would be null for both faces, and null equals null;
        // skipping avoids passes and failures that mean nothing.
        if (!EarthFlipbook(EyeSpitLeft) || !EarthFlipbook(MouthIdle) || EarthFlipbook(MouthSpit) == EarthFlipbook(MouthIdle))
            GTEST_SKIP() << "the face flipbooks did not load from Content/Assets; spit and idle faces cannot be told apart";
    }

    bool ShowsSpitFace() const
    {
        return Face->righteye->GetFlipbook() == EarthFlipbook(EyeSpitLeft) && Face->lefteye->GetFlipbook() == EarthFlipbook(EyeSpitRight)
            && Face->mouth_sprite->GetFlipbook() == EarthFlipbook(MouthSpit);
    }
    bool ShowsIdleFace() const
    {
        return Face->lefteye->GetFlipbook() == EarthFlipbook(EyeLeftIdle) && Face->righteye->GetFlipbook() == EarthFlipbook(EyeRightIdle)
            && Face->mouth_sprite->GetFlipbook() == EarthFlipbook(MouthIdle);
    }
};

TEST_F(EarthFace, SpitShowsTheCrossedSpitEyesAndReturnsToIdleOnceAfterOneSecond)
{
    ASSERT_TRUE(ShowsIdleFace());
    Face->Spit();
    EXPECT_TRUE(ShowsSpitFace()) << "the left spit eye goes on the right eye and the right one on the left";
    Step(0.5f);
    // Called at 0.5 s, so a restarted wait would end at 1.5 s. The checks at 0.9 s and 1.1 s show
    // that the first call's wait still counts.
    Face->Spit();
    Step(0.4f);
    EXPECT_TRUE(ShowsSpitFace());
    Step(0.2f);
    EXPECT_TRUE(ShowsIdleFace()) << "idle 1.0 s after the first call; the second did not extend the look";
    Face->Spit();
    Step(0.9f);
    EXPECT_TRUE(ShowsSpitFace()) << "a spit after the idle face returned starts a new wait";
    Step(0.2f);
    EXPECT_TRUE(ShowsIdleFace());
}

TEST(EarthLook, EachOfFourMaterialsTakesAQuarterOfTheRandomValues)
{
    int32 Counts[4] = {};
    // Tries every value from 0 to RandMax inclusive. Four equal shares of 8192 make 32768 values,
    // so no remainder favours one material.
    for (int32 R = 0; R <= FRandomSource::RandMax; ++R)
    {
        const int32 Index = earth::MaterialIndexFor(R, 4);
        ASSERT_GE(Index, 0);
        ASSERT_LT(Index, 4);
        ++Counts[Index];
    }
    for (int32 Count : Counts)
        EXPECT_EQ(Count, 8192);
    EXPECT_EQ(earth::MaterialIndexFor(FRandomSource::RandMax, 1), 0) << "the top value stays in range";
}

class EarthLookInWorld : public OrbiterTestWorld
{
};

TEST_F(EarthLookInWorld, BeginPlayPutsTheDrawnMaterialOnThePlanetSphere)
{
    BeginPlayWithoutBoard();
    FRandomSource Expected;
    Expected.Seed(77);
    // Seeded directly before the spawn, with the same seed as Expected, so both first draws match.
    // A draw added to begin play ahead of the material pick would break this test.
    Services.Get().Random.Seed(77);
    earth* Face = Place<earth>(FVector::ZeroVector);
    const int32 Index = earth::MaterialIndexFor(Expected.Rand(), Face->Mats.Num());
    EXPECT_EQ(Face->sphere_small->GetMaterial(0), Face->Mats[Index].Get());
}

TEST_F(EarthLookInWorld, AnEmptyMaterialListReportsTheArrayErrorAndKeepsTheMeshMaterial)
{
    BeginPlayWithoutBoard();
    const char* ArrayError = "Attempted to access index 0 from array of length 0!";
    const int32 ErrorsBefore = ScriptMessages().Count(EScriptMessageKind::Error, ArrayError);
    earth* Face = Cast<earth>(World->SpawnActorDeferred(earth::StaticClass(), FTransform::Identity));
    // Emptied between the deferred spawn and its finish, because begin play picks the material and
    // would otherwise find the full list.
    Face->Mats.Empty();
    World->FinishSpawningActor(Face, FTransform::Identity);
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Error, ArrayError), ErrorsBefore + 1);
    const auto& Overrides = Face->sphere_small->OverrideMaterials;
    EXPECT_TRUE(Overrides.IsEmpty() || !Overrides[0]) << "no override: the mesh's own material shows";
}

class EarthSadFace : public OrbiterTestWorld
{
};

TEST_F(EarthSadFace, SpitBlanksTheRightEyeForGood)
{
    BeginPlayWithoutBoard();
    earth_sad* Face = Place<earth_sad>(FVector::ZeroVector);
    UPaperFlipbook* LeftBefore = Face->lefteye->GetFlipbook();
    Face->Spit();
    Step(2.f);
    Face->Spit();
    EXPECT_EQ(Face->PaperFlipbook1->GetFlipbook(), nullptr);
    EXPECT_EQ(Face->lefteye->GetFlipbook(), LeftBefore);
}
} // namespace
