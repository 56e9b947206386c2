/*
 * Checks how widget layout turns into pixel rectangles and recorded draws. The plain tests feed
 * values to the scale function, to a canvas slot and to the brush painter directly. The fixture
 * tests add a widget, set the viewport, call Paint, and then compare what Describe reports with
 * hand-computed rectangles and look through the recorded draws. Expected sizes there are layout
 * units times the scale, while the viewport's own width and height are already pixels and stay
 * unscaled. After a change of viewport or visibility, Paint runs before anything is checked.
 */
#include "ViewportTestFixture.h"

namespace
{
// The scale is piecewise linear over the smaller of width and height. The rows fix its keys: 480
// gives 0.444, 720 gives 0.666, 1080 gives 1 and 8640 gives 8. The 2160 row tests the last
// segment: 1 + 7 * 1080 / 7560 = 2.
TEST(UMGLayoutTest, TheDPIScaleFollowsTheDefaultCurveOfTheShorterSide)
{
    struct FCase { FVector2D Viewport; float Scale; };
    // In the 800 x 1200 row the width counts: 800 is 80 past the key at 720, on a segment 360
    // long, so the scale is 0.666 + 0.334 * 0.2222, about 0.740.
    const FCase Cases[] = {
        {{1920.f, 1080.f}, 1.f},
        {{1280.f, 720.f}, 0.666f},
        {{854.f, 480.f}, 0.444f},
        {{640.f, 360.f}, 0.444f},    // held below the first key
        {{100.f, 1.f}, 0.444f},
        {{1067.f, 600.f}, 0.555f},   // half way between 480 and 720
        {{1600.f, 900.f}, 0.833f},   // half way between 720 and 1080
        {{3840.f, 2160.f}, 2.f},
        {{15360.f, 8640.f}, 8.f},
        {{20000.f, 10000.f}, 8.f},   // held beyond the last key
        {{1080.f, 1920.f}, 1.f},     // portrait: the width is the shorter side
        {{800.f, 1200.f}, 0.666f + 0.334f * 80.f / 360.f},
        {{0.f, 0.f}, 1.f},           // a minimised window divides nothing by zero
    };
    // The tolerance is tight enough to tell 0.666 from 720 / 1080, so the curve's rounded keys
    // must be used and not the exact ratio.
    for (const FCase& Case : Cases)
        EXPECT_NEAR(GetDPIScale(Case.Viewport), Case.Scale, 1e-5f) << Case.Viewport.X << " x " << Case.Viewport.Y;
}

// On an axis whose two anchors coincide, position is anchor * parent + offset - alignment * size.
// On a stretched axis the offsets are distances from both parent edges and alignment has no
// effect.
TEST(UMGLayoutTest, CanvasSlotsPlaceChildrenByAnchorsOffsetsAndAlignment)
{
    // Parent 1920 x 1080 layout units at the origin; desired size 240 x 24 for auto-sized rows.
    struct FCase
    {
        const char* What;
        // Offsets are left, top, right, bottom. Right and bottom mean a size at a point anchor but
        // a far margin on a stretched axis, so changing the anchors changes what the same numbers
        // mean.
        FAnchorData Layout;
        bool bAutoSize;
        FLayoutRect Expected;
    };
    const FVector2D Desired{240.f, 24.f};
    // Bottom-left row: y = 1080 - 50 - 120 = 910. Stretched row: width = 1920 - 10 - 30 = 1880 and
    // height = 1080 - 20 - 40 = 1020. Centred auto-size row: x = 960 - 0.5 * 240 = 840 and y = 540
    // - 0.5 * 24 = 528, so the stored 100 x 30 plays no part.
    const FCase Cases[] = {
        {"point anchor, top-left", {FMargin(100.f, 564.f, 398.07587f, 380.34027f), FAnchors(0.f, 0.f), {0.f, 0.f}}, false,
            {{100.f, 564.f}, {398.07587f, 380.34027f}}},
        {"bottom-left corner pinned by alignment (0, 1)", {FMargin(50.f, -50.f, 120.f, 120.f), FAnchors(0.f, 1.f), {0.f, 1.f}}, false,
            {{50.f, 910.f}, {120.f, 120.f}}},
        {"stretched across, centred vertically", {FMargin(0.f, 0.f, 0.f, 195.71127f), FAnchors(0.f, 0.5f, 1.f, 0.5f), {0.f, 0.5f}},
            false, {{0.f, 540.f - 97.855635f}, {1920.f, 195.71127f}}},
        {"stretched both ways: offsets are margins", {FMargin(10.f, 20.f, 30.f, 40.f), FAnchors(0.f, 0.f, 1.f, 1.f), {0.5f, 0.5f}},
            false, {{10.f, 20.f}, {1880.f, 1020.f}}},
        {"auto size centred", {FMargin(0.f, 0.f, 100.f, 30.f), FAnchors(0.5f, 0.5f), {0.5f, 0.5f}}, true,
            {{840.f, 528.f}, Desired}},
        {"auto size ignores the stored right/bottom",
            {FMargin(-702.9082f, -257.44986f, 151.f, 106.7334f), FAnchors(0.5f, 1.f), {0.5f, 1.f}}, true,
            {{257.0918f - 120.f, 822.55014f - 24.f}, Desired}},
    };
    const FLayoutRect Parent{{0.f, 0.f}, {1920.f, 1080.f}};
    for (const FCase& Case : Cases)
    {
        UCanvasPanelSlot* Slot = NewObject<UCanvasPanelSlot>(nullptr);
        Slot->LayoutData = Case.Layout;
        Slot->bAutoSize = Case.bAutoSize;
        // The same desired size goes into every case, so the rows without auto-size also prove
        // that it is ignored there.
        const FLayoutRect Rect = Slot->ComputeChildRect(Parent, Desired);
        ExpectRectNear({Rect.Position, Rect.Size}, {Case.Expected.Position, Case.Expected.Size}, Case.What);
        DestroyObject(Slot);
    }
}

// Widths and heights shrink with the scale, but the anchors follow the real viewport edges. At
// 1280 x 720 the button starts at x = 50 * 0.666 = 33.3 and y = 720 - 170 * 0.666 = 606.78.
TEST_F(UMGViewportTest, TheStatusOverlayKeepsItsAnchorsAtEveryViewportSize)
{
    auto* Status = AddWidget<UTestStatusWidget>();
    ASSERT_NE(Status, nullptr);
    Status->BandVisibility = ESlateVisibility::Visible;
    struct FCase
    {
        FVector2D Viewport;
        float Scale;
    };
    for (const FCase& Case : {FCase{{1920.f, 1080.f}, 1.f}, FCase{{1280.f, 720.f}, 0.666f}})
    {
        SetViewport(Case.Viewport.X, Case.Viewport.Y);
        const FRecordingPaintContext Painted = Paint();
        const float S = Case.Scale;
        const float W = Case.Viewport.X;
        const float H = Case.Viewport.Y;

        // 170 is the 50 unit gap below the button plus its own height of 120, since the rectangle
        // is given by its top-left corner.
        ExpectRectNear(Describe("PlayButton").Rect, {{50.f * S, H - 170.f * S}, {120.f * S, 120.f * S}}, "button: 50 units in from the bottom-left");
        ExpectRectNear(Describe("PlayIcon").Rect, Describe("PlayButton").Rect, "icon fills the button");
        ExpectRectNear(Describe("Band").Rect, {{0.f, H / 2.f - 97.855635f * S}, {W, 195.71127f * S}}, "band: full width, centred");

        // Text measured at 43 units scaled to pixels: 32 characters, half the size each.
        const FVector2D TextSize{32.f * 43.f * S * 0.5f, 43.f * S};
        // At scale 1 the caption measures 688 x 43, so on a 1920 x 1080 viewport it starts at
        // (616, 518.5).
        ExpectRectNear(Describe("Caption").Rect, {{W / 2.f - TextSize.X / 2.f, H / 2.f - TextSize.Y / 2.f}, TextSize}, "caption centred");
        const FRecordedDraw* Text = Painted.FindText("Victory! Press Space to Continue");
        // Stops the test here when the text was not painted, because the next line dereferences
        // the pointer.
        ASSERT_NE(Text, nullptr);
        EXPECT_NEAR(Text->FontSize, 43.f * S, 1e-4f);
    }
}

// The caption hangs from the bottom centre while the picture and plaque hang from the top-left.
// The 2560 x 1080 case separates the two: the scale stays 1, yet the caption's x moves to 1280 -
// 702.9082 = 577.0918 while the plaque stays put.
TEST_F(UMGViewportTest, TheTitleCaptionStaysAtItsBottomCentreOffsetAndPaintsAbovePictures)
{
    AddWidget<UTestTitleWidget>();
    struct FCase
    {
        FVector2D Viewport;
        float Scale;
    };
    for (const FCase& Case : {FCase{{1920.f, 1080.f}, 1.f}, FCase{{1280.f, 720.f}, 0.666f}, FCase{{2560.f, 1080.f}, 1.f}})
    {
        SetViewport(Case.Viewport.X, Case.Viewport.Y);
        const FRecordingPaintContext Painted = Paint();
        const float S = Case.Scale;
        const FPaintRect Caption = Describe("TitleCaption").Rect;
        // The caption is aligned by the middle of its bottom edge, so that point is compared. It
        // does not depend on how wide the text measures.
        const FVector2D BottomCentre{Caption.Position.X + Caption.Size.X / 2.f, Caption.Position.Y + Caption.Size.Y};
        const FVector2D Expected{Case.Viewport.X / 2.f - 702.9082f * S, Case.Viewport.Y - 257.44986f * S};
        EXPECT_NEAR(BottomCentre.X, Expected.X, 0.01f);
        EXPECT_NEAR(BottomCentre.Y, Expected.Y, 0.01f);
        ExpectRectNear(Describe("Picture").Rect, {{32.f * S, 20.f * S}, {518.196f * S, 504.90936f * S}}, "picture");
        ExpectRectNear(Describe("Plaque").Rect, {{100.f * S, 564.f * S}, {398.07587f * S, 380.34027f * S}}, "plaque");

        // The caption's slot comes first but its higher Z order paints it last.
        ASSERT_EQ(Painted.Draws.size(), 3u);
        EXPECT_EQ(Painted.Draws[0].Color, FLinearColor(0.2f, 0.4f, 0.6f, 1.f));
        EXPECT_EQ(Painted.Draws[1].Color, FLinearColor(0.6f, 0.4f, 0.2f, 1.f));
        EXPECT_EQ(Painted.Draws[2].Text, "Press Space to begin");
    }
    // At the reference size the caption's anchor point lies on the plaque.
    SetViewport(1920.f, 1080.f);
    // The loop ended on the wide viewport, so the layout has to be painted again at this size
    // before it is described.
    Paint();
    const FPaintRect Plaque = Describe("Plaque").Rect;
    const FPaintRect Caption = Describe("TitleCaption").Rect;
    const FVector2D Point{Caption.Position.X + Caption.Size.X / 2.f, Caption.Position.Y + Caption.Size.Y};
    EXPECT_NEAR(Point.X, 257.0918f, 0.001f);
    EXPECT_NEAR(Point.Y, 822.55014f, 0.001f);
    // The plaque spans x 100 to 498.07587 and y 564 to 944.34027. On the 2560 wide viewport the
    // same point would lie to the right of it.
    EXPECT_TRUE(Plaque.Contains(Point));
    EXPECT_NEAR(Plaque.Position.X + Plaque.Size.X, 498.07587f, 0.001f);
    EXPECT_NEAR(Plaque.Position.Y + Plaque.Size.Y, 944.34027f, 0.001f);
}

// The border's width shows whether its text still takes space, and the recorded text shows whether
// it was painted. Hidden separates the two: 4 + 10 * 12 + 4 = 128 wide with nothing drawn.
TEST_F(UMGViewportTest, HiddenKeepsItsPlaceWhileCollapsedTakesNoSpace)
{
    struct FCase
    {
        ESlateVisibility Visibility;
        float ExpectedBorderWidth;  // padding 4 + 4, plus the text's 10 characters x 12 when it takes space
        bool bTextPainted;
    };
    const FCase Cases[] = {
        {ESlateVisibility::Visible, 128.f, true},
        {ESlateVisibility::Hidden, 128.f, false},
        {ESlateVisibility::Collapsed, 8.f, false},
        {ESlateVisibility::HitTestInvisible, 128.f, true},
    };
    // At this size the scale is 1, so the expected widths in units are also pixels.
    SetViewport(1920.f, 1080.f);
    auto* Title = AddWidget<UTestTitleWidget>();
    auto* Canvas = Cast<UCanvasPanel>(Title->GetRootWidget());
    auto* Border = Title->WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), "Frame");
    // Auto-size makes the slot take the border's desired size. With a fixed size the width would
    // not react to the text's visibility.
    Canvas->AddChildToCanvas(Border)->bAutoSize = true;
    auto* Text = Title->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), "FrameText");
    Text->Text = FText::FromString("0123456789");
    Border->AddChild(Text);
    for (const FCase& Case : Cases)
    {
        // One widget tree serves all cases, so each row also checks a change from the previous
        // state, such as Collapsed back to visible text.
        Text->SetVisibility(Case.Visibility);
        const FRecordingPaintContext Painted = Paint();
        EXPECT_FLOAT_EQ(Describe("Frame").Rect.Size.X, Case.ExpectedBorderWidth) << LexToString(Case.Visibility);
        EXPECT_EQ(Painted.FindText("0123456789") != nullptr, Case.bTextPainted) << LexToString(Case.Visibility);
    }
}

