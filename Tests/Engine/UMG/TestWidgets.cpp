/*
 * Builds the widget trees of two test classes and connects the status widget's properties to its
 * functions. The class registrations name a build function each, which makes one tree for the
 * class, hangs widgets in it through AddToPanel and sets the root last. InitializeNativeClassData
 * then works on an instance, handing that class tree and a list of bindings to
 * InitializeWidgetStatic. Everything is joined by name: the names given to the widgets must match
 * the registered properties, and those in the bindings must match widgets, properties and
 * registered functions.
 */
#include "TestWidgets.h"

#include "Engine/UMG/ComponentDelegateBinding.h"
#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"

namespace
{
// Makes a slot in Panel and a widget in Tree and links them in both directions: the slot knows its
// parent and content, the widget its slot, and the panel lists the slot. A link left out would
// break a walk up or down the tree. OutSlot hands the slot back so that the caller can set its
// layout.
template <class TSlot, class TWidget>
TWidget* AddToPanel(UWidgetTree* Tree, UPanelWidget* Panel, const char* SlotName, const char* WidgetName, TSlot*& OutSlot)
{
    OutSlot = NewObject<TSlot>(Panel, TSlot::StaticClass(), SlotName);
    auto* Widget = Tree->ConstructWidget<TWidget>(TWidget::StaticClass(), WidgetName);
    OutSlot->Parent = Panel;
    OutSlot->Content = Widget;
    Widget->Slot = OutSlot;
    Panel->Slots.Add(OutSlot);
    return Widget;
}

// The tree is created without an outer, so it is entered in two lists of the class, which tie it
// to the class and not to any instance.
UWidgetTree* MakeClassTree(UClass* Class)
{
    auto* Tree = NewObject<UWidgetTree>(nullptr, UWidgetTree::StaticClass(), FName(Class->GetName() + "_WidgetTree"));
    Class->ClassOwnedObjects.push_back(Tree);
    Class->MiscConvertedSubobjects.Add(Tree);
    return Tree;
}

void BuildStatusTree(UClass* Class)
{
    auto* Binding = NewObject<UComponentDelegateBinding>(nullptr, UComponentDelegateBinding::StaticClass(),
        "TestStatus_ComponentDelegateBinding");
    Class->ClassOwnedObjects.push_back(Binding);
    Class->DynamicBindingObjects.Add(Binding);
    // Records the click connection by name on the class. No widget instance exists yet, so there
    // is nothing to bind directly.
    Binding->ComponentDelegateBindings.Add({"PlayButton", "OnClicked", "OnPlayClicked"});

    UWidgetTree* Tree = MakeClassTree(Class);
    auto* Canvas = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), "CanvasPanel_0");

    UCanvasPanelSlot* ButtonSlot = nullptr;
    auto* Button = AddToPanel<UCanvasPanelSlot, UButton>(Tree, Canvas, "CanvasPanelSlot_1", "PlayButton", ButtonSlot);
    // Offsets, anchors, alignment. The anchor is the bottom left corner, and the alignment puts
    // the button's own bottom left at the offset from it. At 1920 x 1080 that is (50, 1030), so
    // with a size of 120 the button spans (50, 910) to (170, 1030), which the click tests rely on.
    ButtonSlot->LayoutData = {FMargin(50.f, -50.f, 120.f, 120.f), FAnchors(0.f, 1.f), FVector2D(0.f, 1.f)};
    // Without brushes in these three states the button adds no fill of its own, and only the icon
    // shows.
    Button->WidgetStyle.Normal = FSlateBrush::NoDraw();
    Button->WidgetStyle.Hovered = FSlateBrush::NoDraw();
    Button->WidgetStyle.Pressed = FSlateBrush::NoDraw();

    UButtonSlot* IconSlot = nullptr;
    AddToPanel<UButtonSlot, UImage>(Tree, Button, "ButtonSlot_1", "PlayIcon", IconSlot);
    // No padding and fill on both axes make the icon cover the whole button, so a point inside the
    // button is also on the icon.
    IconSlot->Padding = FMargin(0.f);
    IconSlot->HorizontalAlignment = HAlign_Fill;
    IconSlot->VerticalAlignment = VAlign_Fill;

    UCanvasPanelSlot* BandSlot = nullptr;
    auto* Band = AddToPanel<UCanvasPanelSlot, UBorder>(Tree, Canvas, "CanvasPanelSlot_4", "Band", BandSlot);
    // The anchors stretch across the full width, so left and right are margins of 0, while both
    // vertical anchors at 0.5 make the last value a height. At 1080 high the band runs from about
    // 442 to 638.
    BandSlot->LayoutData = {FMargin(0.f, 0.f, 0.f, 195.71127f), FAnchors(0.f, 0.5f, 1.f, 0.5f), FVector2D(0.f, 0.5f)};
    Band->ContentColorAndOpacity = {0.f, 0.f, 0.f, 0.154f};
    // Tests find the band among the recorded draws by this exact colour.
    Band->BrushColor = {0.f, 0.f, 0.f, 0.211f};

    UCanvasPanelSlot* CaptionSlot = nullptr;
    auto* Caption = AddToPanel<UCanvasPanelSlot, UTextBlock>(Tree, Canvas, "CanvasPanelSlot_3", "Caption", CaptionSlot);
    CaptionSlot->LayoutData = {FMargin(0.f, 0.f, 100.f, 30.f), FAnchors(0.5f, 0.5f), FVector2D(0.5f, 0.5f)};
    CaptionSlot->bAutoSize = true;
    Caption->Text = FText::FromString("Victory! Press Space to Continue");
    Caption->Font.TypefaceFontName = "Light";
    Caption->Font.Size = 43;
    Caption->Justification = ETextJustify::Center;

    Tree->RootWidget = Canvas;
}

