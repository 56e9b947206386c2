/*
 * Builds and copies widget hierarchies. Lookup and listing share one depth-first walk from the
 * root, so both see only widgets linked below it, not others merely created in the tree. Copying
 * makes a new tree first, then a copier follows panels, slots and contents down from the root,
 * creating each object and relinking it to its copied neighbours. A map from originals to copies
 * lives for that single run and ties the steps together.
 */
#include "Engine/UMG/WidgetTree.h"

#include "Engine/Object/Reflection.h"
#include "Engine/UMG/PanelWidget.h"

#include <unordered_map>

BEGIN_ENGINE_CLASS(UWidgetTree, "WidgetTree", "/Script/UMG", CLASS_None)
    UPROP(RootWidget, CPF_ExportObject | CPF_InstancedReference)
END_CLASS()

namespace
{
void CollectWidgets(UWidget* Widget, TArray<UWidget*>& Out)
{
    // A widget reached twice (a malformed tree) is listed once, so a walk always ends.
    if (!Widget || Out.Contains(Widget))
        return;
    // Added before its children are visited: this gives the parents-first order and lets the check
    // above stop a cycle.
    Out.Add(Widget);
    for (int32 Index = 0; Index < Widget->GetChildWidgetCount(); ++Index)
        CollectWidgets(Widget->GetChildWidgetAt(Index), Out);
}

// Copies one tree. The map finds the new outer of each object and also reveals a widget met for
// the second time.
class FTreeCopier
{
public:
    explicit FTreeCopier(const UWidgetTree* Source, UWidgetTree* InCopy) : Copy(InCopy) { Copies[Source] = InCopy; }

    UWidget* CopyWidget(const UWidget* Source)
    {
        if (!Source || Copies.count(Source))
        {
            if (Source)
                ScriptMessages().Error(FormatString("%s appears twice in its widget tree; the copy keeps the first place.",
                    Source->GetName().c_str()));
            return nullptr;
        }
        // Recorded in the map before the descent, so a child that links back to this panel is
        // reported instead of copied forever.
        auto* NewWidget = static_cast<UWidget*>(CopyObject(Source));
        const auto* SourcePanel = Cast<UPanelWidget>(Source);
        auto* NewPanel = Cast<UPanelWidget>(NewWidget);
        if (!SourcePanel || !NewPanel)
            return NewWidget;
        for (const TObjectPtr<UPanelSlot>& SourceSlot : SourcePanel->Slots)
        {
            // Null slots are dropped, so with slots A, null, B the copy has B at index 1.
            if (!SourceSlot)
                continue;
            auto* NewSlot = static_cast<UPanelSlot*>(CopyObject(SourceSlot.Get()));
            NewSlot->Parent = NewPanel;
            NewPanel->Slots.Add(NewSlot);
            if (UWidget* Child = CopyWidget(SourceSlot->Content.Get()))
            {
                // The link is kept on both sides, slot to content and widget to slot, so both must
                // be set.
                NewSlot->Content = Child;
                Child->Slot = NewSlot;
            }
        }
        return NewWidget;
    }

private:
    // Same class and name, in the copy of the source's outer (the tree or a panel of it).
    UObject* CopyObject(const UObject* Source)
    {
        // An outer that has not been copied falls back to the new tree, so the new object never
        // lands in the source tree.
        const auto Outer = Copies.find(Source->GetOuter());
        UObject* NewOuter = Outer != Copies.end() ? Outer->second : Copy;
        UObject* NewObject = StaticConstructObject(Source->GetClass(), NewOuter, Source->GetFName(), RF_NoFlags);
        CopyReflectedProperties(Source, NewObject);
        Copies[Source] = NewObject;
        return NewObject;
    }

    UWidgetTree* Copy;
    std::unordered_map<const UObject*, UObject*> Copies;
};
} // namespace

UWidget* UWidgetTree::FindWidget(FName Name) const
{
    TArray<UWidget*> All;
    GetAllWidgets(All);
    // With duplicate names, the first in walk order wins.
    for (UWidget* Widget : All)
        if (Widget->GetFName() == Name)
            return Widget;
    return nullptr;
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& OutWidgets) const
{
    // The array is not cleared first. A widget already in it is skipped together with its
    // children, so pass an empty array for a full list.
    CollectWidgets(RootWidget.Get(), OutWidgets);
}

UWidgetTree* UWidgetTree::Duplicate(UObject* NewOuter, FName NewName) const
{
    auto* Copy = NewObject<UWidgetTree>(NewOuter, GetClass(), NewName);
    FTreeCopier Copier(this, Copy);
    Copy->RootWidget = Copier.CopyWidget(RootWidget.Get());
    return Copy;
}