// Being hidden is inherited when painting but not written into the child: the icon keeps its own
// Visible value and its rectangle, and only its painted flag goes false.
TEST_F(UMGViewportTest, AHiddenParentHidesItsChildren)
{
    SetViewport(1920.f, 1080.f);
    auto* Status = AddWidget<UTestStatusWidget>();
    Status->ButtonVisibility = ESlateVisibility::Hidden;
    const FRecordingPaintContext Painted = Paint();
    EXPECT_EQ(Painted.CountColored(TestIconTint), 0) << "the icon inside the hidden button is not painted";
    const FWidgetDescription Icon = Describe("PlayIcon");
    EXPECT_EQ(Icon.Visibility, ESlateVisibility::Visible) << "the icon's own visibility is unchanged";
    EXPECT_FALSE(Icon.bPainted);
    ExpectRectNear(Icon.Rect, {{50.f, 910.f}, {120.f, 120.f}}, "the hidden button keeps its place");
}
} // namespace

#include "Engine/Assets/Texture2D.h"

namespace
{
// Two choices are covered: the draw type decides whether anything is painted, and the resource's
// actual type decides between a texture and a plain fill.
TEST(UMGPaintTest, ABrushPaintsItsTextureOrThePlainBrushTintedOrNothing)
{
    UTexture2D* Texture = NewObject<UTexture2D>(nullptr);
    struct FCase
    {
        const char* What;
        ESlateBrushDrawType DrawAs;
        UObject* Resource;
        // When this is 0 the expected kind in the same row is only a filler and is never compared.
        int32 ExpectedDraws;
        FRecordedDraw::EKind ExpectedKind;
    };
    const FCase Cases[] = {
        {"no draw type paints nothing", ESlateBrushDrawType::NoDrawType, Texture, 0, FRecordedDraw::EKind::Fill},
        {"a texture resource draws the texture", ESlateBrushDrawType::Image, Texture, 1, FRecordedDraw::EKind::Texture},
        {"no resource fills with the plain brush", ESlateBrushDrawType::Image, nullptr, 1, FRecordedDraw::EKind::Fill},
        {"a resource that is not a texture fills too", ESlateBrushDrawType::Box, NewObject<UCanvasPanelSlot>(nullptr), 1,
            FRecordedDraw::EKind::Fill},
    };
    const FPaintRect Rect{{10.f, 20.f}, {30.f, 40.f}};
    const FLinearColor Tint{0.5f, 0.5f, 0.5f, 0.5f};
    for (const FCase& Case : Cases)
    {
        FSlateBrush Brush;
        Brush.DrawAs = Case.DrawAs;
        Brush.ResourceObject = Case.Resource;
        Brush.TintColor = FLinearColor(1.f, 0.5f, 0.f, 1.f);
        FRecordingPaintContext Context;
        PaintBrush(Context, Brush, Rect, Tint);
        ASSERT_EQ(static_cast<int32>(Context.Draws.size()), Case.ExpectedDraws) << Case.What;
        // Front must not be called on an empty list, so the case that paints nothing ends here.
        if (Case.ExpectedDraws == 0)
            continue;
        const FRecordedDraw& Draw = Context.Draws.front();
        EXPECT_EQ(Draw.Kind, Case.ExpectedKind) << Case.What;
        EXPECT_EQ(Draw.Rect, Rect) << Case.What;
        // Colours multiply per channel, alpha included: (1, 0.5, 0, 1) times 0.5 each gives (0.5,
        // 0.25, 0, 0.5).
        EXPECT_EQ(Draw.Color, FLinearColor(0.5f, 0.25f, 0.f, 0.5f)) << "brush tint times the inherited tint: " << Case.What;
        EXPECT_EQ(Draw.Texture, Case.ExpectedKind == FRecordedDraw::EKind::Texture ? Texture : nullptr) << Case.What;
    }
    // The texture is shared by two rows, so it is skipped here and destroyed once after the loop.
    for (const FCase& Case : Cases)
        if (Case.Resource && Case.Resource != Texture)
            DestroyObject(Case.Resource);
    DestroyObject(Texture);
}
} // namespace
