/*
 * Drives the test widgets through a viewport and checks what they paint, what the dump says of
 * them and which mouse events they take. A typical test changes a value on the widget, calls Paint
 * and then looks at the recorded draws, Describe or the result of Press and Release. Paint comes
 * before the clicks because that is when bound values such as visibility are read.
 * WidgetBindingTest starts with one status widget at 1920 x 1080, while tests on UMGViewportTest
 * add their own.
 */
#include "ViewportTestFixture.h"

#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"

namespace
{
const FVector2D InsideButton{100.f, 970.f};   // the button spans (50, 910) to (170, 1030) at 1920 x 1080
const FVector2D OutsideButton{400.f, 970.f};

class WidgetBindingTest : public UMGViewportTest
{
protected:
    // The base SetUp goes first because it creates the World that the viewport size and the widget
    // need. A failed assertion here keeps the test body from running with a null Status.
    void SetUp() override
    {
        UMGViewportTest::SetUp();
        SetViewport(1920.f, 1080.f);
        Status = AddWidget<UTestStatusWidget>();
        ASSERT_NE(Status, nullptr);
    }
    UTestStatusWidget* Status = nullptr;
};

TEST_F(WidgetBindingTest, BoundVisibilityIsReadAgainEveryFrameThePaintAndTheDumpFollowIt)
{
    const FRecordingPaintContext First = Paint();
    // One read for one paint; creating the widget and adding it to the viewport read nothing.
    EXPECT_EQ(Status->ButtonVisibilityCalls, 1);
    EXPECT_EQ(First.CountColored(TestIconTint), 1) << "the bound brush paints the icon";
    EXPECT_EQ(Describe("PlayButton").Visibility, ESlateVisibility::Visible);
    // The caption shares the band's visibility, which starts as Hidden, so its text is not drawn.
    EXPECT_EQ(First.FindText("Victory! Press Space to Continue"), nullptr);

    // These only change what the binding functions will answer. The widgets follow at the next
    // Paint.
    Status->ButtonVisibility = ESlateVisibility::Hidden;
    Status->BandVisibility = ESlateVisibility::Visible;
    const FRecordingPaintContext Second = Paint();
    // Still one read for each paint: the call to Describe in between reported the visibility
    // without asking the binding again.
    EXPECT_EQ(Status->ButtonVisibilityCalls, 2);
    // The icon's own visibility did not change; it goes because the button that holds it is
    // hidden.
    EXPECT_EQ(Second.CountColored(TestIconTint), 0);
    EXPECT_EQ(Describe("PlayButton").Visibility, ESlateVisibility::Hidden);
    EXPECT_EQ(Describe("Band").Visibility, ESlateVisibility::Visible);
    EXPECT_NE(Second.FindText("Victory! Press Space to Continue"), nullptr);
    EXPECT_EQ(Second.CountColored({0.f, 0.f, 0.f, 0.211f}), 1) << "the band paints the white brush tinted by its brush colour";
}

TEST_F(WidgetBindingTest, TheInstanceWidgetPropertiesPointIntoItsOwnTree)
{
    ASSERT_TRUE(Status->PlayButton);
    EXPECT_EQ(Status->PlayButton.Get(), Status->GetWidgetFromName("PlayButton"));
    EXPECT_EQ(Status->PlayIcon.Get(), Status->GetWidgetFromName("PlayIcon"));
    EXPECT_EQ(Status->Band.Get(), Status->GetWidgetFromName("Band"));
    EXPECT_EQ(Status->Caption.Get(), Status->GetWidgetFromName("Caption"));
    EXPECT_EQ(Status->PlayIcon->GetParent(), Status->PlayButton.Get());
    EXPECT_EQ(Status->PlayButton->GetParent(), Status->GetRootWidget());
    // The single binding is the one for Brush. Visibility is bound on the button, not on the icon.
    EXPECT_EQ(Status->PlayIcon->GetPropertyBindings().Num(), 1);
}

// Compares pointers to show that the trees are separate and values to show that they started
// equal, then changes the instance and looks for the change in the class tree and in a second
// instance.
TEST_F(WidgetBindingTest, TheInstanceTreeIsACopyOfTheClassTree)
{
    UWidgetTree* ClassTree = UWidgetBlueprintGeneratedClass::FindClassWidgetTree(UTestStatusWidget::StaticClass());
    ASSERT_NE(ClassTree, nullptr);
    auto* ClassButton = Cast<UButton>(ClassTree->FindWidget("PlayButton"));
    ASSERT_NE(ClassButton, nullptr);
    EXPECT_NE(ClassButton, Status->PlayButton.Get());
    EXPECT_EQ(Status->PlayButton->WidgetStyle, ClassButton->WidgetStyle) << "reflected values are copied";
    EXPECT_TRUE(ClassButton->GetPropertyBindings().IsEmpty()) << "bindings belong to the instance";
    // The click handler is connected on the instance's button only. A handler on the class's
    // button would tie the shared tree to one widget.
    EXPECT_FALSE(ClassButton->OnClicked.IsBound());

    auto* InstanceSlot = Cast<UCanvasPanelSlot>(Status->PlayButton->Slot.Get());
    auto* ClassSlot = Cast<UCanvasPanelSlot>(ClassButton->Slot.Get());
    ASSERT_TRUE(InstanceSlot && ClassSlot);
    EXPECT_NE(InstanceSlot, ClassSlot);
    InstanceSlot->SetPosition({300.f, -300.f});
    Status->PlayIcon->Brush.ImageSize = {1.f, 1.f};
    EXPECT_EQ(ClassSlot->LayoutData.Offsets.Left, 50.f);
    // The class tree never sets the icon's image size, so 32 x 32 is the brush's default.
    EXPECT_EQ(Cast<UImage>(ClassTree->FindWidget("PlayIcon"))->Brush.ImageSize, FVector2D(32.f, 32.f));

    auto* Second = AddWidget<UTestStatusWidget>();
    EXPECT_NE(Second->PlayButton.Get(), Status->PlayButton.Get());
    // A widget created after the change still starts at 50, because it is copied from the class
    // tree and not from the first instance.
    EXPECT_EQ(Cast<UCanvasPanelSlot>(Second->PlayButton->Slot.Get())->LayoutData.Offsets.Left, 50.f);
}

// Press and Release return true when a widget took the event and false when it is left for the
// game.
TEST_F(WidgetBindingTest, AClickInsideAVisibleButtonCallsItsBoundFunctionOnce)
{
    Paint();
    EXPECT_TRUE(Press(InsideButton));
    EXPECT_EQ(Status->Clicks, 0) << "the press alone does not click";
    EXPECT_TRUE(Release(InsideButton));
    EXPECT_EQ(Status->Clicks, 1);
    EXPECT_FALSE(Release(InsideButton)) << "a release without a press is not the button's";
    EXPECT_EQ(Status->Clicks, 1);
}

// The button took the press, so it also takes the matching release, wherever that happens.
// Otherwise the game would see a release without its press.
TEST_F(WidgetBindingTest, AReleaseOutsideTheButtonCancelsTheClickButIsStillTaken)
{
    Paint();
    EXPECT_TRUE(Press(InsideButton));
    EXPECT_TRUE(Release(OutsideButton));
    EXPECT_EQ(Status->Clicks, 0);
    EXPECT_FALSE(Status->PlayButton->IsPressed());
}

TEST_F(WidgetBindingTest, AHiddenButtonTakesNoClickAndThePressFallsThrough)
{
    Status->ButtonVisibility = ESlateVisibility::Hidden;
    // Without this paint the button would still have the visibility it had before the binding
    // answered Hidden.
    Paint();
    EXPECT_FALSE(Press(InsideButton));
    EXPECT_FALSE(Release(InsideButton));
    EXPECT_EQ(Status->Clicks, 0);
}

// All cases run on one widget, and each press is followed by a release, so no pressed state
// carries over into the next case.
TEST_F(WidgetBindingTest, WhetherAButtonTakesThePressFollowsItsVisibilityAndEnabledState)
{
    struct FCase
    {
        ESlateVisibility Visibility;
        bool bEnabled;
        bool bTaken;
    };
    const FCase Cases[] = {
        {ESlateVisibility::Visible, true, true},
        {ESlateVisibility::Hidden, true, false},
        {ESlateVisibility::Collapsed, true, false},
        {ESlateVisibility::HitTestInvisible, true, false},
        {ESlateVisibility::SelfHitTestInvisible, true, true},  // its icon is hit and the press reaches the button
        {ESlateVisibility::Visible, false, false},
    };
    for (const FCase& Case : Cases)
    {
        Status->ButtonVisibility = Case.Visibility;
        // The enabled state has no binding here and is set on the button itself, while the
        // visibility has to go through the bound value.
        Status->PlayButton->bIsEnabled = Case.bEnabled;
        Status->Clicks = 0;
        Paint();
        EXPECT_EQ(Press(InsideButton), Case.bTaken) << LexToString(Case.Visibility) << (Case.bEnabled ? "" : ", disabled");
        // The release is taken exactly when the press was, so the game gets both events or
        // neither.
        EXPECT_EQ(Release(InsideButton), Case.bTaken) << LexToString(Case.Visibility);
        EXPECT_EQ(Status->Clicks, Case.bTaken ? 1 : 0) << LexToString(Case.Visibility);
    }
}

TEST_F(WidgetBindingTest, PressesOutsideAnyButtonFallThroughEvenOverPaintedWidgets)
{
    Status->BandVisibility = ESlateVisibility::Visible;
    Paint();
    // The middle of the screen lies in both the band and the caption, and both are visible after
    // the paint above. Being painted is not enough to take a press.
    EXPECT_FALSE(Press({960.f, 540.f})) << "the band and the caption take no clicks";
    EXPECT_FALSE(Press(OutsideButton));
    EXPECT_FALSE(Release(OutsideButton));
}

// The cases fail for different reasons: a function that returns a brush for a visibility, a
// function that does not exist, and a property that does not exist.
TEST_F(WidgetBindingTest, ABindingThatCannotWorkIsReportedAndNotAttached)
{
    struct FCase
    {
        const char* Property;
        const char* Function;
    };
    for (const FCase& Case : {FCase{"Visibility", "GetIconBrush"}, FCase{"Visibility", "NoSuchFunction"},
             FCase{"NoSuchProperty", "GetBandVisibility"}})
    {
        // Cleared for each case so that the count of 1 belongs to that case alone.
        ScriptMessages().Clear();
        EXPECT_FALSE(Status->Band->AddPropertyBinding(Case.Property, Status, Case.Function)) << Case.Function;
        EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Error), 1) << Case.Function;
    }
    // The one binding left is the band's own, attached when the widget was initialised, so the
    // failed attempts neither added to it nor replaced it.
    EXPECT_EQ(Status->Band->GetPropertyBindings().Num(), 1);
}

