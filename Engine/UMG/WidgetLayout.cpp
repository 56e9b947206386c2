/*
 * Turns a widget tree into a flat list of pixel rectangles and paints from that list.
 * ArrangeWidgetTree evaluates bindings, then ArrangeChild records a widget and calls its
 * ArrangeChildren, which calls back into ArrangeChild for the next level. What children inherit
 * travels in the arranger's Parent state, which is changed for the descent and restored
 * afterwards.
 */
#include "Engine/UMG/WidgetLayout.h"

#include "Engine/UMG/Widget.h"

#include <iterator>

float GetDPIScale(const FVector2D& ViewportPixels)
{
    // The default scale curve by the shorter side: linear between its keys, held beyond its ends,
    // so a small window keeps its widgets readable instead of shrinking them on.
    struct FKey
    {
        float Pixels, Scale;
    };
    // The keys must stay in ascending order of Pixels, since the search below stops at the first
    // key not smaller than the side.
    static constexpr FKey Curve[] = {{480.f, 0.444f}, {720.f, 0.666f}, {ReferenceLayoutHeight, 1.f}, {8640.f, 8.f}};
    const float Shorter = FMath::Min(ViewportPixels.X, ViewportPixels.Y);
    // Written as a negation so that a NaN side also gets scale 1.
    if (!(Shorter > 0.f))
        return 1.f;
    if (Shorter <= Curve[0].Pixels)
        return Curve[0].Scale;
    for (size_t I = 1; I < std::size(Curve); ++I)
        if (Shorter <= Curve[I].Pixels)
        {
            const FKey& A = Curve[I - 1];
            const FKey& B = Curve[I];
            // A shorter side of 600 lies between 480 and 720: 0.444 + 0.222 * 120 / 240 = 0.555.
            return A.Scale + (B.Scale - A.Scale) * (Shorter - A.Pixels) / (B.Pixels - A.Pixels);
        }
    return Curve[std::size(Curve) - 1].Scale;
}

void FWidgetArranger::ArrangeChild(UWidget* Child, const FLayoutRect& Rect)
{
    if (!Child)
        return;
    const ESlateVisibility Visibility = Child->GetVisibility();
    const bool bCollapsed = Visibility == ESlateVisibility::Collapsed;

    FArrangedWidget Entry;
    Entry.Widget = Child;
    const float Scale = Context.Scale;
    Entry.Rect = {Rect.Position * Scale, bCollapsed ? FVector2D::ZeroVector : Rect.Size * Scale};
    Entry.Tint = Parent.Tint;
    Entry.bPainted = Parent.bPainted && Child->IsVisible();
    // Only Visible itself can take a press. A SelfHitTestInvisible widget fails here yet leaves
    // its children testable, because only HitTestInvisible clears the inherited flag below.
    Entry.bHitTestable = Entry.bPainted && Parent.bChildrenHitTestable && Visibility == ESlateVisibility::Visible;
    Entry.Depth = Parent.Depth;
    Out.Add(Entry);
    if (bCollapsed)
        return;

    // Nested calls read and change the same Parent, so it is put back after the descent; otherwise
    // the next sibling would inherit this child's tint, flags and depth.
    const FParentState Saved = Parent;
    Parent.bPainted = Entry.bPainted;
    Parent.bChildrenHitTestable = Saved.bChildrenHitTestable && Visibility != ESlateVisibility::HitTestInvisible;
    // The content tint is applied after the entry was recorded, so it colours what is below the
    // child and not the child's own entry.
    Parent.Tint = ModulateColor(Saved.Tint, Child->GetContentTint());
    Parent.Depth = Saved.Depth + 1;
    Child->ArrangeChildren(*this, Rect);
    Parent = Saved;
}

namespace
{
void EvaluateBindingsBelow(UWidget* Widget)
{
    // Evaluated before the visibility test, because a binding may set Visibility and so collapse
    // or reveal this widget in the same pass.
    Widget->EvaluatePropertyBindings();
    // Nothing below a collapsed widget is laid out or drawn, so its bindings are not needed.
    if (Widget->GetVisibility() == ESlateVisibility::Collapsed)
        return;
    for (int32 Index = 0; Index < Widget->GetChildWidgetCount(); ++Index)
        if (UWidget* Child = Widget->GetChildWidgetAt(Index))
            EvaluateBindingsBelow(Child);
}
} // namespace

void ArrangeWidgetTree(UWidget* Root, const FLayoutRect& Rect, const FWidgetLayoutContext& Context,
    TArray<FArrangedWidget>& OutArranged)
{
    // Emptied before the null test, so a missing root leaves no entries from an earlier pass.
    OutArranged.Empty();
    if (!Root)
        return;
    // Bindings first: a parent sizes its children from values the bindings set (text, visibility).
    EvaluateBindingsBelow(Root);
    FWidgetArranger Arranger(Context, OutArranged);
    Arranger.ArrangeChild(Root, Rect);
}

FLayoutRect AlignContent(const FLayoutRect& Box, const FMargin& Padding, EHorizontalAlignment HAlign,
    EVerticalAlignment VAlign, const FVector2D& DesiredSize)
{
    // Padding larger than the box gives a zero size instead of a negative one.
    const FVector2D Inner{FMath::Max(0.f, Box.Size.X - Padding.Left - Padding.Right),
        FMath::Max(0.f, Box.Size.Y - Padding.Top - Padding.Bottom)};
    FLayoutRect Result{Box.Position + FVector2D(Padding.Left, Padding.Top), Inner};
    if (HAlign != HAlign_Fill)
    {
        // In a box 200 wide with padding 10 on both sides, Inner.X is 180; content wanting 100
        // leaves a slack of 80, so centring starts it 10 + 40 = 50 from the box's left edge.
        // Content wanting more than 180 is cut to 180 and has no slack.
        Result.Size.X = FMath::Min(DesiredSize.X, Inner.X);
        const float Slack = Inner.X - Result.Size.X;
        Result.Position.X += HAlign == HAlign_Center ? Slack * 0.5f : (HAlign == HAlign_Right ? Slack : 0.f);
    }
    if (VAlign != VAlign_Fill)
    {
        Result.Size.Y = FMath::Min(DesiredSize.Y, Inner.Y);
        const float Slack = Inner.Y - Result.Size.Y;
        Result.Position.Y += VAlign == VAlign_Center ? Slack * 0.5f : (VAlign == VAlign_Bottom ? Slack : 0.f);
    }
    return Result;
}

void PaintArrangedWidgets(const TArray<FArrangedWidget>& Arranged, IPaintContext& Context, float Scale)
{
    for (const FArrangedWidget& Entry : Arranged)
    {
        if (!Entry.bPainted)
            continue;
        // The list can outlast a widget, so an entry whose reference resolves to null is passed
        // over.
        if (const UWidget* Widget = Entry.Widget.Get())
            Widget->Paint(FWidgetPaintArgs{Context, Entry.Rect, Entry.Tint, Scale});
    }
}
