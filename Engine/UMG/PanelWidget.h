// UPanelWidget, UPanelSlot and UContentWidget: widgets that hold other widgets.
//
// A panel owns one slot per child; the slot holds the child and the layout values its parent
// reads (a canvas slot's anchors, a button slot's padding). Widget, slot and panel are linked both
// ways: the slot's Parent and Content, the widget's Slot, the panel's Slots. Trees built by class
// initialisation set these links directly; AddChild does the same in one call. A content widget
// (button, border) is a panel of at most one child.
#pragma once

#include "Engine/UMG/Widget.h"

class UPanelSlot : public UObject
{
    DECLARE_CLASS(UPanelSlot, UObject)

public:
    TObjectPtr<UPanelWidget> Parent;  // the panel this slot belongs to
    TObjectPtr<UWidget> Content;      // the child widget placed by this slot
};

class UPanelWidget : public UWidget
{
    DECLARE_CLASS(UPanelWidget, UWidget)

public:
    TArray<TObjectPtr<UPanelSlot>> Slots;  // in order added: the children's order

    // Makes a slot of this panel's slot class in the widget's outer, links it both ways and
    // appends it; null (with a script error) when the panel can take no more children or the
    // widget already has a parent.
    UPanelSlot* AddChild(UWidget* Content);
    int32 GetChildrenCount() const { return Slots.Num(); }
    UWidget* GetChildAt(int32 Index) const;

    virtual UClass* GetSlotClass() const { return UPanelSlot::StaticClass(); }
    virtual bool CanHaveMultipleChildren() const { return true; }

    int32 GetChildWidgetCount() const override { return GetChildrenCount(); }
    UWidget* GetChildWidgetAt(int32 Index) const override { return GetChildAt(Index); }
};

class UContentWidget : public UPanelWidget
{
    DECLARE_CLASS(UContentWidget, UPanelWidget)

public:
    UWidget* GetContent() const { return GetChildAt(0); }
    UPanelSlot* GetContentSlot() const { return Slots.IsEmpty() ? nullptr : Slots[0].Get(); }
    bool CanHaveMultipleChildren() const override { return false; }
};
