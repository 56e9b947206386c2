// The sphere grid answers exactly what testing every sphere answers, for boards of many sizes,
// for points at the very rims, and for spheres and points that are not finite.
#include "Engine/Render/SphereGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
// Gives the reference answer the grid is held to, with no grid involved. Room is what a sphere's
// radius leaves once Radius is taken off, and the point must lie strictly nearer to the centre
// than that. With S.Radius 10 and Radius 4, Room is 6: a point 5 away passes (25 < 36), a point
// exactly 6 away does not.
bool AllPairs(const std::vector<FSphereGrid::FSphere>& Spheres, const FVector& Point, float Radius)
{
    for (const FSphereGrid::FSphere& S : Spheres)
    {
        const float Room = S.Radius - Radius;
        // The sign is tested before squaring because a square loses it: Radius 10 against a sphere
        // of 4 gives -6, and 36 would accept near points. NaN fails either comparison, so such a
        // sphere is passed over.
        if (Room > 0.f && FVector::DistSquared(Point, S.Center) < Room * Room)
            return true;
    }
    return false;
}

// Spread is used as a half width: centres fall between -Spread and Spread on X and Y.
struct FBoardCase
{
    const char* Name;
    int32 Spheres;
    float Spread;    // world units the centres spread over
    float MaxRadius; // world units
};

TEST(SphereGridTest, TheGridAgreesWithTestingEverySphere)
{
    const FBoardCase Cases[] = {
        {"no spheres", 0, 100.f, 10.f},
        {"one sphere", 1, 100.f, 50.f},
        {"a level", 40, 2000.f, 120.f},
        {"a large board", 800, 12000.f, 150.f},
        {"spheres far larger than the board", 30, 10.f, 5000.f},
        {"tiny spheres far apart", 200, 1e6f, 0.5f},
    };
    // The fixed seed repeats the same boards each run. The cases share one generator, so adding or
    // reordering a case changes the numbers drawn for those after it.
    std::mt19937 Random(7);
    for (const FBoardCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::uniform_real_distribution<float> Place(-Case.Spread, Case.Spread), Size(0.f, Case.MaxRadius);
        std::vector<FSphereGrid::FSphere> Spheres;
        // Z is scaled to a hundredth of the spread, which keeps the centres close to the plane Z =
        // 0 where the random points lie.
        for (int32 I = 0; I < Case.Spheres; ++I)
            Spheres.push_back({FVector(Place(Random), Place(Random), Place(Random) * 0.01f), Size(Random)});
        FSphereGrid Grid;
        Grid.Build(Spheres);
        int32 Inside = 0;
        for (int32 I = 0; I < 20000; ++I)
        {
            FVector Point(Place(Random), Place(Random), 0.f);
            float Radius = Size(Random) * 0.3f;
            if (I % 4 == 0 && !Spheres.empty())
            {
                // Right at a rim: where rounding would show.
                const FSphereGrid::FSphere& S = Spheres[static_cast<size_t>(I) % Spheres.size()];
                const float Angle = static_cast<float>(I) * 0.37f;
                Radius = S.Radius * 0.25f;
                const float Distance = std::nextafter(S.Radius - Radius, (I % 8 == 0) ? 0.f : 1e30f);
                Point = S.Center + FVector(std::cos(Angle), std::sin(Angle), 0.f) * Distance;
            }
            const bool bExpected = AllPairs(Spheres, Point, Radius);
            Inside += bExpected ? 1 : 0;
            ASSERT_EQ(Grid.HasRoomFor(Point, Radius), bExpected) << "point " << Point.X << ", " << Point.Y << " radius " << Radius;
        }
        // Agreement alone would also hold if each answer were false, so boards with several
        // spheres must yield at least one true.
        if (Case.Spheres > 1)
        {
            EXPECT_GT(Inside, 0) << "the case tests points inside too";
        }
    }
}

TEST(SphereGridTest, SpheresAndPointsThatAreNotFiniteAnswerAsTestingEverySphereDoes)
{
    const float Inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<FSphereGrid::FSphere> Spheres = {
        {FVector(0.f, 0.f, 0.f), 10.f}, {FVector(NaN, 0.f, 0.f), 10.f}, {FVector(500.f, 0.f, 0.f), Inf},
        {FVector(1e30f, -1e30f, 0.f), 5.f}, {FVector(20.f, 0.f, 0.f), -4.f}, {FVector(40.f, 0.f, 0.f), 0.f}};
    FSphereGrid Grid;
    Grid.Build(Spheres);
    // Most of these points sit on a centre above, so distance zero meets each odd radius.
    const FVector Points[] = {FVector(0.f, 0.f, 0.f), FVector(NaN, 0.f, 0.f), FVector(Inf, 0.f, 0.f), FVector(-3e30f, 0.f, 0.f),
                              FVector(1e30f, -1e30f, 0.f), FVector(20.f, 0.f, 0.f), FVector(40.f, 0.f, 0.f)};
    // The radius -5 gives room even in spheres without any: -4 - (-5) is 1. An infinite Radius
    // against the infinite sphere gives NaN, which counts as no room.
    for (const FVector& Point : Points)
        for (const float Radius : {0.f, 1.f, -5.f, 1e20f, Inf})
        {
            SCOPED_TRACE(testing::Message() << Point.X << ", " << Point.Y << " radius " << Radius);
            EXPECT_EQ(Grid.HasRoomFor(Point, Radius), AllPairs(Spheres, Point, Radius));
        }
}
} // namespace
