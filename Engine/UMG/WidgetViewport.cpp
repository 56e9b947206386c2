/*
 * Turns a world's list of viewport widgets into sorted layers, then lays them out, paints them,
 * routes the mouse to them and describes them. Layout stores an arrangement on each user widget,
 * and the other steps read that stored result instead of computing their own. Painting runs the
 * layout first, so mouse handling and descriptions reflect the last painted or arranged frame. No
 * press state is kept here: a release finds its widget by asking the arranged widgets which one
 * holds the capture.
 */
#include "Engine/UMG/WidgetViewport.h"

#include "Engine/UMG/PanelWidget.h"
#include "Engine/UMG/UserWidget.h"
#include "Engine/World/World.h"

TArray<FViewportLayer> GetViewportLayers(const TArray<FViewportWidgetEntry>& Entries)
{
    TArray<FViewportLayer> Layers;
    for (const FViewportWidgetEntry& Entry : Entries)
        if (auto* Widget = Cast<UUserWidget>(Entry.Widget.Get()); IsValid(Widget))
            Layers.Add({Widget, Entry.ZOrder});
    // The sort must be stable so that equal orders keep the order they were added in: orders 5, 0,
    // 5 become 0, first 5, second 5.
    StableInsertionSort(Layers, [](const FViewportLayer& A, const FViewportLayer& B) { return A.ZOrder < B.ZOrder; });
    return Layers;
}

void ArrangeViewport(const TArray<FViewportLayer>& Layers, const FVector2D& ViewportPixels, const IPaintContext* Measure)
{
    const float Scale = GetDPIScale(ViewportPixels);
    // Layout works in unscaled units and the scale travels in the context. At a scale of 0.5, a
    // window of 1000 by 500 pixels is laid out as 2000 by 1000 units.
    const FLayoutRect Viewport{FVector2D::ZeroVector, ViewportPixels / Scale};
    const FWidgetLayoutContext Context{Scale, Measure};
    for (const FViewportLayer& Layer : Layers)
        if (Layer.Widget)
            ArrangeWidgetTree(Layer.Widget, Viewport, Context, Layer.Widget->MutableArrangedWidgets());
}

void PaintViewport(const TArray<FViewportLayer>& Layers, const FVector2D& ViewportPixels, IPaintContext& Context)
{
    // All layers are arranged before the first is painted, and the paint context doubles as the
    // measurer, so sizes come from the same source that draws.
    ArrangeViewport(Layers, ViewportPixels, &Context);
    const float Scale = GetDPIScale(ViewportPixels);
    for (const FViewportLayer& Layer : Layers)
        if (Layer.Widget)
            PaintArrangedWidgets(Layer.Widget->GetArrangedWidgets(), Context, Scale);
}

namespace
{
// The widget that takes a press at Cursor: the topmost hit-testable widget under it, or the
// nearest of its parents that takes input. A widget that takes none (a band, a text) still
// covers what is below it, as it covers it on screen.
TObjectPtr<UWidget> FindPressTarget(const TArray<FViewportLayer>& Layers, const FVector2D& Cursor)
{
    // Layers and entries are in painting order, so both are walked backwards to meet the topmost
    // first.
    for (auto Layer = Layers.rbegin(); Layer != Layers.rend(); ++Layer)
    {
        if (!Layer->Widget)
            continue;
        const TArray<FArrangedWidget>& Arranged = Layer->Widget->GetArrangedWidgets();
        for (auto Entry = Arranged.rbegin(); Entry != Arranged.rend(); ++Entry)
        {
            if (!Entry->bHitTestable || !Entry->Rect.Contains(Cursor))
                continue;
            // The climb starts at the hit widget itself. A text inside a button takes no input, so
            // the press goes on to the button.
            for (UWidget* Widget = Entry->Widget.Get(); Widget; Widget = Widget->GetParent())
                if (Widget->TakesMouseInput())
                    return Widget;
            // The first hit ends the search even without a taker, so nothing in this layer or a
            // lower one is tried. An entry whose widget is gone blocks in the same way.
            return nullptr;
        }
    }
    return nullptr;
}

// Visits the widgets of the last arrangement in painting order, skipping those that are gone.
template <class FVisit>
void ForEachArrangedWidget(const TArray<FViewportLayer>& Layers, FVisit&& Visit)
{
    for (const FViewportLayer& Layer : Layers)
        if (Layer.Widget)
            for (const FArrangedWidget& Entry : Layer.Widget->GetArrangedWidgets())
                if (UWidget* Widget = Entry.Widget.Get())
                    Visit(Widget);
}
} // namespace

