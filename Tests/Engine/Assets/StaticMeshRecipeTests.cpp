// A mesh recipe's collisionSize: the collision is fitted to the shape at that size while the mesh
// is drawn at its own, so a look can grow without changing what the mesh touches.
#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/StaticMesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{
UStaticMesh* MeshFromRecipe(const nlohmann::json& Json, std::string& Error)
{
    FAssetRecipe Recipe("test.json", Json, "/Test/Mesh");
    UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr);
    if (!Mesh->LoadRecipe(Recipe))
        Error = Recipe.GetError();
    return Mesh;
}

void ExpectSameCollision(const FMeshCollision& A, const FMeshCollision& B)
{
    EXPECT_EQ(A.Kind, B.Kind);
    EXPECT_EQ(A.Center, B.Center);
    EXPECT_EQ(A.HalfExtent, B.HalfExtent);
    EXPECT_EQ(A.Radius, B.Radius);
    EXPECT_EQ(A.Length, B.Length);
}

TEST(StaticMeshRecipeTest, ACollisionSizeKeepsTheCollisionOfThatSizeAndDrawsAtTheSize)
{
    struct FCase
    {
        const char* What;
        nlohmann::json Shape; // everything but the sizes
        float DrawnSize, CollisionSize;
    };
    const FCase Cases[] = {
        {"a rock on its base, fitted sphere", {{"shape", "rock"}, {"pivot", "base"}, {"roughness", 0.18}, {"seed", 7}, {"collision", "sphere"}},
            340.f, 94.f},
        {"a box, its own collision", {{"shape", "box"}}, 50.f, 120.f},
        {"a tube from its start", {{"shape", "tube"}, {"pivot", "base"}, {"collision", "tube"}}, 300.f, 100.f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        nlohmann::json Plain = Case.Shape, Sized = Case.Shape;
        Plain["size"] = Case.CollisionSize;
        Sized["size"] = Case.DrawnSize;
        Sized["collisionSize"] = Case.CollisionSize;
        std::string Error;
        UStaticMesh* Reference = MeshFromRecipe(Plain, Error);
        UStaticMesh* Mesh = MeshFromRecipe(Sized, Error);
        ASSERT_EQ(Error, "");
        ExpectSameCollision(Mesh->Collision, Reference->Collision);
        const float Ratio = Case.DrawnSize / Case.CollisionSize;
        EXPECT_NEAR(Mesh->Geometry.BoundsMax.Y, Reference->Geometry.BoundsMax.Y * Ratio, 0.01f * Case.DrawnSize) << "drawn at its size";
        EXPECT_EQ(Mesh->Size, FVector(Case.DrawnSize));
        DestroyObject(Mesh);
        DestroyObject(Reference);
    }
}

TEST(StaticMeshRecipeTest, ANegativeCollisionSizeIsRefusedWithTheField)
{
    std::string Error;
    UStaticMesh* Mesh = MeshFromRecipe({{"shape", "sphere"}, {"collisionSize", -1}}, Error);
    EXPECT_NE(Error.find("collisionSize"), std::string::npos) << Error;
    DestroyObject(Mesh);
}

TEST(StaticMeshRecipeTest, TheAsteroidCoversItsDestroyingSphereAtItsUsualScaleAndCollidesAsBefore)
{
    const UStaticMesh* Rock = LoadAsset<UStaticMesh>("/Game/Meshes/asteroid");
    ASSERT_NE(Rock, nullptr);
    // The component scales the rock by 0.3 .. 0.7; half way it should cover the 80-unit sphere.
    const FVector Extent = Rock->Geometry.BoundsMax - Rock->Geometry.BoundsMin;
    const float Radius = 0.5f * std::max({Extent.X, Extent.Y, Extent.Z}) * 0.5f;
    EXPECT_GT(Radius, 80.f * 0.9f);
    EXPECT_LT(Radius, 80.f * 1.4f);
    // What projectiles and traces touch is the 94-unit rock's sphere, whatever the look.
    std::string Error;
    UStaticMesh* Before = MeshFromRecipe(
        {{"shape", "rock"}, {"size", 94}, {"pivot", "base"}, {"segments", 24}, {"roughness", 0.18}, {"seed", 7}, {"collision", "sphere"}}, Error);
    ASSERT_EQ(Error, "");
    ExpectSameCollision(Rock->Collision, Before->Collision);
    DestroyObject(Before);
}
} // namespace
