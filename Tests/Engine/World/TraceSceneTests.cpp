// Line traces through the physics scene with plain bodies: what blocks, what passes, which hit
// wins, and that a query only looks at what is near its segment.
#include "Engine/Core/Math/MathUtility.h"
#include "Engine/World/PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The centre is part of the shape itself, so a test moves a body by handing the scene new
// geometry.
FCollisionGeometry SphereAt(const FVector& Center, float Radius)
{
    FCollisionGeometry Geometry;
    Geometry.Shapes.Add(FCollisionShape::MakeSphere(Center, Radius));
    return Geometry;
}

FCollisionSettings BlockAllDynamic() { return FCollisionSettings::FromProfile("BlockAllDynamic", false); }

// A ring pipe's settings: blocks only "OrbitCollision".
FCollisionSettings PipeSettings()
{
    FCollisionSettings Settings = BlockAllDynamic();
    Settings.SetProfile("Custom");
    Settings.SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // The blanket ignore has to come before the single block below, or it would wipe that block
    // out again.
    Settings.SetResponseToAllChannels(ECR_Ignore);
    Settings.SetResponseToChannel(GetCollisionChannelByName("OrbitCollision"), ECR_Block);
    return Settings;
}
} // namespace

TEST(TraceScene, NearestBlockingHitWinsWhateverTheOrderOfBodies)
{
    FPhysicsScene Scene;
    // The farther body is added first, so a trace that simply kept the first body added would
    // report the wrong one.
    const FBodyId Far = Scene.AddBody(SphereAt(FVector(800, 0, 0), 50), BlockAllDynamic());
    const FBodyId Near = Scene.AddBody(SphereAt(FVector(300, 0, 0), 50), BlockAllDynamic());
    FHitResult Hit;
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.Item, Near.Index);
    // The sphere at 300 with radius 50 is entered at X = 250. On a trace 1000 long that is a
    // distance of 250 and a time of 250 / 1000 = 0.25, and the normal points back towards the
    // start.
    EXPECT_NEAR(Hit.Location.X, 250.f, 1e-2f);
    EXPECT_NEAR(Hit.Distance, 250.f, 1e-2f);
    EXPECT_NEAR(Hit.Time, 0.25f, 1e-5f);
    EXPECT_NEAR(Hit.Normal.X, -1.f, 1e-4f);
    EXPECT_EQ(Hit.TraceEnd, FVector(1000, 0, 0));

    FCollisionQueryParams Params;
    // The near body stays in the scene. The ignore list belongs to this one query, so the trace
    // carries on to the sphere at 800.
    Params.IgnoredBodies.Add(Near);
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility, Params));
    EXPECT_EQ(Hit.Item, Far.Index) << "an ignored body is passed through";
}

TEST(TraceScene, OnlyBodiesThatBlockTheChannelStopTheTrace)
{
    FCollisionSettings Overlapping = FCollisionSettings::FromProfile("OverlapAllDynamic", true);
    FCollisionSettings IgnoresVisibility = BlockAllDynamic();
    IgnoresVisibility.SetResponseToChannel(ECC_Visibility, ECR_Ignore);
    FCollisionSettings NoQueries = BlockAllDynamic();
    // The responses still say block here; only the enabled mode keeps this body out of queries.
    NoQueries.SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);

    struct FCase
    {
        const char* What;
        FCollisionSettings Settings;
        bool bBlocks;
    };
    const FCase Cases[] = {
        {"block", BlockAllDynamic(), true},
        {"overlap response", Overlapping, false},
        {"ignore response", IgnoresVisibility, false},
        {"physics only", NoQueries, false},
        {"no collision", FCollisionSettings::FromProfile("NoCollision", false), false},
    };
    // Each case gets a new scene with the body under test in front of one that surely blocks. The
    // trace therefore hits something in every case, and the reported item tells whether the front
    // body stopped it.
    for (const FCase& Case : Cases)
    {
        FPhysicsScene Scene;
        const FBodyId Front = Scene.AddBody(SphereAt(FVector(300, 0, 0), 50), Case.Settings);
        const FBodyId Back = Scene.AddBody(SphereAt(FVector(700, 0, 0), 50), BlockAllDynamic());
        FHitResult Hit;
        ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility)) << Case.What;
        EXPECT_EQ(Hit.Item, Case.bBlocks ? Front.Index : Back.Index) << Case.What;
    }
}

