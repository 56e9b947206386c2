// What the shipped recipes must look like for the game's components to work with them.
#include "Engine/Assets/AssetRegistry.h"

#include "Engine/Assets/Font.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Assets/StrokeFont.h"
#include "Engine/Assets/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{
// Bounds are in the mesh's own units, before a component scales it.
struct FMeshCase
{
    const char* Path;
    EMeshCollisionKind Collision;
    FVector BoundsMin, BoundsMax;
};

// The bounds check size and pivot together. A box from -50 to 50 has its pivot in the middle, one
// from 0 to 100 in Z stands on it, and the pipe begins at its pivot and runs along X.
TEST(AssetMeshTest, ShapesHaveTheSizePivotAndCollisionTheirComponentsExpect)
{
    const FMeshCase Cases[] = {
        {"/Engine/BasicShapes/Sphere", EMeshCollisionKind::Sphere, {-50, -50, -50}, {50, 50, 50}},
        {"/Engine/BasicShapes/Plane", EMeshCollisionKind::Plane, {-50, -50, 0}, {50, 50, 0}},
        {"/Game/StarterContent/Shapes/Shape_Sphere", EMeshCollisionKind::Sphere, {-50, -50, 0}, {50, 50, 100}},
        {"/Game/StarterContent/Shapes/Shape_Pipe", EMeshCollisionKind::Tube, {0, -2.25f, -2.25f}, {100, 2.25f, 2.25f}},
        {"/Game/Meshes/sphere_small", EMeshCollisionKind::Sphere, {-42, -42, -42}, {42, 42, 42}},
    };
    for (const FMeshCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        const UStaticMesh* Mesh = LoadAsset<UStaticMesh>(Case.Path);
        // An assert rather than an expectation, because the lines below dereference the mesh.
        ASSERT_NE(Mesh, nullptr);
        EXPECT_EQ(Mesh->Collision.Kind, Case.Collision);
        // Half a unit of tolerance leaves room for round shapes built from flat triangles, whose
        // outermost vertices may fall just short of the ideal radius.
        EXPECT_NEAR(Mesh->Geometry.BoundsMin.X, Case.BoundsMin.X, 0.5f);
        EXPECT_NEAR(Mesh->Geometry.BoundsMin.Y, Case.BoundsMin.Y, 0.5f);
        EXPECT_NEAR(Mesh->Geometry.BoundsMin.Z, Case.BoundsMin.Z, 0.5f);
        EXPECT_NEAR(Mesh->Geometry.BoundsMax.X, Case.BoundsMax.X, 0.5f);
        EXPECT_NEAR(Mesh->Geometry.BoundsMax.Y, Case.BoundsMax.Y, 0.5f);
        EXPECT_NEAR(Mesh->Geometry.BoundsMax.Z, Case.BoundsMax.Z, 0.5f);
    }
    // No null check is needed here: this path is in the table above, and a failed load would
    // already have ended the test.
    const UStaticMesh* Projectile = LoadAsset<UStaticMesh>("/Game/StarterContent/Shapes/Shape_Sphere");
    EXPECT_FLOAT_EQ(Projectile->Collision.Center.Z, 50.f) << "lowered by 50, the projectile's mesh is centred";
    EXPECT_FLOAT_EQ(Projectile->Collision.Radius, 50.f);
}

TEST(AssetMeshTest, RingPipesScaledEightTimesStaySeparatelyClickable)
{
    const UStaticMesh* Pipe = LoadAsset<UStaticMesh>("/Game/StarterContent/Shapes/Shape_Pipe");
    ASSERT_NE(Pipe, nullptr);
    // Diameter times the scale of 8: a radius of 2.25 gives 36, inside the limits of 20 and 40.
    // The limits allow a radius from 1.25 to 2.5.
    const float Thickness = 2.f * Pipe->Collision.Radius * 8.f;
    EXPECT_GE(Thickness, 20.f);
    EXPECT_LE(Thickness, 40.f) << "well inside the 200 units between rings";
    EXPECT_FLOAT_EQ(Pipe->Collision.Length, 100.f);
    EXPECT_FLOAT_EQ(Pipe->Collision.Center.X, 0.f) << "a spline segment stretches it from its start";
}