bool HandleViewportMouse(const TArray<FViewportLayer>& Layers, EWidgetMouseEvent Event, const FVector2D& CursorPixels)
{
    switch (Event)
    {
    case EWidgetMouseEvent::Move:
    {
        const TObjectPtr<UWidget> Target = FindPressTarget(Layers, CursorPixels);
        // Every arranged widget is told, not just the target, so the one the cursor left is
        // cleared without this code remembering it. A null target clears them all.
        ForEachArrangedWidget(Layers, [&](UWidget* Widget) { Widget->OnHoverChanged(Widget == Target.Get()); });
        // A move is never consumed, so the game still sees the cursor over a widget.
        return false;
    }
    case EWidgetMouseEvent::ButtonDown:
    {
        UWidget* Target = FindPressTarget(Layers, CursorPixels).Get();
        if (!Target)
            return false;
        Target->OnMousePressed();
        return true;
    }
    case EWidgetMouseEvent::ButtonUp:
    {
        // Only arranged widgets are asked. If the capturing widget has left the viewport, no
        // capture is found and the release is not consumed.
        TObjectPtr<UWidget> Captured;
        ForEachArrangedWidget(Layers, [&](UWidget* Widget) {
            if (!Captured && Widget->HasMouseCapture())
                Captured = Widget;
        });
        UWidget* Widget = Captured.Get();
        if (!Widget)
            return false;
        // Inside means the release would have pressed the same widget: a button hidden or covered
        // since the press cancels like a release outside.
        const bool bInside = FindPressTarget(Layers, CursorPixels).Get() == Widget;
        // The click handler may change the viewport; nothing from the walk is used after it.
        Widget->OnMouseReleased(bInside);
        return true;
    }
    }
    return false;
}

// Unpainted entries are listed too. Rectangle, depth and painted flag come from the stored
// arrangement, while visibility is read from the widget now, so the two can differ after a change
// since the last layout.
TArray<FWidgetDescription> DescribeViewport(const TArray<FViewportLayer>& Layers)
{
    TArray<FWidgetDescription> Result;
    for (const FViewportLayer& Layer : Layers)
    {
        if (!Layer.Widget)
            continue;
        for (const FArrangedWidget& Entry : Layer.Widget->GetArrangedWidgets())
        {
            const UWidget* Widget = Entry.Widget.Get();
            if (!Widget)
                continue;
            FWidgetDescription Description;
            Description.Name = Widget->GetName();
            Description.Class = Widget->GetClass()->GetName();
            Description.Owner = Layer.Widget->GetName();
            Description.Visibility = Widget->GetVisibility();
            Description.bPainted = Entry.bPainted;
            Description.Rect = Entry.Rect;
            Description.Depth = Entry.Depth;
            Description.ZOrder = Layer.ZOrder;
            Result.Add(Description);
        }
    }
    return Result;
}

// The world versions build the layers anew on each call, so a widget added to or removed from the
// list counts at once. Its arrangement, however, changes only with the next layout.
void PaintViewport(UWorld* World, IPaintContext& Context)
{
    if (World)
        PaintViewport(GetViewportLayers(World->ViewportWidgets), World->ViewportState.ViewportSize, Context);
}

bool HandleViewportMouse(UWorld* World, EWidgetMouseEvent Event, const FVector2D& CursorPixels)
{
    // Without a world the event is not consumed.
    return World && HandleViewportMouse(GetViewportLayers(World->ViewportWidgets), Event, CursorPixels);
}

TArray<FWidgetDescription> DescribeViewport(UWorld* World)
{
    return World ? DescribeViewport(GetViewportLayers(World->ViewportWidgets)) : TArray<FWidgetDescription>{};
}