void BuildTitleTree(UClass* Class)
{
    UWidgetTree* Tree = MakeClassTree(Class);
    auto* Canvas = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), "CanvasPanel_0");

    UCanvasPanelSlot* CaptionSlot = nullptr;
    auto* Caption = AddToPanel<UCanvasPanelSlot, UTextBlock>(Tree, Canvas, "CanvasPanelSlot_31", "TitleCaption", CaptionSlot);
    // The anchor is the bottom centre. At 1920 x 1080 the caption's own bottom centre lands near
    // (257.09, 822.55), from 960 - 702.9082 and 1080 - 257.44986.
    CaptionSlot->LayoutData = {FMargin(-702.9082f, -257.44986f, 151.f, 106.7334f), FAnchors(0.5f, 1.f), FVector2D(0.5f, 1.f)};
    CaptionSlot->bAutoSize = true;
    // The caption is added before the two pictures, so it needs the higher order to be painted
    // above them.
    CaptionSlot->ZOrder = 1;
    Caption->Text = FText::FromString("Press Space to begin");
    Caption->Font.OutlineSettings.OutlineSize = 6;

    UCanvasPanelSlot* PictureSlot = nullptr;
    auto* Picture = AddToPanel<UCanvasPanelSlot, UImage>(Tree, Canvas, "CanvasPanelSlot_4", "Picture", PictureSlot);
    PictureSlot->LayoutData = {FMargin(32.f, 20.f, 518.196f, 504.90936f), FAnchors(0.f, 0.f), FVector2D(0.f, 0.f)};
    Picture->Brush.ImageSize = {1200.f, 1200.f};
    Picture->Brush.TintColor = FLinearColor(0.2f, 0.4f, 0.6f, 1.f);

    UCanvasPanelSlot* PlaqueSlot = nullptr;
    auto* Plaque = AddToPanel<UCanvasPanelSlot, UImage>(Tree, Canvas, "CanvasPanelSlot_28", "Plaque", PlaqueSlot);
    PlaqueSlot->LayoutData = {FMargin(100.f, 564.f, 398.07587f, 380.34027f), FAnchors(0.f, 0.f), FVector2D(0.f, 0.f)};
    Plaque->Brush.ImageSize = {1200.f, 1200.f};
    Plaque->Brush.TintColor = FLinearColor(0.6f, 0.4f, 0.2f, 1.f);

    Tree->RootWidget = Canvas;
}
} // namespace

BEGIN_GAME_CLASS(UTestStatusWidget, "/Game/Tests/UMG/TestStatusWidget", "Engine", CLASS_None)
    UPROP(PlayButton, CPF_GroupWidget)
    UPROP(PlayIcon, CPF_GroupWidget)
    UPROP(Band, CPF_GroupWidgetHidden)
    UPROP(Caption, CPF_GroupWidgetHidden)
    UFUNC(GetButtonVisibility, FUNC_GroupPure)
    UFUNC(GetBandVisibility, FUNC_GroupPure)
    UFUNC(GetIconBrush, FUNC_GroupPure)
    UFUNC(GetCaptionText, FUNC_GroupPure)
    UFUNC(OnPlayClicked, FUNC_GroupHandler)
    UCLASS_INIT(&BuildStatusTree)
END_CLASS()

BEGIN_GAME_CLASS(UTestTitleWidget, "/Game/Tests/UMG/TestTitleWidget", "Engine", CLASS_None)
    UPROP(Picture, CPF_GroupWidget)
    UPROP(Plaque, CPF_GroupWidget)
    UCLASS_INIT(&BuildTitleTree)
END_CLASS()

void UTestStatusWidget::InitializeNativeClassData()
{
    // SourcePath is built from the function's name as well, so the path and FunctionName lead to
    // the same function.
    const auto Bound = [](const char* Widget, const char* Property, const char* Function) {
        FDelegateRuntimeBinding Binding;
        Binding.ObjectName = Widget;
        Binding.PropertyName = Property;
        Binding.FunctionName = Function;
        Binding.SourcePath = FDynamicPropertyPath(Function);
        return Binding;
    };
    // The band and the caption share one function, so they appear and vanish together.
    // GetCaptionText is registered but has no entry here, so the caption keeps the text set in the
    // class tree.
    const TArray<FDelegateRuntimeBinding> Bindings{
        Bound("PlayIcon", "Brush", "GetIconBrush"),
        Bound("Band", "Visibility", "GetBandVisibility"),
        Bound("Caption", "Visibility", "GetBandVisibility"),
        Bound("PlayButton", "Visibility", "GetButtonVisibility"),
    };
    UWidgetBlueprintGeneratedClass::InitializeWidgetStatic(this, GetClass(), false, true,
        UWidgetBlueprintGeneratedClass::FindClassWidgetTree(GetClass()), {}, Bindings);
}