// Builds each shape directly, without a recipe, and compares the winding of each triangle with its
// vertex normals.
TEST(AssetMeshTest, EveryShapeKindFacesOutward)
{
    // These names only label failures. The shape itself comes from casting the index, so both the
    // list and the bound of 8 have to follow EMeshShape when a kind is added or moved.
    const char* Shapes[] = {"sphere", "box", "plane", "cylinder", "tube", "cone", "ring", "rock"};
    for (int32 Kind = 0; Kind < 8; ++Kind)
    {
        SCOPED_TRACE(Shapes[Kind]);
        UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr);
        Mesh->Shape = static_cast<EMeshShape>(Kind);
        // Three different extents, so that a normal which is right only for evenly scaled shapes
        // shows up.
        Mesh->Size = FVector(100.f, 80.f, 60.f);
        Mesh->BuildGeometry();
        // The geometry is copied so that the mesh can be destroyed before the first assert; an
        // early return then leaves no object behind.
        const FMeshGeometry G = Mesh->Geometry;
        DestroyObject(Mesh);
        ASSERT_GT(G.NumTriangles(), 0);
        ASSERT_EQ(G.Positions.Num(), G.Normals.Num());
        int32 Inward = 0;
        for (int32 I = 0; I < G.Indices.Num(); I += 3)
        {
            const FVector& A = G.Positions[G.Indices[I]];
            // The cross product of two edges points to the side from which the corners run
            // counterclockwise in a right-handed reading: edges (1,0,0) and (0,1,0) give (0,0,1).
            // Swapping two indices flips its sign.
            const FVector Face = FVector::CrossProduct(G.Positions[G.Indices[I + 1]] - A, G.Positions[G.Indices[I + 2]] - A);
            // The sum need not be normalised, as only the sign of the dot product is used.
            const FVector Normal = G.Normals[G.Indices[I]] + G.Normals[G.Indices[I + 1]] + G.Normals[G.Indices[I + 2]];
            // The comparison adds 1 or 0. A triangle without area has a zero cross product and is
            // not counted.
            Inward += FVector::DotProduct(Face, Normal) < 0.f;
        }
        EXPECT_EQ(Inward, 0) << "triangle order agrees with the normals";
        for (const FVector& N : G.Normals)
            EXPECT_NEAR(N.Size(), 1.f, 1e-3f);
    }
}

TEST(AssetMeshTest, TheAsteroidIsALumpyRockOnItsBase)
{
    const UStaticMesh* Rock = LoadAsset<UStaticMesh>("/Game/Meshes/asteroid");
    ASSERT_NE(Rock, nullptr);
    EXPECT_EQ(Rock->Shape, EMeshShape::Rock);
    // Starting values beyond any real distance, so the first vertex replaces both.
    float MinRadius = 1e9f, MaxRadius = 0.f;
    // The rock stands on Z = 0, so its middle is half its height up. Measured from the pivot, even
    // a plain sphere would show unequal radii.
    const FVector Center(0.f, 0.f, Rock->Size.Z * 0.5f);
    for (const FVector& P : Rock->Geometry.Positions)
    {
        MinRadius = std::min(MinRadius, (P - Center).Size());
        MaxRadius = std::max(MaxRadius, (P - Center).Size());
    }
    EXPECT_GT(MaxRadius - MinRadius, 5.f) << "not a plain sphere";
    EXPECT_EQ(Rock->Collision.Kind, EMeshCollisionKind::Sphere);
}

TEST(AssetMaterialTest, ThePlanetAndSunLooksAreToldApart)
{
    // A missing material fails an expectation and yields default parameters, so the remaining
    // looks are still checked instead of the test crashing on null.
    const auto Params = [](const char* Path) {
        const UMaterialInterface* M = LoadAsset<UMaterialInterface>(Path);
        EXPECT_NE(M, nullptr) << Path;
        return M ? M->GetParameters() : FMaterialParameters();
    };
    const FMaterialParameters Mars = Params("/Game/Materials/M_mars");
    // Colours are compared by proportion and not by exact value, so a shade can be tuned as long
    // as the planet stays recognisable.
    EXPECT_GT(Mars.BaseColor.R, 2.f * Mars.BaseColor.G) << "reddish";
    const FMaterialParameters Jupiter = Params("/Game/Materials/M_jupiter");
    EXPECT_EQ(Jupiter.Pattern, EMaterialPattern::Bands);
    EXPECT_GE(Jupiter.BandCount, 2);
    const FMaterialParameters Merkur = Params("/Game/Materials/M_merkur");
    // Red and blue lying close together is taken as the sign of a colour without tint.
    EXPECT_NEAR(Merkur.BaseColor.R, Merkur.BaseColor.B, 0.1f) << "grey";
    const FMaterialParameters Planet = Params("/Game/Materials/M_planet_001");
    EXPECT_GT(Planet.BaseColor.G, Planet.BaseColor.R);
    EXPECT_GT(Planet.BaseColor.B, Planet.BaseColor.R) << "blue-green";
    const FMaterialParameters Sun = Params("/Game/Materials/M_sonne");
    const FMaterialParameters Dead = Params("/Game/Materials/M_sun_sad");
    EXPECT_GT(Sun.Emissive.R, 0.5f);
    // Red and green are added, so the two together must stay almost dark.
    EXPECT_LT(Dead.Emissive.R + Dead.Emissive.G, 0.1f) << "the dead sun does not glow";
    EXPECT_TRUE(Params("/Game/Materials/M_sun_ring_Inst").bTranslucent);
    const FMaterialParameters Backing = Params("/Game/Materials/M_translucent");
    EXPECT_TRUE(Backing.bTranslucent);
    EXPECT_LT(Backing.Opacity, 0.1f);
    EXPECT_GT(Params("/Game/Materials/M_Spit").BaseColor.G, 0.8f);
}

