// The heads-up display: what its bindings show for each state of the game mode, its button, and
// its fallbacks in a level whose game mode is not a SolvantaGameMode.
#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/UMG/Border.h"
#include "Engine/UMG/Button.h"
#include "Engine/UMG/Image.h"
#include "Engine/UMG/TextBlock.h"
#include "Engine/UMG/WidgetBlueprintLibrary.h"
#include "Engine/UMG/WidgetViewport.h"
#include "Source/Game/HUD.h"
#include "Tests/Game/GameFlowWorld.h"

namespace
{
// The layout is authored for 1920 x 1080, where one unit is one pixel: the button is 120 x 120,
// 50 px in from the bottom-left corner.
const FVector2D ButtonCentre(110.f, 970.f);

// Each test calls BuildLevel before it touches Display. A change to the mode's flags reaches the
// widgets only at the next Layout, so tests lay out again before they look at the result.
class HudDisplay : public GameFlowWorld
{
protected:
    // Null until BuildLevel finds the widget that the game mode's begin play put on the viewport.
    HUD* Display = nullptr;

    void SetUp() override
    {
        // Must come first, as it creates the World whose viewport is sized next.
        GameFlowWorld::SetUp();
        // ButtonCentre holds only at this size, where layout units and pixels are the same.
        World->ViewportState.ViewportSize = {1920.f, 1080.f};
    }

    void BuildLevel()
    {
        BuildBoard(2, 8, {});
        ASSERT_EQ(World->ViewportWidgets.Num(), 1);
        Display = Cast<HUD>(World->ViewportWidgets[0].Widget.Get());
        ASSERT_NE(Display, nullptr);
    }

    // A layout pass, as each drawn frame makes it: the bindings are read here.
    void Layout() { ArrangeViewport(GetViewportLayers(World->ViewportWidgets), World->ViewportState.ViewportSize, nullptr); }

    // Sends a press and a release at one point and returns whether the press was taken by a
    // widget; the result of the release is not reported.
    bool Click(const FVector2D& At)
    {
        // Brings positions and visibility up to date before the hit test. Without it a button
        // hidden by a win just before could still be found.
        Layout();
        const bool bTaken = HandleViewportMouse(World, EWidgetMouseEvent::ButtonDown, At);
        HandleViewportMouse(World, EWidgetMouseEvent::ButtonUp, At);
        return bTaken;
    }

