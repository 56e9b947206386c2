/*
 * Builds the play level's widget in two stages. Class initialisation collects the used assets,
 * records the click binding and lays out the widget tree; each widget is later initialised from
 * that class tree plus a list of property bindings. The bindings then call the getters, which look
 * up the game mode afresh on each call, while a click goes to the handler that starts or stops the
 * run. Widgets, properties and functions are tied together by name strings, so a rename has to be
 * made in the registration, the tree and the bindings alike.
 */
#include "Source/Game/HUD.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/UMG/Border.h"
#include "Engine/UMG/Button.h"
#include "Engine/UMG/CanvasPanel.h"
#include "Engine/UMG/ComponentDelegateBinding.h"
#include "Engine/UMG/Image.h"
#include "Engine/UMG/TextBlock.h"
#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/SolvantaGameMode.h"
#include "Source/Game/WidgetTreeBuilding.h"

BEGIN_GAME_CLASS(HUD, "/Game/UI/HUD", "Engine", CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_HasInstancedReference)
    UPROP(Border_41, CPF_GroupWidgetHidden)
    UPROP(Button_47, CPF_GroupWidget)
    UPROP(Image_98, CPF_GroupWidget)
    UPROP(TextBlock_59, CPF_GroupWidgetHidden)
    UFUNC(BndEvt__Button_47_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature, FUNC_GroupHandler)
    UFUNC(GetText_0, FUNC_GroupPure)
    UFUNC(GetBrush_0, FUNC_GroupPure)
    UFUNC(GetVisibility_0, FUNC_GroupPure)
    UFUNC(GetVisibility_1, FUNC_GroupPure)
    UCLASS_INIT(&HUD::InitClass)
END_CLASS()

namespace
{
// Border_41 and TextBlock_59 share GetVisibility_0, so the band and its text appear together,
// while Button_47 uses the opposite test in GetVisibility_1. The names are strings, so the
// compiler does not catch a misspelt one.
TArray<FDelegateRuntimeBinding> HudBindings()
{
    auto Bind = [](const char* Widget, const char* Property, const char* Function) {
        FDelegateRuntimeBinding Binding;
        Binding.ObjectName = Widget;
        Binding.PropertyName = Property;
        Binding.FunctionName = Function;
        Binding.SourcePath = FDynamicPropertyPath(Function);
        Binding.Kind = EBindingKind::Function;
        return Binding;
    };
    return {Bind("Image_98", "Brush", "GetBrush_0"), Bind("Border_41", "Visibility", "GetVisibility_0"),
        Bind("TextBlock_59", "Visibility", "GetVisibility_0"), Bind("Button_47", "Visibility", "GetVisibility_1")};
}
} // namespace

void HUD::InitClass(UClass* Class)
{
    // Position matters here: GetBrush_0 reads entry 0 as the stop icon and entry 1 as the play
    // icon, so reordering the list swaps them.
    FillUsedAssetsInDynamicClass(Class, &AssetLists::HUD::ListUsedAssets);
    Class->ReferencedConvertedFields.Add(SolvantaGameMode::StaticClass());

    auto* Clicks = NewObject<UComponentDelegateBinding>(nullptr, UComponentDelegateBinding::StaticClass(),
        "ComponentDelegateBinding_1", RF_ArchetypeObject);
    // Names the widget, its event and the handler, in that order. The handler's name must match
    // the one registered with UFUNC above.
    Clicks->ComponentDelegateBindings.Add({"Button_47", "OnClicked",
        "BndEvt__Button_47_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature"});
    Class->ClassOwnedObjects.push_back(Clicks);
    Class->DynamicBindingObjects.Add(Clicks);

    UWidgetTree* Tree = CreateClassWidgetTree(Class);
    auto* Canvas = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), "CanvasPanel_0");

    auto* Button = Tree->ConstructWidget<UButton>(UButton::StaticClass(), "Button_47");
    auto* ButtonSlot = AttachToPanel<UCanvasPanelSlot>(Tree, Canvas, Button, "CanvasPanelSlot_1");
    // Minimum and maximum anchors coincide at the bottom-left corner, so the offsets read as left,
    // top, width and height. With the alignment also at the button's bottom-left, it is 120 by
    // 120, 50 in from the left and 50 up: on a canvas 1080 high it spans 910 to 1030.
    ButtonSlot->LayoutData.Anchors = FAnchors(0.f, 1.f, 0.f, 1.f);
    ButtonSlot->LayoutData.Alignment = FVector2D(0.f, 1.f);
    ButtonSlot->LayoutData.Offsets = FMargin(50.f, -50.f, 120.f, 120.f);
    ButtonSlot->bAutoSize = false;
    // The button paints no background of its own: only its icon shows.
    Button->WidgetStyle.Normal.DrawAs = ESlateBrushDrawType::NoDrawType;
    // Each button state has its own brush, so a state left out would show its background while
    // active.
    Button->WidgetStyle.Hovered.DrawAs = ESlateBrushDrawType::NoDrawType;
    Button->WidgetStyle.Pressed.DrawAs = ESlateBrushDrawType::NoDrawType;

    auto* Icon = Tree->ConstructWidget<UImage>(UImage::StaticClass(), "Image_98");
    auto* IconSlot = AttachToPanel<UButtonSlot>(Tree, Button, Icon, "ButtonSlot_1");
    IconSlot->Padding = FMargin(0.f);
    // Fill stretches the icon to the button's content area, whatever image size GetBrush_0
    // reports.
    IconSlot->HorizontalAlignment = HAlign_Fill;
    IconSlot->VerticalAlignment = VAlign_Fill;

    auto* Band = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), "Border_41");
    auto* BandSlot = AttachToPanel<UCanvasPanelSlot>(Tree, Canvas, Band, "CanvasPanelSlot_4");
    // The anchors span the full width but meet at mid-height, so left and right offsets are
    // margins while the last offset is a height. With vertical alignment 0.5 the band reaches
    // about 97.9 above and below the centre.
    BandSlot->LayoutData.Anchors = FAnchors(0.f, 0.5f, 1.f, 0.5f);
    BandSlot->LayoutData.Alignment = FVector2D(0.f, 0.5f);
    BandSlot->LayoutData.Offsets = FMargin(0.f, 0.f, 0.f, 195.71127f);
    Band->ContentColorAndOpacity = FLinearColor(0.f, 0.f, 0.f, 0.154f);
    Band->BrushColor = FLinearColor(0.f, 0.f, 0.f, 0.211f);

    auto* Victory = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), "TextBlock_59");
    // The text is attached to the canvas, not to the band, so the band's content colour does not
    // tint it and it needs its own visibility binding.
    auto* VictorySlot = AttachToPanel<UCanvasPanelSlot>(Tree, Canvas, Victory, "CanvasPanelSlot_3");
    VictorySlot->LayoutData.Anchors = FAnchors(0.5f, 0.5f);
    VictorySlot->LayoutData.Alignment = FVector2D(0.5f, 0.5f);
    VictorySlot->LayoutData.Offsets.Left = 0.f;
    VictorySlot->LayoutData.Offsets.Top = 0.f;
    VictorySlot->bAutoSize = true;
    Victory->Text = FText::FromString("Victory! Press Space to Continue");
    Victory->Font.FontObject = LoadAsset("/Engine/EngineFonts/Roboto");
    Victory->Font.TypefaceFontName = "Light";
    Victory->Font.Size = 43;
    Victory->Justification = ETextJustify::Center;

    Tree->RootWidget = Canvas;
}