TEST(AssetMaterialTest, AnInstanceKeepsWhatItDoesNotOverrideFromItsParent)
{
    // The typed load also checks the class: if this recipe became a plain material, the result
    // would be null and the assert would stop the test.
    const auto* Instance = LoadAsset<UMaterialInstanceConstant>("/Game/Materials/M_sun_sad");
    ASSERT_NE(Instance, nullptr);
    ASSERT_NE(Instance->Parent, nullptr);
    EXPECT_EQ(Instance->GetBaseMaterial(), Instance->Parent->GetBaseMaterial());
    // Holds only while the M_sun_sad recipe leaves translucency alone; overriding it there means
    // picking another parameter here.
    EXPECT_EQ(Instance->GetParameters().bTranslucent, Instance->Parent->GetParameters().bTranslucent);
}

// Maps 0..1 onto the first to the last pixel. The size minus 1 keeps 1.0 inside the image: at a
// width of 256, 1.0 gives column 255, and 0.5 gives 127 because the cast drops the fraction.
FColor PixelAt(const UTexture2D* Texture, float U, float V)
{
    return Texture->GetPixel(static_cast<int32>(U * (Texture->Width - 1)), static_cast<int32>(V * (Texture->Height - 1)));
}

TEST(AssetTextureTest, ThePlayAndStopIconsAreWhiteCirclesWithTheirSigns)
{
    const UTexture2D* Play = LoadAsset<UTexture2D>("/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none");
    const UTexture2D* Stop = LoadAsset<UTexture2D>("/Game/Textures/font-awesome_4-7-0_stop-circle_256_0_ffffff_none");
    ASSERT_TRUE(Play && Stop);
    for (const UTexture2D* Icon : {Play, Stop})
    {
        EXPECT_EQ(Icon->Width, 256);
        EXPECT_EQ(Icon->Height, 256);
        EXPECT_EQ(PixelAt(Icon, 0.f, 0.f).A, 0) << "transparent outside the circle";
        // On a 256 pixel icon 0.065 is row 16, near the top edge, and the 0.2 below is row 51,
        // inside the ring but above the sign.
        EXPECT_EQ(PixelAt(Icon, 0.5f, 0.065f), (FColor{255, 255, 255, 255})) << "the circle's outline";
        EXPECT_EQ(PixelAt(Icon, 0.5f, 0.2f).A, 0) << "open between outline and sign";
    }
    EXPECT_EQ(PixelAt(Play, 0.5f, 0.5f).A, 255) << "the play triangle";
    // Pixel (91, 91) tells the icons apart: it is in the corner of the stop square, which the play
    // triangle leaves open.
    EXPECT_EQ(PixelAt(Play, 0.36f, 0.36f).A, 0) << "a triangle, not a square";
    EXPECT_EQ(PixelAt(Stop, 0.36f, 0.36f).A, 255) << "the stop square";
}

