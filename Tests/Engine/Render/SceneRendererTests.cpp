// The scene renderer on the offscreen SDL backend: a tiny world drawn through the player's
// camera, read back and checked where things must (and must not) be.
#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/Pawn.h"
#include "Engine/World/PlayerController.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/GameViewportRenderer.h"
#include "Engine/World/CameraComponent.h"
#include "Engine/World/PaperFlipbookComponent.h"
#include "Engine/World/ParticleSystemComponent.h"
#include "Engine/World/StaticMeshComponent.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

// Gives the player a view. The camera hangs from the root without an offset, so the pawn's spawn
// transform is also the camera's.
class ARenderCameraPawn : public APawn
{
    DECLARE_CLASS(ARenderCameraPawn, APawn)

    ARenderCameraPawn()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("Scene");
        CreateDefaultSubobject<UCameraComponent>("Camera")->SetupAttachment(RootComponent.Get());
    }
};

// A body with a holder between root and mesh, so visibility can be propagated from above.
class ARenderBody : public AActor
{
    DECLARE_CLASS(ARenderBody, AActor)

    TObjectPtr<USceneComponent> Holder;
    TObjectPtr<UStaticMeshComponent> Mesh;

    // Each parent is created before the component attached to it: root, then Holder, then Mesh.
    ARenderBody()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>("DefaultSceneRoot");
        Holder = CreateDefaultSubobject<USceneComponent>("Holder");
        Holder->SetupAttachment(RootComponent.Get());
        Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
        Mesh->SetupAttachment(Holder.Get());
    }
};

// The flipbook component is itself the root, so the actor's spawn transform places and turns the
// sprite directly.
class ARenderSprite : public AActor
{
    DECLARE_CLASS(ARenderSprite, AActor)

    TObjectPtr<UPaperFlipbookComponent> Sprite;

    ARenderSprite()
    {
        Sprite = CreateDefaultSubobject<UPaperFlipbookComponent>("Sprite");
        RootComponent = Sprite;
    }
};

// As with the sprite, the particle component is the root and sits where the actor is spawned.
class ARenderGlow : public AActor
{
    DECLARE_CLASS(ARenderGlow, AActor)

    TObjectPtr<UParticleSystemComponent> Particles;

    ARenderGlow()
    {
        Particles = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystem");
        RootComponent = Particles;
    }
};

// The pawn lists no properties because it keeps no field for its camera; the other actors list
// their component fields.
BEGIN_GAME_CLASS(ARenderCameraPawn, "/Game/Tests/RenderCameraPawn", "Game", CLASS_Config)
END_CLASS()
BEGIN_GAME_CLASS(ARenderBody, "/Game/Tests/RenderBody", "Engine", CLASS_Config)
    UPROP(Holder, CPF_GroupComponent)
    UPROP(Mesh, CPF_GroupComponent)
END_CLASS()
BEGIN_GAME_CLASS(ARenderSprite, "/Game/Tests/RenderSprite", "Engine", CLASS_Config)
    UPROP(Sprite, CPF_GroupComponent)
END_CLASS()
BEGIN_GAME_CLASS(ARenderGlow, "/Game/Tests/RenderGlow", "Engine", CLASS_Config)
    UPROP(Particles, CPF_GroupComponent)
END_CLASS()

namespace
{
// Used both for the platform's viewport and in Project. The two must agree, or projected points
// would not match the pixels read back.
constexpr int32 Width = 320;
constexpr int32 Height = 180;

// Gives each test a new platform, world and sphere mesh. A test spawns actors, renders one frame,
// turns world points into screen points with Project and compares the colours found there with
// PixelAt. Without LookAtOriginFromAbove the view stays at the origin, looking along +X.
class RenderSceneTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order, so the services outlive the platform. TearDown runs
    // before either goes, so the world is destroyed while both still exist.
    FScopedEngineServices Services;
    std::unique_ptr<IPlatform> Platform;
    UWorld* World = nullptr;
    UStaticMesh* Sphere = nullptr;