TEST(TraceScene, CustomChannelIsBlockedOnlyByWhatBlocksIt)
{
    FPhysicsScene Scene;
    FCollisionGeometry Pipe;
    // The capsule lies along X at Y = 200 with radius 40, so a trace straight down meets its top
    // at Z = 40. The sphere below it reaches up to Z = -250 and is met only when the pipe lets the
    // trace through.
    Pipe.Shapes.Add(FCollisionShape::MakeCapsule(FVector(-100, 200, 0), FVector(100, 200, 0), 40));
    const FBodyId PipeBody = Scene.AddBody(Pipe, PipeSettings());
    const FBodyId Below = Scene.AddBody(SphereAt(FVector(0, 200, -300), 50), BlockAllDynamic());

    // Both channels are declared without a value, so the conversions are asserted: a failed one
    // ends the test before the channel is read.
    ECollisionChannel Click, Sight;
    ASSERT_TRUE(ConvertToCollisionChannel(TraceTypeQuery4, Click));
    ASSERT_TRUE(ConvertToCollisionChannel(TraceTypeQuery1, Sight));
    FHitResult Hit;
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 200, 3000), FVector(0, 200, -3000), Click));
    EXPECT_EQ(Hit.Item, PipeBody.Index) << "TraceTypeQuery4 (OrbitCollision) stops on the pipe";
    EXPECT_NEAR(Hit.Location.Z, 40.f, 1e-2f);
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 200, 3000), FVector(0, 200, -3000), Sight));
    EXPECT_EQ(Hit.Item, Below.Index) << "Visibility passes the pipe";
    ECollisionChannel Floor;
    ASSERT_TRUE(ConvertToCollisionChannel(TraceTypeQuery3, Floor));
    // Hit still holds the sphere from the trace before, so the checks that follow also show that a
    // miss clears the old result.
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 200, 3000), FVector(0, 200, -3000), Floor))
        << "nothing here blocks Floor";
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.Location, FVector::ZeroVector) << "a miss is the empty result";
    EXPECT_EQ(Hit.GetActor(), nullptr);
}

TEST(TraceScene, HugeFloorAndLongTracesAreFound)
{
    FPhysicsScene Scene;
    FCollisionGeometry Floor;
    // The box has no thickness: its Z extent is 0, so the trace has to find a flat plane at Z = 0.
    Floor.Shapes.Add(FCollisionShape::MakeBox(FVector(0, 0, 0), FQuat::Identity, FVector(50000, 50000, 0)));
    FCollisionSettings FloorSettings = FCollisionSettings::FromProfile("NoCollision", false);
    FloorSettings.SetProfile("Custom");
    FloorSettings.SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    FloorSettings.SetResponseToChannel(GetCollisionChannelByName("Floor"), ECR_Block);
    const FBodyId FloorBody = Scene.AddBody(Floor, FloorSettings);

    // From a camera high above, down a long slanted ray, as a cursor trace does.
    const FVector Start(-1200, 300, 3300);
    // Falling 3300 units at this slope takes 3300 / 0.94, about 3511 steps of the unscaled
    // direction, which puts the hit near (-6, 476, 0). The ray goes on far below the floor, so the
    // hit has to be found early on a very long segment.
    const FVector Direction = FVector(0.34f, 0.05f, -0.94f).GetSafeNormal();
    FHitResult Hit;
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, Start, Start + Direction * 100000.f, GetCollisionChannelByName("Floor")));
    EXPECT_EQ(Hit.Item, FloorBody.Index);
    EXPECT_NEAR(Hit.Location.Z, 0.f, 1e-2f);
    EXPECT_NEAR(Hit.Normal.Z, 1.f, 1e-4f);
}

TEST(TraceScene, QueriesLookOnlyAtBodiesNearTheSegment)
{
    // A ring's worth of markers and pipes on several rings, and a short trace across one spot.
    FPhysicsScene Scene;
    int32 Count = 0;
    for (int32 Ring = 1; Ring <= 6; ++Ring)
        for (int32 I = 0; I < 200; ++I, ++Count)
        {
            // 200 spheres at 1.8 degrees close each ring. With radii from 200 to 1200 that makes
            // 1200 bodies, all with their centres at Z = 0.
            const float Yaw = FMath::DegreesToRadians(float(I) * 1.8f);
            Scene.AddBody(SphereAt(FVector(std::cos(Yaw), std::sin(Yaw), 0) * (200.f * Ring), 10), BlockAllDynamic());
        }
    ASSERT_EQ(Scene.NumBodies(), Count);
    FHitResult Hit;
    // The vertical trace passes through the marker at yaw 0 on the second ring, whose radius of 10
    // puts the hit at Z = 10.
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(400, 0, 500), FVector(400, 0, -500), ECC_Visibility));
    EXPECT_NEAR(Hit.Location.Z, 10.f, 1e-2f);
    // The count describes the latest query, so it has to be read before the next trace runs.
    EXPECT_LT(Scene.GetLastQueryCandidateCount(), 40) << "of " << Count << " bodies";

    // A trace across the whole board stops at its first hit without visiting the far side.
    ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(-2000, 0, 0), FVector(2000, 0, 0), ECC_Visibility));
    // The first body met is the one at yaw 180 on the outermost ring: its centre is at X = -1200,
    // and its surface lies 10 further out.
    EXPECT_NEAR(Hit.Location.X, -1210.f, 1e-1f);
    EXPECT_LT(Scene.GetLastQueryCandidateCount(), 40);
}