// The higher widget is added first, so following the order of adding would give the wrong result
// for both the painting and the click.
TEST_F(UMGViewportTest, TheHigherViewportZOrderPaintsLastAndTakesTheClickFirst)
{
    SetViewport(1920.f, 1080.f);
    auto* Above = AddWidget<UTestStatusWidget>(5);
    auto* Below = AddWidget<UTestStatusWidget>(0);
    ASSERT_EQ(World->ViewportWidgets.Num(), 2);
    // The world's list keeps the order of adding; sorting by ZOrder shows only in the dump, which
    // runs from the lowest to the highest.
    EXPECT_EQ(World->ViewportWidgets[0].ZOrder, 5);
    const FRecordingPaintContext Painted = Paint();
    const TArray<FWidgetDescription> All = DescribeViewport(World);
    ASSERT_FALSE(All.IsEmpty());
    EXPECT_EQ(All.front().Owner, Below->GetName());
    EXPECT_EQ(All.back().Owner, Above->GetName());

    EXPECT_TRUE(Press(InsideButton));
    EXPECT_TRUE(Release(InsideButton));
    // Both buttons cover the same place, so only the order decides which one gets the click.
    EXPECT_EQ(Above->Clicks, 1);
    EXPECT_EQ(Below->Clicks, 0);
}