TEST(AssetTextureTest, FaceSpritesHaveTransparentBackgrounds)
{
    const char* Faces[] = {"eye_left_idle", "eye_right_idle", "eye_spit_left", "eye_spit_right", "eye_sad_left",
        "eye_sad_right", "mouth_idle", "mouth_sad_idle", "spit"};
    for (const char* Name : Faces)
    {
        SCOPED_TRACE(Name);
        const UPaperFlipbook* Flipbook = LoadAsset<UPaperFlipbook>(std::string("/Game/Textures/") + Name);
        ASSERT_NE(Flipbook, nullptr);
        ASSERT_GE(Flipbook->GetNumFrames(), 1);
        const UTexture2D* Frame = Flipbook->GetFrameAtTime(0.f);
        ASSERT_NE(Frame, nullptr);
        // Counts pixels more than half opaque, so faint antialiased edges do not add to the drawn
        // area.
        int32 Opaque = 0;
        for (const FColor& P : Frame->Pixels)
            Opaque += P.A > 128;
        EXPECT_EQ(PixelAt(Frame, 0.f, 0.f).A, 0);
        EXPECT_EQ(PixelAt(Frame, 1.f, 1.f).A, 0);
        EXPECT_GT(Opaque, 1000) << "something is drawn";
        // The upper limit catches a sprite whose background was filled: the two corner pixels
        // alone could miss that.
        EXPECT_LT(Opaque, Frame->Width * Frame->Height / 2);
        // The sprite's size is in world units, which is the frame's pixel width divided by the
        // pixels per unit.
        EXPECT_EQ(Flipbook->GetSpriteSize().X, Frame->Width / Flipbook->PixelsPerUnit);
    }
}

TEST(AssetTextureTest, TheTitleSaysTheGameNameInLargeLetters)
{
    // Checks the letters on their own first, so a missing glyph is named instead of only showing
    // up as too few runs below.
    for (char C : std::string("Solvanta"))
        EXPECT_NE(FindStrokeGlyph(C), nullptr) << C;
    const UTexture2D* Title = LoadAsset<UTexture2D>("/Game/UI/Title");
    ASSERT_NE(Title, nullptr);
    EXPECT_GE(Title->Width, 512);
    // Letters stand side by side: scan the text's middle row for white runs.
    int32 Runs = 0;
    bool bInside = false;
    const int32 Row = static_cast<int32>(Title->Height * 0.55f);
    for (int32 X = 0; X < Title->Width; ++X)
    {
        const FColor P = Title->GetPixel(X, Row);
        // All four channels must be high, which leaves out transparent pixels and dark or tinted
        // parts of the picture.
        const bool bWhite = P.A > 200 && P.R > 200 && P.G > 200 && P.B > 200;
        // Counts only the step from not white to white, so a stroke counts once however wide it
        // is: the row .##.# has 2 runs.
        Runs += bWhite && !bInside;
        bInside = bWhite;
    }
    // A lower limit, because a letter with two stems, such as n, crosses the row twice.
    EXPECT_GE(Runs, 8) << "eight letters cross the middle of the line";
}

TEST(AssetFlipbookTest, FramesFollowTheRateAndASingleFrameStays)
{
    const UPaperFlipbook* Mouth = LoadAsset<UPaperFlipbook>("/Game/Textures/spit");
    ASSERT_NE(Mouth, nullptr);
    ASSERT_EQ(Mouth->GetNumFrames(), 2);
    // Sampling at 1.5 and 2.5 frame times hits the middle of a frame, where rounding cannot tip
    // the result into a neighbour. With two frames, the third slot wraps to index 0.
    const float Frame = 1.f / Mouth->FramesPerSecond;
    EXPECT_EQ(Mouth->GetKeyFrameIndexAtTime(0.f), 0);
    EXPECT_EQ(Mouth->GetKeyFrameIndexAtTime(Frame * 1.5f), 1);
    EXPECT_EQ(Mouth->GetKeyFrameIndexAtTime(Frame * 2.5f), 0) << "loops";
    const UPaperFlipbook* Smile = LoadAsset<UPaperFlipbook>("/Game/Textures/mouth_idle");
    EXPECT_EQ(Smile->GetKeyFrameIndexAtTime(12.3f), 0);
}