    void SetUp() override
    {
        FPlatformConfig Config;
        Config.Mode = EPlatformMode::Offscreen;
        Config.Width = Width;
        Config.Height = Height;
        Config.bAudio = false;
        std::string Error;
        Platform = CreatePlatform(Config, Error);
        ASSERT_TRUE(Platform) << Error;
        World = UWorld::CreateWorld("RenderTest");
        World->InitGame(nullptr);
        Sphere = NewObject<UStaticMesh>(nullptr);
        Sphere->Shape = EMeshShape::Sphere;
        Sphere->Size = FVector(100.f);
        // Called after Shape and Size are set, since it takes no arguments and has just the mesh's
        // own fields to work from.
        Sphere->BuildGeometry();
    }
    void TearDown() override { UWorld::DestroyWorld(World); }

    // The camera 1000 units from the origin, looking at it from above at -70 degrees of pitch.
    void LookAtOriginFromAbove()
    {
        const FRotator Rotation(-70.f, 0.f, 0.f);
        // Stepping back along the view direction keeps the origin in the middle of the screen. At
        // -70 degrees the direction is about (0.34, 0, -0.94), so the camera stands near (-342, 0,
        // 940).
        auto* Pawn = Cast<APawn>(World->SpawnActor(ARenderCameraPawn::StaticClass(),
                                                   FTransform(Rotation, -Rotation.Vector() * 1000.f)));
        // Possession is what makes the player's view come from this pawn's camera.
        World->GetFirstPlayerController()->Possess(Pawn);
    }

    // Without lighting the drawn pixel equals the base colour, which lets tests compare colours
    // exactly.
    UMaterial* MakeUnlit(FLinearColor Color)
    {
        auto* Material = NewObject<UMaterial>(nullptr);
        Material->Parameters.BaseColor = Color;
        Material->Parameters.bUnlit = true;
        return Material;
    }

    // All bodies share the fixture's sphere mesh, while each gets a material of its own, so
    // colours do not affect one another.
    ARenderBody* SpawnBody(FVector Location, FLinearColor Color)
    {
        auto* Body = Cast<ARenderBody>(World->SpawnActor(ARenderBody::StaticClass(), FTransform(Location)));
        Body->Mesh->SetStaticMesh(Sphere);
        Body->Mesh->SetMaterial(0, MakeUnlit(Color));
        return Body;
    }

    // Uses the renderer's own view, so tests need no hand-computed screen positions. A point that
    // cannot be projected fails the test.
    FVector2D Project(FVector WorldPoint) const
    {
        FVector2D Screen;
        EXPECT_TRUE(FSceneRenderer::MakeView(World, FVector2D(Width, Height)).ProjectWorldToScreen(WorldPoint, Screen));
        return Screen;
    }

    FColor PixelAt(FVector2D Screen) const
    {
        std::vector<FColor> Pixels;
        FPlatformSize Size;
        std::string Error;
        EXPECT_TRUE(Platform->ReadPixels(Pixels, Size, Error)) << Error;
        // Fractions are cut off, and a point outside the viewport reads the nearest edge pixel
        // instead of memory outside the frame.
        const int32 X = std::clamp(static_cast<int32>(Screen.X), 0, Size.Width - 1);
        const int32 Y = std::clamp(static_cast<int32>(Screen.Y), 0, Size.Height - 1);
        return Pixels[static_cast<size_t>(Y) * Size.Width + X];
    }
};

// Alpha is 255 because the cleared frame reads back as opaque.
constexpr FColor Black{0, 0, 0, 255};
constexpr FColor Red{255, 0, 0, 255};
}

TEST_F(RenderSceneTest, ASphereInFrontOfTheCameraIsDrawnWhereItProjects)
{
    LookAtOriginFromAbove();
    SpawnBody(FVector(0.f, 200.f, 0.f), {1.f, 0.f, 0.f});
    FGameViewportRenderer Renderer(*Platform);
    const FFrameRenderStats Stats = Renderer.RenderFrame(World);

    const FVector2D Center = Project(FVector(0.f, 200.f, 0.f));
    // A check that does not rest on the drawing: a mirrored view would put the body on the left.
    EXPECT_GT(Center.X, Width / 2.f) << "+Y is screen right";
    EXPECT_EQ(PixelAt(Center), Red);
    // The same distance on the other side must be empty, so a picture flipped in Y fails too.
    EXPECT_EQ(PixelAt(Project(FVector(0.f, -200.f, 0.f))), Black) << "nothing where no body stands";
    EXPECT_LE(Stats.DrawCalls, 2) << "one body is one batch";
}

