#include "Engine/UMG/CanvasPanel.h"

#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UCanvasPanelSlot, "CanvasPanelSlot", "/Script/UMG", CLASS_None)
    UPROP(LayoutData, CPF_GroupPerInstance)
    UPROP(bAutoSize, CPF_GroupPerInstance)
    UPROP(ZOrder, CPF_GroupPerInstance)
END_CLASS()

BEGIN_ENGINE_CLASS(UCanvasPanel, "CanvasPanel", "/Script/UMG", CLASS_None)
END_CLASS()

void UCanvasPanelSlot::SetPosition(const FVector2D& Position)
{
    LayoutData.Offsets.Left = Position.X;
    LayoutData.Offsets.Top = Position.Y;
}

void UCanvasPanelSlot::SetSize(const FVector2D& Size)
{
    LayoutData.Offsets.Right = Size.X;
    LayoutData.Offsets.Bottom = Size.Y;
}

namespace
{
// One axis of the slot arithmetic. A point anchor places the aligned point of a widget of size
// PointSize at the anchor plus Offset; a stretched one keeps the widget between the two anchor
// lines, NearOffset in from the first and FarOffset in from the second (alignment plays no part).
void PlaceAxis(float ParentStart, float ParentSize, float AnchorMin, float AnchorMax, float NearOffset, float FarOffset,
    float PointSize, float Alignment, float& OutPosition, float& OutSize)
{
    const float MinLine = ParentStart + AnchorMin * ParentSize;
    if (AnchorMin != AnchorMax)
    {
        const float MaxLine = ParentStart + AnchorMax * ParentSize;
        OutPosition = MinLine + NearOffset;
        OutSize = MaxLine - FarOffset - OutPosition;
        return;
    }
    OutSize = PointSize;
    OutPosition = MinLine + NearOffset - Alignment * PointSize;
}
} // namespace

FLayoutRect UCanvasPanelSlot::ComputeChildRect(const FLayoutRect& ParentRect, const FVector2D& ChildDesiredSize) const
{
    const FMargin& Offsets = LayoutData.Offsets;
    const FAnchors& Anchors = LayoutData.Anchors;
    const FVector2D PointSize = bAutoSize ? ChildDesiredSize : FVector2D(Offsets.Right, Offsets.Bottom);
    FLayoutRect Result;
    PlaceAxis(ParentRect.Position.X, ParentRect.Size.X, Anchors.Minimum.X, Anchors.Maximum.X, Offsets.Left, Offsets.Right,
        PointSize.X, LayoutData.Alignment.X, Result.Position.X, Result.Size.X);
    PlaceAxis(ParentRect.Position.Y, ParentRect.Size.Y, Anchors.Minimum.Y, Anchors.Maximum.Y, Offsets.Top, Offsets.Bottom,
        PointSize.Y, LayoutData.Alignment.Y, Result.Position.Y, Result.Size.Y);
    return Result;
}

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
    return static_cast<UCanvasPanelSlot*>(AddChild(Content));
}

void UCanvasPanel::ArrangeChildren(FWidgetArranger& Arranger, const FLayoutRect& Allotted) const
{
    // The kept list is taken out while in use, so that no nested pass over this canvas could
    // clear it under the walk below.
    TArray<const UCanvasPanelSlot*> Ordered;
    Ordered.swap(PaintOrder);
    Ordered.Empty();
    for (const TObjectPtr<UPanelSlot>& ChildSlot : Slots)
        if (const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(ChildSlot.Get()); CanvasSlot && CanvasSlot->Content)
            Ordered.Add(CanvasSlot);
    // Stable: equal Z orders keep slot order, so the later slot paints above.
    StableInsertionSort(Ordered, [](const UCanvasPanelSlot* A, const UCanvasPanelSlot* B) { return A->ZOrder < B->ZOrder; });
    for (const UCanvasPanelSlot* CanvasSlot : Ordered)
    {
        UWidget* Child = CanvasSlot->Content.Get();
        const bool bCollapsed = Child->GetVisibility() == ESlateVisibility::Collapsed;
        const FVector2D Desired = CanvasSlot->bAutoSize && !bCollapsed ? Child->ComputeDesiredSize(Arranger.GetContext())
                                                                       : FVector2D::ZeroVector;
        Arranger.ArrangeChild(Child, CanvasSlot->ComputeChildRect(Allotted, Desired));
    }
    PaintOrder.swap(Ordered);
}

UCanvasPanel::UCanvasPanel()
{
    Visibility = ESlateVisibility::SelfHitTestInvisible;
}
