// UUserWidget: a widget made from a class's widget tree; the game's screens derive from it.
//
// UWidgetBlueprintLibrary::Create constructs one and runs its class-data initialisation once
// (InitializeNativeClassData). A class that builds its tree at class initialisation overrides it
// to hand the tree and its property bindings to UWidgetBlueprintGeneratedClass::
// InitializeWidgetStatic; the default copies the class's tree with no bindings. AddToViewport
// puts the widget on its world's viewport list, from which the viewport lays it out over the
// whole window, paints it and gives it the cursor first. Its world is its owning player's, or the
// world it was added to: bound functions look the game mode up with the widget as context.
#pragma once

#include "Engine/UMG/WidgetLayout.h"
#include "Engine/UMG/WidgetTree.h"

class APlayerController;
class UWorld;

class UUserWidget : public UWidget
{
    DECLARE_CLASS(UUserWidget, UWidget)

public:
    UUserWidget();  // self hit-test invisible: it spans the viewport, only its content catches the cursor

    TObjectPtr<UWidgetTree> WidgetTree;  // this instance's own copy of the class's tree

    // Runs the class-data initialisation the first time; false when it has run already.
    bool Initialize();
    virtual void InitializeNativeClassData();

    // Adds the widget to its world's viewport at ZOrder (higher paints above). A widget already
    // on the viewport, or one without a world, stays as it is, with a script warning.
    void AddToViewport(int32 ZOrder = 0);
    void RemoveFromParent();
    bool IsInViewport() const;

    APlayerController* GetOwningPlayer() const;
    void SetOwningPlayer(APlayerController* Player);
    UWorld* GetWorld() const override;

    UWidget* GetRootWidget() const;
    UWidget* GetWidgetFromName(FName Name) const;

    // The arrangement of the last layout pass (painting, hit tests and the dump read it).
    const TArray<FArrangedWidget>& GetArrangedWidgets() const { return Arranged; }
    TArray<FArrangedWidget>& MutableArrangedWidgets() { return Arranged; }

    int32 GetChildWidgetCount() const override { return 1; }
    UWidget* GetChildWidgetAt(int32 Index) const override { return Index == 0 ? GetRootWidget() : nullptr; }
    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override;
    void ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const override;

private:
    TObjectPtr<APlayerController> OwningPlayer;
    TObjectPtr<UWorld> ViewportWorld;  // the world whose viewport list holds this widget
    bool bInitialized = false;
    TArray<FArrangedWidget> Arranged;
};
