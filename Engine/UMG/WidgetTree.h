// UWidgetTree: owns a set of widgets and names the one at the top (RootWidget).
//
// A user widget class builds one tree at class initialisation; every instance of the class gets
// its own copy (Duplicate), so changing an instance's widget never reaches the class's tree or
// another instance. Widgets are created in the tree (or in a panel of it) by name, and the slots
// link them into a hierarchy below the root.
#pragma once

#include "Engine/UMG/Widget.h"

class UWidgetTree : public UObject
{
    DECLARE_CLASS(UWidgetTree, UObject)

public:
    TObjectPtr<UWidget> RootWidget;

    template <class T>
    T* ConstructWidget(UClass* WidgetClass = T::StaticClass(), FName WidgetName = NAME_None)
    {
        return NewObject<T>(this, WidgetClass, WidgetName);
    }

    // The widget named Name below the root (the root included); null when there is none.
    UWidget* FindWidget(FName Name) const;
    // The root and every widget below it: parents before children, siblings in slot order.
    void GetAllWidgets(TArray<UWidget*>& OutWidgets) const;

    // A new tree in NewOuter holding a copy of every widget and slot reachable from the root,
    // with the same names and reflected values and the links between them rebuilt. Property
    // bindings and delegates are not copied: they belong to an instance.
    UWidgetTree* Duplicate(UObject* NewOuter, FName NewName = FName("WidgetTree")) const;
};
