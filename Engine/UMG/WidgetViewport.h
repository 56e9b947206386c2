// The viewport's side of the widgets: the three entry points the engine loop and the
// presentation layer call each frame.
//
// PaintViewport lays out every widget on the viewport list (evaluating their bindings), keeps the
// arrangement on each user widget, and paints them by ascending Z order through IPaintContext.
// HandleViewportMouse runs before the game sees the cursor: it hit-tests the arrangement of the
// last layout pass, topmost first. A press on a button that can take it captures that button and
// is consumed; the release then goes to the captured button (and is consumed too), firing its
// click when it is inside. Anything else is not consumed and falls through to the game.
// DescribeViewport lists every arranged widget for the state dump.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/UMG/PaintContext.h"
#include "Engine/UMG/SlateTypes.h"

class UUserWidget;
class UWorld;
struct FViewportWidgetEntry;

struct FViewportLayer
{
    UUserWidget* Widget = nullptr;
    int32 ZOrder = 0;
};

enum class EWidgetMouseEvent : uint8
{
    Move,
    ButtonDown,  // left button
    ButtonUp,
};

struct FWidgetDescription
{
    FString Name;                 // the widget's name ("Button_1")
    FString Class;                // its class name ("Button")
    FString Owner;                // the user widget it belongs to ("Title_C_0")
    ESlateVisibility Visibility = ESlateVisibility::Visible;  // its own, after bindings
    bool bPainted = false;        // it and all its parents are visible
    FPaintRect Rect;              // window pixels
    int32 Depth = 0;              // 0: the user widget itself
    int32 ZOrder = 0;             // the user widget's viewport Z order
};

// The world's viewport list as layers, painting order (ascending Z order, equal orders as added);
// entries whose widget is gone or not a user widget are left out.
TArray<FViewportLayer> GetViewportLayers(const TArray<FViewportWidgetEntry>& Entries);

void ArrangeViewport(const TArray<FViewportLayer>& Layers, const FVector2D& ViewportPixels, const IPaintContext* Measure);
void PaintViewport(const TArray<FViewportLayer>& Layers, const FVector2D& ViewportPixels, IPaintContext& Context);
bool HandleViewportMouse(const TArray<FViewportLayer>& Layers, EWidgetMouseEvent Event, const FVector2D& CursorPixels);
TArray<FWidgetDescription> DescribeViewport(const TArray<FViewportLayer>& Layers);

// The same for a world: its viewport list and its viewport size.
void PaintViewport(UWorld* World, IPaintContext& Context);
bool HandleViewportMouse(UWorld* World, EWidgetMouseEvent Event, const FVector2D& CursorPixels);
TArray<FWidgetDescription> DescribeViewport(UWorld* World);