TEST_F(RenderSceneTest, HiddenComponentsAreNotDrawn)
{
    LookAtOriginFromAbove();
    struct FCase
    {
        const char* What;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*Hide)(ARenderBody&);
    };
    const FCase Cases[] = {
        {"the mesh itself hidden", [](ARenderBody& Body) { Body.Mesh->SetVisibility(false); }},
        {"its parent hidden with propagation", [](ARenderBody& Body) { Body.Holder->SetVisibility(false, true); }},
        {"hidden in game", [](ARenderBody& Body) { Body.Mesh->SetHiddenInGame(true); }},
        {"the actor hidden", [](ARenderBody& Body) { Body.SetActorHiddenInGame(true); }},
    };
    // Stays visible through all cases. Finding it red proves the frame was drawn, so black at the
    // other place means hidden and not an empty picture.
    ARenderBody* Shown = SpawnBody(FVector(0.f, -250.f, 0.f), {1.f, 0.f, 0.f});
    for (const FCase& Case : Cases)
    {
        // A new body for each case, so the way one was hidden cannot carry over to the next.
        ARenderBody* Hidden = SpawnBody(FVector(0.f, 250.f, 0.f), {1.f, 0.f, 0.f});
        Case.Hide(*Hidden);
        FGameViewportRenderer Renderer(*Platform);
        Renderer.RenderFrame(World);
        EXPECT_EQ(PixelAt(Project(Shown->GetActorLocation())), Red) << Case.What;
        EXPECT_EQ(PixelAt(Project(Hidden->GetActorLocation())), Black) << Case.What;
        // Removed after its location has been read for the check above. Pending actors are freed
        // at once, so the next case starts with the shown body alone.
        World->DestroyActor(Hidden);
        World->FreePendingActors();
    }
}

TEST_F(RenderSceneTest, NearerBodiesCoverFartherOnesWhateverTheSpawnOrder)
{
    LookAtOriginFromAbove();
    // The camera looks down from -X; the green sphere stands between it and the red one.
    const FRotator CameraRotation(-70.f, 0.f, 0.f);
    // 300 units from the origin towards the camera, so both spheres project to the same pixel at
    // distances of 700 and 1000. The nearer one is spawned first: drawing in spawn order would
    // leave red on top.
    SpawnBody(-CameraRotation.Vector() * 300.f, {0.f, 1.f, 0.f});
    SpawnBody(FVector::ZeroVector, {1.f, 0.f, 0.f});
    FGameViewportRenderer Renderer(*Platform);
    Renderer.RenderFrame(World);
    EXPECT_EQ(PixelAt(Project(FVector::ZeroVector)), (FColor{0, 255, 0, 255}));
}

TEST_F(RenderSceneTest, ABodyBehindTheCameraIsSkipped)
{
    LookAtOriginFromAbove();
    const FRotator CameraRotation(-70.f, 0.f, 0.f);
    // The camera stands 1000 units along this line, so the body is 500 units behind it.
    SpawnBody(-CameraRotation.Vector() * 1500.f, {1.f, 0.f, 0.f});
    FGameViewportRenderer Renderer(*Platform);
    const FFrameRenderStats Stats = Renderer.RenderFrame(World);
    EXPECT_EQ(Stats.Scene.SkippedBehind, 1);
    EXPECT_EQ(Stats.Scene.DrawnItems, 0);
}

