// The layout pass: from a widget tree and a viewport size to the flat list of arranged widgets
// that painting, input and the state dump all read.
//
// Layout happens in DPI-scaled layout units: a 1920 x 1080 viewport is scale 1, and any other
// size scales by the default curve of its shorter side (480: 0.444, 720: 0.666, 1080: 1, 8640: 8,
// linear between, held beyond the ends), so the layout spans about 1080 units on the shorter axis
// and a window below 480 pixels keeps the scale of 480. Each arranged widget records its rectangle already converted to window pixels, whether
// it paints (it and all its parents are visible), whether it can take a press, and the colour
// tint it inherits. The list is in painting order: a parent before its children, siblings in
// their panel's order.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Object/ObjectPtr.h"
#include "Engine/UMG/PaintContext.h"
#include "Engine/UMG/SlateTypes.h"

class UWidget;

inline constexpr float ReferenceLayoutHeight = 1080.f;  // shorter viewport side, pixels, at which the scale is 1

// Pixels per layout unit for a viewport of ViewportPixels; 1 for an empty viewport, so nothing
// divides by zero while a window is minimised.
float GetDPIScale(const FVector2D& ViewportPixels);

struct FLayoutRect
{
    FVector2D Position;  // top-left corner, layout units
    FVector2D Size;      // layout units
    bool operator==(const FLayoutRect&) const = default;
};

struct FWidgetLayoutContext
{
    float Scale = 1.f;                      // pixels per layout unit
    const IPaintContext* Measure = nullptr; // text measurement; null: text keeps its last measured size
};

struct FArrangedWidget
{
    TObjectPtr<UWidget> Widget;
    FPaintRect Rect;                          // window pixels
    FLinearColor Tint = FLinearColor::White;  // inherited from the parents' content colours
    bool bPainted = false;                    // visible, and every parent visible
    bool bHitTestable = false;                // may take a press: Visible, and no parent blocks hit tests
    int32 Depth = 0;                          // 0 for the tree's top widget
};

// Places widgets and records them. A panel's ArrangeChildren calls ArrangeChild once per child.
class FWidgetArranger
{
public:
    FWidgetArranger(const FWidgetLayoutContext& InContext, TArray<FArrangedWidget>& InOut)
        : Context(InContext), Out(InOut) {}

    const FWidgetLayoutContext& GetContext() const { return Context; }

    // Records Child at Rect (layout units), then arranges its children inside it. A collapsed
    // child is recorded with an empty rectangle and nothing below it is laid out.
    void ArrangeChild(UWidget* Child, const FLayoutRect& Rect);

private:
    struct FParentState
    {
        bool bPainted = true;
        bool bChildrenHitTestable = true;
        FLinearColor Tint = FLinearColor::White;
        int32 Depth = 0;
    };
    FWidgetLayoutContext Context;
    TArray<FArrangedWidget>& Out;
    FParentState Parent;
};

struct FWidgetPaintArgs
{
    IPaintContext& Context;
    FPaintRect Rect;   // the widget's arranged rectangle, window pixels
    FLinearColor Tint; // multiply every colour the widget draws with this
    float Scale;       // pixels per layout unit, for sizes the widget holds in layout units
};

// Evaluates the bindings of Root and everything below it, then arranges the tree in Rect.
void ArrangeWidgetTree(UWidget* Root, const FLayoutRect& Rect, const FWidgetLayoutContext& Context,
    TArray<FArrangedWidget>& OutArranged);

// Where content goes inside a box with padding and alignment (button and border content).
FLayoutRect AlignContent(const FLayoutRect& Box, const FMargin& Padding, EHorizontalAlignment HAlign,
    EVerticalAlignment VAlign, const FVector2D& DesiredSize);

// Paints one arranged list in order; entries that do not paint are skipped.
void PaintArrangedWidgets(const TArray<FArrangedWidget>& Arranged, IPaintContext& Context, float Scale);
