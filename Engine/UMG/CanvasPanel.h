// UCanvasPanel: places each child by anchors, offsets and alignment relative to its own
// rectangle (for a user widget's root, the whole viewport).
//
// Point anchors (minimum equal to maximum on an axis) pin a point of the child, chosen by its
// alignment, at the anchor plus the left/top offset, with right/bottom as the size (or the
// child's desired size when the slot auto-sizes). Stretched anchors make the offsets margins from
// the two anchor lines. Children paint by ascending Z order, equal orders in slot order.
#pragma once

#include "Engine/UMG/PanelWidget.h"

class UCanvasPanelSlot : public UPanelSlot
{
    DECLARE_CLASS(UCanvasPanelSlot, UPanelSlot)

public:
    FAnchorData LayoutData;  // anchors, offsets (layout units) and alignment
    bool bAutoSize = false;  // size from the child's desired size instead of the right/bottom offsets
    int32 ZOrder = 0;        // higher paints later, above

    void SetAnchors(const FAnchors& InAnchors) { LayoutData.Anchors = InAnchors; }
    void SetOffsets(const FMargin& InOffsets) { LayoutData.Offsets = InOffsets; }
    void SetAlignment(const FVector2D& InAlignment) { LayoutData.Alignment = InAlignment; }
    void SetPosition(const FVector2D& Position);
    void SetSize(const FVector2D& Size);

    // The child's rectangle inside a parent of ParentRect, in layout units.
    FLayoutRect ComputeChildRect(const FLayoutRect& ParentRect, const FVector2D& ChildDesiredSize) const;
};

class UCanvasPanel : public UPanelWidget
{
    DECLARE_CLASS(UCanvasPanel, UPanelWidget)

public:
    UCanvasPanel();  // not hit-testable itself: a full-screen canvas must not block what is behind it
    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

    UClass* GetSlotClass() const override { return UCanvasPanelSlot::StaticClass(); }
    // A canvas asks for no size of its own: it is always given one.
    FVector2D ComputeDesiredSize(const FWidgetLayoutContext& Context) const override { return FVector2D::ZeroVector; }
    void ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const override;

private:
    mutable TArray<const UCanvasPanelSlot*> PaintOrder;  // rebuilt every layout pass, kept for its capacity
};
