/*
 * Lays out the title screen once for the class and gives each widget that tree when it is
 * initialised. The pictures come from the class's used assets by position, so the asset list must
 * be filled before the tree is built.
 */
#include "Source/Game/Menu.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/UMG/CanvasPanel.h"
#include "Engine/UMG/Image.h"
#include "Engine/UMG/TextBlock.h"
#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"
#include "Source/Game/AssetTable.h"
#include "Source/Game/WidgetTreeBuilding.h"

BEGIN_GAME_CLASS(Menu, "/Game/UI/Menu", "Engine", CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_HasInstancedReference)
    UPROP(Image_131, CPF_GroupWidget)
    UPROP(Image_209, CPF_GroupWidget)
    UCLASS_INIT(&Menu::InitClass)
END_CLASS()

void Menu::InitClass(UClass* Class)
{
    FillUsedAssetsInDynamicClass(Class, &AssetLists::Menu::ListUsedAssets);
    UWidgetTree* Tree = CreateClassWidgetTree(Class);
    auto* Canvas = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), "CanvasPanel_0");

    auto* Prompt = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), "TextBlock_81");
    auto* PromptSlot = AttachToPanel<UCanvasPanelSlot>(Tree, Canvas, Prompt, "CanvasPanelSlot_31");
    // Anchor and alignment are both bottom centre, so the text's own bottom centre lies about 703
    // left of and 257 above that point: near (257, 823) on a 1920 by 1080 canvas. Auto-size makes
    // the last two offsets irrelevant.
    PromptSlot->LayoutData.Anchors = FAnchors(0.5f, 1.f);
    PromptSlot->LayoutData.Alignment = FVector2D(0.5f, 1.f);
    PromptSlot->LayoutData.Offsets = FMargin(-702.9082f, -257.44986f, 151.f, 106.7334f);
    PromptSlot->bAutoSize = true;
    // Puts the prompt above the pictures, which use 0, although it is attached before them.
    PromptSlot->ZOrder = 1;
    Prompt->Text = FText::FromString("Press Space to begin");
    Prompt->Font.OutlineSettings.OutlineSize = 6;

    // Offsets here mean left, top, width and height from the top-left corner. The first picture
    // ends at about 525 down and the second starts at 564, so they do not overlap.
    auto MakePicture = [&](const char* Name, const char* SlotName, FMargin Offsets, int32 AssetIndex) {
        auto* Picture = Tree->ConstructWidget<UImage>(UImage::StaticClass(), Name);
        auto* PictureSlot = AttachToPanel<UCanvasPanelSlot>(Tree, Canvas, Picture, SlotName);
        PictureSlot->LayoutData.Anchors = FAnchors(0.f, 0.f);
        PictureSlot->LayoutData.Alignment = FVector2D(0.f, 0.f);
        PictureSlot->LayoutData.Offsets = Offsets;
        PictureSlot->ZOrder = 0;
        Picture->Brush.ResourceObject = Cast<UTexture2D>(GetArrayItem(Class->UsedAssets, AssetIndex));
        Picture->Brush.ImageSize = FVector2D(1200.f, 1200.f);
    };
    MakePicture("Image_131", "CanvasPanelSlot_4", FMargin(32.f, 20.f, 518.196f, 504.90936f), 0);
    MakePicture("Image_209", "CanvasPanelSlot_28", FMargin(100.f, 564.f, 398.07587f, 380.34027f), 1);

    Tree->RootWidget = Canvas;
}

// Passes an empty binding list, since nothing on this screen changes.
void Menu::InitializeNativeClassData()
{
    UWidgetBlueprintGeneratedClass::InitializeWidgetStatic(this, Menu::StaticClass(), false, true,
        UWidgetBlueprintGeneratedClass::FindClassWidgetTree(Menu::StaticClass()), {}, {});
}