TEST(TraceScene, MovedAndRemovedBodiesAreFoundWhereTheyAre)
{
    FPhysicsScene Scene;
    const FBodyId Body = Scene.AddBody(SphereAt(FVector(0, 0, 0), 20), BlockAllDynamic());
    // The id stays valid across the move. The two traces below check both sides of it: the old
    // place must be empty and the new one occupied.
    Scene.UpdateBody(Body, SphereAt(FVector(5000, 0, 0), 20), BlockAllDynamic());
    FHitResult Hit;
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 100), FVector(0, 0, -100), ECC_Visibility));
    EXPECT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(5000, 0, 100), FVector(5000, 0, -100), ECC_Visibility));
    Scene.RemoveBody(Body);
    EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, FVector(5000, 0, 100), FVector(5000, 0, -100), ECC_Visibility));
    EXPECT_EQ(Scene.NumBodies(), 0);

    const FBodyId Reused = Scene.AddBody(SphereAt(FVector(0, 0, 0), 20), BlockAllDynamic());
    // The new body takes the freed index, so Index alone cannot tell the two ids apart. The
    // removal with the old id below must still leave the new body in place.
    EXPECT_EQ(Reused.Index, Body.Index);
    Scene.RemoveBody(Body); // stale id: a no-op, not the new body
    EXPECT_EQ(Scene.NumBodies(), 1);
}

TEST(TraceScene, ManyBodiesAddedMovedAndRemovedAreFoundExactlyWhereTheyAre)
{
    // Churn that fills, grows and empties many grid cells (cells are removed as they empty), then
    // a vertical trace through every spot that ever held a body must hit exactly the live ones.
    FPhysicsScene Scene;
    std::vector<std::pair<FBodyId, FVector>> Live;
    std::vector<FVector> Spots;
    uint32 Seed = 12345;
    // A fixed seed and wrapping unsigned arithmetic give the same sequence of numbers on each run.
    // The shift drops the low bits, which repeat after very short periods in a generator of this
    // kind.
    auto Next = [&Seed] { return (Seed = Seed * 1664525u + 1013904223u) >> 8; };
    auto Spot = [&] {
        // Spots lie on a lattice 300 apart, from -24000 to 159 * 300 - 24000 = 23700. The spheres
        // have radius 20, so a trace at one spot cannot touch a body at another, and the
        // coordinates are whole numbers that a float holds exactly.
        const FVector Where(float(Next() % 160) * 300.f - 24000.f, float(Next() % 160) * 300.f - 24000.f, 0.f);
        Spots.push_back(Where);
        return Where;
    };
    for (int32 Step = 0; Step < 6000; ++Step)
    {
        const uint32 Action = Next() % 3;
        // An empty list forces an add whatever was drawn, which also keeps the modulo by
        // Live.size() below from dividing by zero.
        if (Action == 0 || Live.empty())
        {
            const FVector Where = Spot();
            Live.push_back({Scene.AddBody(SphereAt(Where, 20), BlockAllDynamic()), Where});
        }
        else
        {
            const size_t Pick = Next() % Live.size();
            if (Action == 1)
            {
                // The stored position changes first because the new geometry is built from it. The
                // old spot stays in Spots and is traced later as well.
                Live[Pick].second = Spot();
                Scene.UpdateBody(Live[Pick].first, SphereAt(Live[Pick].second, 20), BlockAllDynamic());
            }
            else
            {
                Scene.RemoveBody(Live[Pick].first);
                Live.erase(Live.begin() + std::ptrdiff_t(Pick));
            }
        }
    }
    ASSERT_EQ(Scene.NumBodies(), int32(Live.size()));
    for (const FVector& Where : Spots)
    {
        // Exact comparison works because both sides are copies of the same lattice value. Several
        // live bodies may share a spot, and a spot may be listed more than once; asking whether
        // any live body is there covers both.
        const bool bExpected = std::any_of(Live.begin(), Live.end(), [&](const auto& Body) { return Body.second == Where; });
        FHitResult Hit;
        EXPECT_EQ(Scene.LineTraceSingleByChannel(Hit, Where + FVector(0, 0, 100), Where - FVector(0, 0, 100), ECC_Visibility), bExpected)
            << Where.X << ", " << Where.Y;
    }
}