void HUD::InitializeNativeClassData()
{
    UWidgetBlueprintGeneratedClass::InitializeWidgetStatic(this, HUD::StaticClass(), false, true,
        UWidgetBlueprintGeneratedClass::FindClassWidgetTree(HUD::StaticClass()), {}, HudBindings());
}

// Toggles the run. Without a game mode the click does nothing, and a mode that IsValid rejects,
// such as one being destroyed, gets neither call.
void HUD::BndEvt__Button_47_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature()
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return;
    if (IsValid(GameMode) && GameMode->IsSimulating)
        GameMode->StopSimulation();
    else if (IsValid(GameMode))
        GameMode->StartSimulation();
}

// Names the action a click would take, not the current state: "Stop" while a run is going. Without
// a game mode the text is empty.
FText HUD::GetText_0()
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return FText();
    const bool bSimulating = IsValid(GameMode) && GameMode->IsSimulating;
    return FText::FromString(bSimulating ? "Stop" : "Start");
}

// Without a game mode this returns a plain white 32 by 32 brush with no texture; otherwise the
// icon follows IsSimulating.
FSlateBrush HUD::GetBrush_0()
{
    FSlateBrush Brush;
    Brush.ImageSize = FVector2D(32.f, 32.f);
    Brush.TintColor = FSlateColor(FLinearColor::White);
    Brush.DrawAs = ESlateBrushDrawType::Image;
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return Brush;
    const TArray<UObject*>& Assets = HUD::StaticClass()->UsedAssets;
    UTexture2D* StopIcon = Cast<UTexture2D>(GetArrayItem(Assets, 0));
    UTexture2D* PlayIcon = Cast<UTexture2D>(GetArrayItem(Assets, 1));
    const bool bSimulating = IsValid(GameMode) && GameMode->IsSimulating;
    Brush.ResourceObject = bSimulating ? StopIcon : PlayIcon;
    Brush.ImageSize = FVector2D(256.f, 256.f);
    Brush.Margin = FMargin(0.f);
    Brush.TintColor = FSlateColor(FLinearColor(1.0f, 0.936911f, 0.494792f, 1.0f));
    Brush.DrawAs = ESlateBrushDrawType::Image;
    Brush.Tiling = ESlateBrushTileType::NoTile;
    Brush.Mirroring = ESlateBrushMirrorType::NoMirror;
    return Brush;
}

// The conditional applies to the whole && expression. Hidden needs a valid game mode that allows
// input; without a mode the band shows.
ESlateVisibility HUD::GetVisibility_0()
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return ESlateVisibility::Visible;
    return IsValid(GameMode) && GameMode->IsInputAllowed ? ESlateVisibility::Hidden : ESlateVisibility::Visible;
}

// Mirrors GetVisibility_0 when a game mode is found. With none, both return Visible, so button and
// band show together.
ESlateVisibility HUD::GetVisibility_1()
{
    SolvantaGameMode* GameMode = FindSolvantaGameMode(this);
    if (!GameMode)
        return ESlateVisibility::Visible;
    return IsValid(GameMode) && GameMode->IsInputAllowed ? ESlateVisibility::Visible : ESlateVisibility::Hidden;
}