    // Returns a copy, since the list it is found in lasts only for the loop. An unknown name
    // records a failure and gives a default description, so the test continues.
    FWidgetDescription Describe(const char* Name) const
    {
        for (const FWidgetDescription& Description : DescribeViewport(World))
            if (Description.Name == Name)
                return Description;
        ADD_FAILURE() << "no widget named " << Name << " on the viewport";
        return {};
    }
};

// One row: the two flags to set on the mode, then what the display must show for them.
struct FHudStateCase
{
    const char* Name;
    bool bInputAllowed;
    bool bSimulating;
    bool bButtonShown;
    const char* Icon; // texture path, or null when the button is hidden
};

TEST_F(HudDisplay, EachFrameShowsTheButtonIconOrTheVictoryBandForTheModesFlags)
{
    // The last row repeats the first, to show that the button and icon come back after the victory
    // band and that nothing is remembered from earlier rows.
    const FHudStateCase Cases[] = {
        {"idle", true, false, true, "/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none"},
        {"running", true, true, true, "/Game/Textures/font-awesome_4-7-0_stop-circle_256_0_ffffff_none"},
        {"won while running", false, true, false, nullptr},
        {"won", false, false, false, nullptr},
        {"idle again", true, false, true, "/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none"},
    };
    BuildLevel();
    for (const FHudStateCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The flags are written directly, so no run starts and combinations can follow each other
        // in any order.
        Mode->IsInputAllowed = Case.bInputAllowed;
        Mode->IsSimulating = Case.bSimulating;
        Layout();
        // The button and the band with its text are opposites: exactly one side is visible in each
        // row, decided by whether input is allowed.
        const ESlateVisibility Button = Case.bButtonShown ? ESlateVisibility::Visible : ESlateVisibility::Hidden;
        const ESlateVisibility Band = Case.bButtonShown ? ESlateVisibility::Hidden : ESlateVisibility::Visible;
        EXPECT_EQ(Describe("Button_47").Visibility, Button);
        EXPECT_EQ(Describe("Border_41").Visibility, Band);
        EXPECT_EQ(Describe("TextBlock_59").Visibility, Band);
        EXPECT_EQ(Describe("Button_47").bPainted, Case.bButtonShown);
        EXPECT_EQ(Describe("TextBlock_59").bPainted, !Case.bButtonShown);
        if (Case.Icon)
        {
            EXPECT_EQ(Display->Image_98->Brush.ResourceObject.Get(), LoadAsset(Case.Icon));
            // Without this check, a texture that failed to load would match an empty brush, null
            // against null.
            EXPECT_NE(Display->Image_98->Brush.ResourceObject.Get(), nullptr);
            EXPECT_EQ(Display->Image_98->Brush.TintColor.SpecifiedColor, FLinearColor(1.0f, 0.936911f, 0.494792f, 1.0f));
        }
        // The label follows the simulating flag alone, so it reads Stop in the row won while
        // running, although the button is hidden there.
        EXPECT_EQ(Display->GetText_0().ToString(), Case.bSimulating ? "Stop" : "Start");
    }
    EXPECT_EQ(Display->TextBlock_59->Text.ToString(), "Victory! Press Space to Continue");
}

// The same button does both jobs, chosen by whether a run is on. The board has no planets, so no
// projectile can end the run between the two clicks.
TEST_F(HudDisplay, TheButtonStartsARunAndTheNextClickStopsIt)
{
    BuildLevel();
    EXPECT_TRUE(Click(ButtonCentre)) << "the press is the button's, not the game's";
    EXPECT_TRUE(Mode->IsSimulating);
    EXPECT_TRUE(Click(ButtonCentre));
    EXPECT_FALSE(Mode->IsSimulating);
    EXPECT_EQ(Mode->Only("StartSimulation").size(), 1u);
    EXPECT_EQ(Mode->Only("StopSimulation").size(), 1u);
}

TEST_F(HudDisplay, AfterTheWinTheHiddenButtonTakesNoClick)
{
    BuildLevel();
    Mode->Win();
    // Removes the record of the win, so that anything logged afterwards comes from the click.
    Mode->Calls.clear();
    EXPECT_FALSE(Click(ButtonCentre)) << "the press falls through to the game";
    EXPECT_TRUE(Mode->Calls.empty()) << "neither start nor stop is asked for";
    EXPECT_FALSE(Mode->IsSimulating);
}

TEST_F(HudDisplay, TheBandSpansTheWidthAtMidHeightAndTheTextIsCentred)
{
    BuildLevel();
    Mode->Win();
    Layout();
    const FPaintRect Band = Describe("Border_41").Rect;
    EXPECT_NEAR(Band.Position.X, 0.f, 0.01f);
    EXPECT_NEAR(Band.Size.X, 1920.f, 0.01f);
    EXPECT_NEAR(Band.Size.Y, 195.71127f, 0.01f);
    // Half of the 1080 px height; the band's own height of about 195.7 px is split evenly around
    // it.
    EXPECT_NEAR(Band.Position.Y + Band.Size.Y / 2.f, 540.f, 0.01f);
    // Without a font to measure with, the natural size is empty; its centre still is the screen's.
    const FPaintRect Text = Describe("TextBlock_59").Rect;
    EXPECT_NEAR(Text.Position.X + Text.Size.X / 2.f, 960.f, 0.5f);
    EXPECT_NEAR(Text.Position.Y + Text.Size.Y / 2.f, 540.f, 0.5f);
}

// Built on the plain test class because GameFlowWorld would install a RecordingGameMode, which is
// a SolvantaGameMode. Services is a member, so it outlives the World that TearDown destroys.
class HudWithoutSolvantaGameMode : public testing::Test
{
protected:
    FScopedEngineServices Services;
    UWorld* World = nullptr;
    void SetUp() override
    {
        World = UWorld::CreateWorld("Level1");
        World->InitGame(nullptr);
        StartWorld(World);
        World->ViewportState.ViewportSize = {1920.f, 1080.f};
    }
    void TearDown() override { UWorld::DestroyWorld(World); }
};

TEST_F(HudWithoutSolvantaGameMode, ShowsEverythingWithTheDefaultBrushAndAnEmptyText)
{
    // No SolvantaGameMode is there to add the display at begin play, so the test creates it and
    // puts it on the viewport itself.
    auto* Display = Cast<HUD>(UWidgetBlueprintLibrary::Create(World, HUD::StaticClass(), World->GetFirstPlayerController()));
    ASSERT_NE(Display, nullptr);
    Display->AddToViewport(0);
    ArrangeViewport(GetViewportLayers(World->ViewportWidgets), World->ViewportState.ViewportSize, nullptr);

    // With no flags to read, the button and the band are both visible, a combination that a
    // SolvantaGameMode level does not show.
    EXPECT_EQ(Display->Button_47->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(Display->Border_41->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(Display->TextBlock_59->GetVisibility(), ESlateVisibility::Visible);
    const FSlateBrush& Brush = Display->Image_98->Brush;
    EXPECT_EQ(Brush.ResourceObject.Get(), nullptr);
    EXPECT_EQ(Brush.ImageSize, FVector2D(32.f, 32.f));
    EXPECT_EQ(Brush.TintColor.SpecifiedColor, FLinearColor::White);
    EXPECT_EQ(Brush.DrawAs, ESlateBrushDrawType::Image);
    EXPECT_TRUE(Display->GetText_0().IsEmpty());

    // A click reaches the handler, which finds no game mode to drive.
    const FVector2D Centre(110.f, 970.f);
    // The visible button takes the press even here. The error count below then shows that its
    // handler ends quietly when the cast game mode is missing.
    EXPECT_TRUE(HandleViewportMouse(World, EWidgetMouseEvent::ButtonDown, Centre));
    HandleViewportMouse(World, EWidgetMouseEvent::ButtonUp, Centre);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0);
}
} // namespace