// Samples each system at two times and expects some difference in count, size or place.
TEST(AssetParticleTest, EachEmitterKindDrawsSpritesThatMove)
{
    const char* Systems[] = {"/Game/VFX/PS_Circles_final", "/Game/VFX/PS_sunglowfinal", "/Game/VFX/PS_forcefield_final",
        "/Game/VFX/PS_wormhole"};
    for (const char* Path : Systems)
    {
        SCOPED_TRACE(Path);
        const UParticleSystem* System = LoadAsset<UParticleSystem>(Path);
        ASSERT_NE(System, nullptr);
        TArray<FParticleSprite> Early, Late;
        System->Evaluate(0.1f, Early);
        System->Evaluate(0.6f, Late);
        ASSERT_FALSE(Early.IsEmpty());
        // A different number of sprites is already a change, and it also keeps the loop from
        // running, so Late is indexed only when both arrays have the same length.
        bool bChanged = Early.Num() != Late.Num();
        for (int32 I = 0; !bChanged && I < Early.Num(); ++I)
            bChanged = Early[I].Size != Late[I].Size || !(Early[I].Location == Late[I].Location);
        EXPECT_TRUE(bChanged);
    }
    // The zone's arcs alone: its other emitters point through the ring.
    const UParticleSystem* Field = LoadAsset<UParticleSystem>("/Game/VFX/PS_forcefield_final");
    ASSERT_EQ(Field->Emitters[0].Kind, EParticleEmitterKind::ForceField);
    // A scratch system holding just the copied emitter, since Evaluate gathers the sprites of a
    // whole system.
    UParticleSystem* Arcs = NewObject<UParticleSystem>(nullptr);
    Arcs->Emitters.Add(Field->Emitters[0]);
    TArray<FParticleSprite> Sprites;
    Arcs->Evaluate(2.f, Sprites);
    // The sprites are in the local array by now, so the system can go before the assert, which
    // might return early.
    DestroyObject(Arcs);
    ASSERT_FALSE(Sprites.IsEmpty());
    // The distance from the origin may differ from the ring's radius by a tenth: a radius of 100
    // allows 90 to 110.
    const float Radius = Field->Emitters[0].Radius;
    for (const FParticleSprite& Sprite : Sprites)
        EXPECT_NEAR(Sprite.Location.Size(), Radius, Radius * 0.1f) << "arcs on the ring";
}

TEST(AssetSoundTest, TheMusicIsAQuietlyLoopingStereoPiece)
{
    const USoundWave* Music = LoadAsset<USoundWave>("/Game/sound/BG_01");
    ASSERT_NE(Music, nullptr);
    EXPECT_TRUE(Music->bLooping);
    EXPECT_GE(Music->Duration, 20.f);
    EXPECT_LE(Music->Duration, 40.f);
    EXPECT_EQ(Music->SampleRate, 44100);
    EXPECT_EQ(Music->NumChannels, 2);
    // Frames count once for both channels: 30 s at 44100 Hz would be 1,323,000 frames and twice as
    // many samples.
    EXPECT_EQ(Music->NumFrames(), static_cast<int32>(Music->Duration * 44100));
    // LargestStep becomes the yardstick for the loop point below: a seam larger than any step
    // inside the piece could be heard as a click.
    int32 Peak = 0, LargestStep = 0;
    for (int32 I = 0; I < Music->PCM.Num(); ++I)
    {
        Peak = std::max(Peak, std::abs(static_cast<int32>(Music->PCM[I])));
        // Left and right samples alternate, so the previous sample of the same channel is two
        // back. Comparing neighbours would measure the stereo difference instead.
        if (I >= 2)
            LargestStep = std::max(LargestStep, std::abs(Music->PCM[I] - Music->PCM[I - 2]));
    }
    EXPECT_GT(Peak, 8000) << "audible";
    EXPECT_LT(Peak, 32000) << "not clipped";
    // The loop point: from the last frame back to the first is no bigger a jump than inside the piece.
    for (int32 Channel = 0; Channel < 2; ++Channel)
        EXPECT_LE(std::abs(Music->PCM[Channel] - Music->PCM[Music->PCM.Num() - 2 + Channel]), LargestStep);
}

// Depends on the machine, not only on the content folder: the font file has to be installed.
TEST(AssetFontTest, RobotoHasItsLightTypefaceFromTheSystem)
{
    const UFont* Font = LoadAsset<UFont>("/Engine/EngineFonts/Roboto");
    ASSERT_NE(Font, nullptr) << "needs the fonts-roboto package";
    const FString& Light = Font->GetTypefacePath("Light");
    EXPECT_TRUE(Light.ends_with("Roboto-Light.ttf"));
    // The path could have the right ending without pointing to anything, so the file itself is
    // looked up.
    EXPECT_TRUE(std::filesystem::is_regular_file(Light));
    EXPECT_EQ(Font->GetTypefacePath(), Font->Typefaces[0].FontFilePath) << "the first typeface is the default";
}
} // namespace