TEST_F(UMGViewportTest, AWidgetLivesInTheWorldItWasCreatedForAndLeavesTheViewportWhenRemoved)
{
    auto* Status = AddWidget<UTestStatusWidget>(3);
    EXPECT_EQ(Status->GetWorld(), World);
    EXPECT_TRUE(Status->IsInViewport());
    // The order given by a second add is ignored with a warning, so the entry keeps 3 and not 4.
    Status->AddToViewport(4);
    EXPECT_EQ(World->ViewportWidgets.Num(), 1) << "a second add keeps the one entry";
    EXPECT_EQ(World->ViewportWidgets[0].ZOrder, 3);
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Warning), 1);
    Status->RemoveFromParent();
    EXPECT_TRUE(World->ViewportWidgets.IsEmpty());
    EXPECT_TRUE(DescribeViewport(World).IsEmpty());
}

TEST_F(UMGViewportTest, CreatingAWidgetOfANonWidgetClassReportsAndReturnsNull)
{
    // UButton is a widget but not a user widget, so it is refused like the null class below. Each
    // refusal reports one error, which gives the count of 2.
    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, TSubclassOf<UUserWidget>(UButton::StaticClass()), nullptr), nullptr);
    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, nullptr, nullptr), nullptr);
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Error), 2);
}
} // namespace

namespace
{
TEST_F(WidgetBindingTest, TheButtonPaintsTheBrushOfItsState)
{
    UButton* Button = Status->PlayButton.Get();
    // Replaces the empty brushes from the class tree with three distinct colours, so the count of
    // each colour tells which state was painted.
    Button->WidgetStyle.Normal = FSlateBrush::Box({0.1f, 0.f, 0.f, 1.f});
    Button->WidgetStyle.Hovered = FSlateBrush::Box({0.2f, 0.f, 0.f, 1.f});
    Button->WidgetStyle.Pressed = FSlateBrush::Box({0.3f, 0.f, 0.f, 1.f});
    Paint();
    EXPECT_EQ(Paint().CountColored({0.1f, 0.f, 0.f, 1.f}), 1) << "normal";
    // The move is not taken, yet it still marks the button as hovered, as the next paint shows.
    EXPECT_FALSE(HandleViewportMouse(World, EWidgetMouseEvent::Move, InsideButton)) << "moves are never withheld from the game";
    EXPECT_EQ(Paint().CountColored({0.2f, 0.f, 0.f, 1.f}), 1) << "hovered";
    Press(InsideButton);
    EXPECT_EQ(Paint().CountColored({0.3f, 0.f, 0.f, 1.f}), 1) << "pressed";
    // The pointer leaves before the release, so the button ends neither pressed nor hovered. A
    // release inside would have left it hovered.
    HandleViewportMouse(World, EWidgetMouseEvent::Move, OutsideButton);
    Release(OutsideButton);
    EXPECT_EQ(Paint().CountColored({0.1f, 0.f, 0.f, 1.f}), 1) << "normal again";
}
} // namespace
