/*
 * Ties a user widget to its class data, its world's viewport list and the root of its tree.
 * Initialize lets the class-data step run once and fill WidgetTree; the layout overrides then
 * forward to that tree's root. AddToViewport stores the world in ViewportWorld along with adding
 * the list entry, and RemoveFromParent and IsInViewport go back through that stored world.
 */
#include "Engine/UMG/UserWidget.h"

#include "Engine/World/PlayerController.h"
#include "Engine/Object/Reflection.h"
#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UUserWidget, "UserWidget", "/Script/UMG", CLASS_None)
    UPROP(WidgetTree, CPF_ExportObject | CPF_InstancedReference | CPF_Transient)
    UFUNC(AddToViewport, FUNC_GroupCallable, "ZOrder")
    UFUNC(RemoveFromParent, FUNC_GroupCallable)
    UFUNC(IsInViewport, FUNC_GroupPure)
    UFUNC(GetOwningPlayer, FUNC_GroupPure)
END_CLASS()

UUserWidget::UUserWidget()
{
    // The widget spans the whole viewport; only what it holds should catch the cursor.
    Visibility = ESlateVisibility::SelfHitTestInvisible;
}

bool UUserWidget::Initialize()
{
    if (bInitialized)
        return false;
    // Set before the virtual call, so an override that reaches Initialize again gets false instead
    // of a second run.
    bInitialized = true;
    InitializeNativeClassData();
    return true;
}

void UUserWidget::InitializeNativeClassData()
{
    UWidgetBlueprintGeneratedClass::InitializeWidgetStatic(this, GetClass(), false, true,
        UWidgetBlueprintGeneratedClass::FindClassWidgetTree(GetClass()), {}, {});
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        ScriptMessages().Warning(FormatString("%s has no world; create it with an owning player or a world context to add it to the viewport.",
            GetName().c_str()));
        return;
    }
    if (IsInViewport())
    {
        ScriptMessages().Warning(FormatString("%s is already on the viewport.", GetName().c_str()));
        return;
    }
    // The world is remembered because GetWorld prefers the owning player's world, which
    // SetOwningPlayer can change later; removal has to search the list that received the entry.
    ViewportWorld = World;
    World->ViewportWidgets.Add({this, ZOrder});
}

void UUserWidget::RemoveFromParent()
{
    if (UWorld* World = ViewportWorld.Get())
    {
        auto& Entries = World->ViewportWidgets;
        // Entries are matched by widget, not by ZOrder, and a widget that is not in the list
        // simply erases nothing.
        std::erase_if(Entries, [this](const FViewportWidgetEntry& Entry) { return Entry.Widget.Get() == this; });
    }
    ViewportWorld = nullptr;
}

bool UUserWidget::IsInViewport() const
{
    const UWorld* World = ViewportWorld.Get();
    if (!World)
        return false;
    // A stored world alone does not count as being on the viewport; its list must still hold an
    // entry for this widget.
    for (const FViewportWidgetEntry& Entry : World->ViewportWidgets)
        if (Entry.Widget.Get() == this)
            return true;
    return false;
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
    return OwningPlayer.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* Player)
{
    OwningPlayer = Player;
}

UWorld* UUserWidget::GetWorld() const
{
    // The first world found wins: the player's, then the one the widget was added to, then
    // whatever the base class finds.
    if (const APlayerController* Player = OwningPlayer.Get())
        if (UWorld* World = Player->GetWorld())
            return World;
    if (UWorld* World = ViewportWorld.Get())
        return World;
    return UWidget::GetWorld();
}

UWidget* UUserWidget::GetRootWidget() const
{
    const UWidgetTree* Tree = WidgetTree.Get();
    return Tree ? Tree->RootWidget.Get() : nullptr;
}

UWidget* UUserWidget::GetWidgetFromName(FName Name) const
{
    const UWidgetTree* Tree = WidgetTree.Get();
    return Tree ? Tree->FindWidget(Name) : nullptr;
}

FVector2D UUserWidget::ComputeDesiredSize(const FWidgetLayoutContext& Context) const
{
    const UWidget* Root = GetRootWidget();
    // The collapsed test is made here because ComputeDesiredSize must not be called on a collapsed
    // widget; a missing root also asks for no space.
    return Root && Root->GetVisibility() != ESlateVisibility::Collapsed ? Root->ComputeDesiredSize(Context) : FVector2D::ZeroVector;
}

void UUserWidget::ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const
{
    // The root gets the whole rectangle. It may be null, which ArrangeChild ignores.
    Arranger.ArrangeChild(GetRootWidget(), Allotted);
}