TEST_F(RenderSceneTest, FlipbooksShowTheirFrameUprightAndUnmirroredFacingTheCamera)
{
    // No pawn: the view is the default one at the origin looking along +X.
    auto* Frame = NewObject<UTexture2D>(nullptr);
    // Two pixels of different colours, so a mirrored sprite would swap them.
    Frame->Width = 2;
    Frame->Height = 1;
    Frame->Pixels = {FColor{0, 255, 0, 255}, FColor{0, 0, 255, 255}};
    auto* Flipbook = NewObject<UPaperFlipbook>(nullptr);
    Flipbook->Frames.Add(Frame);
    Flipbook->PixelsPerUnit = 0.01f; // 200 x 100 world units
    // Yaw 90 turns the sprite's +Y side, the side it is seen from, towards the camera at the origin.
    auto* Sprite = Cast<ARenderSprite>(World->SpawnActor(ARenderSprite::StaticClass(),
                                                         FTransform(FRotator(0.f, 90.f, 0.f), FVector(400.f, 0.f, 0.f))));
    Sprite->Sprite->SetFlipbook(Flipbook);
    FGameViewportRenderer Renderer(*Platform);
    Renderer.RenderFrame(World);
    // The sprite spans Y from -100 to 100, so -50 and 50 are the centres of its two columns, away
    // from the seam where colours could mix.
    EXPECT_EQ(PixelAt(Project(FVector(400.f, -50.f, 0.f))), (FColor{0, 255, 0, 255})) << "the texture's left column on the left";
    EXPECT_EQ(PixelAt(Project(FVector(400.f, 50.f, 0.f))), (FColor{0, 0, 255, 255})) << "its right column on the right";
    // Half the height is 50 units, so a point at 80 is above the top edge.
    EXPECT_EQ(PixelAt(Project(FVector(400.f, 0.f, 80.f))), Black) << "no taller than the sprite";
}

TEST_F(RenderSceneTest, ParticleGlowsAddLight)
{
    auto* System = NewObject<UParticleSystem>(nullptr);
    FParticleEmitter Glow;
    Glow.Kind = EParticleEmitterKind::Glow;
    Glow.Color = {1.f, 0.8f, 0.2f, 1.f};
    Glow.Size = 100.f;
    Glow.bAdditive = true;
    System->Emitters.Add(Glow);
    auto* Actor = Cast<ARenderGlow>(World->SpawnActor(ARenderGlow::StaticClass(), FTransform(FVector(400.f, 0.f, 0.f))));
    // The template is set first, so the component has its emitter when it is activated.
    Actor->Particles->SetTemplate(System);
    Actor->Particles->Activate(true);
    FGameViewportRenderer Renderer(*Platform);
    Renderer.RenderFrame(World);
    const FColor Middle = PixelAt(Project(FVector(400.f, 0.f, 0.f)));
    // A lower bound instead of an exact colour, since the test fixes just that the middle is
    // bright.
    EXPECT_GT(Middle.R, 100) << "the glow's middle is bright";
    // The bottom-left corner must stay dark, so the glow may not spread over the whole screen.
    EXPECT_EQ(PixelAt({5.f, Height - 5.f}), Black);
}

TEST_F(RenderSceneTest, OnScreenMessagesAreDrawnTopLeftInTheDevelopmentBuildOnly)
{
    // The world is otherwise empty, so blue pixels can only come from this message.
    ScriptMessages().Print("Failed to load level!", FLinearColor(0.f, 0.66f, 1.f, 1.f), 2.f, true, true);
    FGameViewportRenderer Renderer(*Platform);
    const FFrameRenderStats Stats = Renderer.RenderFrame(World);
    std::vector<FColor> Pixels;
    FPlatformSize Size;
    std::string Error;
    ASSERT_TRUE(Platform->ReadPixels(Pixels, Size, Error)) << Error;
    bool bBlueText = false;
    // Searches a 200 by 40 area for at least one match, because the exact glyph pixels depend on
    // the font.
    for (int32 Y = 0; Y < 40; ++Y)
        for (int32 X = 0; X < 200; ++X)
        {
            const FColor C = Pixels[static_cast<size_t>(Y) * Size.Width + X];
            // The limits bracket the message colour with room for smoothed edges: a green of 0.66
            // is about 168 of 255, above 150.
            bBlueText |= C.B > 200 && C.G > 150 && C.R < 60;
        }
    // Decided at compile time: a given build runs one branch, so covering both takes a shipping
    // and a development build.
    if constexpr (GIsShipping)
    {
        EXPECT_EQ(Stats.ScreenMessages, 0);
        EXPECT_FALSE(bBlueText);
    }
    else
    {
        EXPECT_EQ(Stats.ScreenMessages, 1);
        EXPECT_TRUE(bBlueText) << "the print in its colour, top-left";
    }
}
