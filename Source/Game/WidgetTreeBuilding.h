// Building a widget class's tree at class initialisation: the tree object recorded in the class,
// and slots made under their own names and linked both ways, as the class data names them.
#pragma once

#include "Engine/UMG/PanelWidget.h"
#include "Engine/UMG/Widget.h"
#include "Engine/UMG/WidgetTree.h"

// The class's widget tree: made in the class and recorded as the first converted subobject.
inline UWidgetTree* CreateClassWidgetTree(UClass* Class)
{
    auto* Tree = NewObject<UWidgetTree>(nullptr, UWidgetTree::StaticClass(), "WidgetTree", RF_ArchetypeObject);
    Class->ClassOwnedObjects.push_back(Tree);
    Class->MiscConvertedSubobjects.Add(Tree);
    return Tree;
}

template <class TSlot>
TSlot* AttachToPanel(UWidgetTree* Tree, UPanelWidget* Panel, UWidget* Child, FName SlotName)
{
    auto* Slot = NewObject<TSlot>(Tree, TSlot::StaticClass(), SlotName);
    Slot->Parent = Panel;
    Slot->Content = Child;
    Child->Slot = Slot;
    Panel->Slots.Add(Slot);
    return Slot;
}
