/*
 * Links widgets to panels through slot objects. AddChild makes its checks before constructing
 * anything, so a refused call leaves panel and widget unchanged.
 */
#include "Engine/UMG/PanelWidget.h"

#include "Engine/Object/Reflection.h"

// Not abstract, unlike the two widget classes below: AddChild constructs this class for panels
// that keep the default GetSlotClass.
BEGIN_ENGINE_CLASS(UPanelSlot, "PanelSlot", "/Script/UMG", CLASS_None)
    UPROP(Parent, CPF_ExportObject | CPF_InstancedReference)
    UPROP(Content, CPF_ExportObject | CPF_InstancedReference)
END_CLASS()

BEGIN_ENGINE_CLASS(UPanelWidget, "PanelWidget", "/Script/UMG", CLASS_Abstract)
    UPROP(Slots, CPF_ExportObject | CPF_InstancedReference)
END_CLASS()

BEGIN_ENGINE_CLASS(UContentWidget, "ContentWidget", "/Script/UMG", CLASS_Abstract)
END_CLASS()

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    if (!Content)
        return nullptr;
    if (!CanHaveMultipleChildren() && !Slots.IsEmpty())
    {
        ScriptMessages().Error(FormatString("%s holds one child; %s was not added.", GetName().c_str(), Content->GetName().c_str()));
        return nullptr;
    }
    if (Content->Slot)
    {
        ScriptMessages().Error(FormatString("%s already has a parent; remove it from there before adding it to %s.",
            Content->GetName().c_str(), GetName().c_str()));
        return nullptr;
    }
    // The virtual GetSlotClass picks the concrete type, which is what lets AddChildToCanvas cast
    // the result down.
    UPanelSlot* NewSlot = static_cast<UPanelSlot*>(StaticConstructObject(GetSlotClass(), GetOuter(), NAME_None, RF_NoFlags));
    NewSlot->Parent = this;
    NewSlot->Content = Content;
    Content->Slot = NewSlot;
    Slots.Add(NewSlot);
    return NewSlot;
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
    if (!Slots.IsValidIndex(Index))
        return nullptr;
    // A valid index can still give null, from an empty slot entry or a slot without content.
    const UPanelSlot* ChildSlot = Slots[Index].Get();
    return ChildSlot ? ChildSlot->Content.Get() : nullptr;
}
