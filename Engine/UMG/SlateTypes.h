// The small value types the widget layer lays out with: visibility, margins, anchors, alignment,
// text justification and colours that may follow the foreground.
//
// They are reflected (structs and enums) because widget properties hold them and bound functions
// return them by value (a visibility binding returns ESlateVisibility), and the state dump and the
// property copy that duplicates a widget tree read them through reflection.
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/Object/Reflection.h"

// Hidden keeps its place in the layout but paints nothing and takes no clicks; Collapsed takes no
// space either. The two hit-test variants paint but let clicks through (Self: only this widget).
enum class ESlateVisibility : uint8
{
    Visible,
    Collapsed,
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};

enum EHorizontalAlignment : uint8
{
    HAlign_Fill,
    HAlign_Left,
    HAlign_Center,
    HAlign_Right,
};

enum EVerticalAlignment : uint8
{
    VAlign_Fill,
    VAlign_Top,
    VAlign_Center,
    VAlign_Bottom,
};

enum class ETextJustify : uint8
{
    Left,
    Center,
    Right,
};

enum class ESlateColorStylingMode : uint8
{
    UseColor_Specified,         // SpecifiedColor as it is
    UseColor_Foreground,        // the inherited foreground (white here)
    UseColor_Specified_Link,
    UseColor_Foreground_Subdued,
};

// Left, top, right, bottom in layout units. In a canvas slot with point anchors, right and
// bottom are the widget's size instead.
struct FMargin
{
    float Left = 0.f;    // layout units
    float Top = 0.f;     // layout units
    float Right = 0.f;   // layout units
    float Bottom = 0.f;  // layout units

    constexpr FMargin() = default;
    constexpr explicit FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
    constexpr FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
    constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
    bool operator==(const FMargin&) const = default;

    constexpr FVector2D GetDesiredSize() const { return {Left + Right, Top + Bottom}; }
};

// Fractions of the parent rectangle (0 = left/top edge, 1 = right/bottom edge). Minimum equal to
// Maximum on an axis is a point anchor; otherwise the widget stretches between the two lines.
struct FAnchors
{
    FVector2D Minimum{0.f, 0.f};  // fraction of the parent size
    FVector2D Maximum{0.f, 0.f};  // fraction of the parent size

    constexpr FAnchors() = default;
    constexpr FAnchors(float X, float Y) : Minimum(X, Y), Maximum(X, Y) {}
    constexpr FAnchors(float MinX, float MinY, float MaxX, float MaxY) : Minimum(MinX, MinY), Maximum(MaxX, MaxY) {}
    bool operator==(const FAnchors&) const = default;

    bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
    bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }
};

// A canvas slot's placement.
struct FAnchorData
{
    FMargin Offsets{0.f, 0.f, 100.f, 30.f};  // layout units; see FMargin for point anchors
    FAnchors Anchors;                        // default: the parent's top-left corner
    FVector2D Alignment{0.f, 0.f};           // the widget's pivot as a fraction of its own size
    bool operator==(const FAnchorData&) const = default;
};

struct FSlateColor
{
    FLinearColor SpecifiedColor = FLinearColor::White;
    ESlateColorStylingMode ColorUseRule = ESlateColorStylingMode::UseColor_Specified;

    FSlateColor() = default;
    FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}
    bool operator==(const FSlateColor&) const = default;

    // The colour to draw with; a foreground rule takes the inherited foreground.
    FLinearColor GetColor(const FLinearColor& InheritedForeground = FLinearColor::White) const
    {
        return ColorUseRule == ESlateColorStylingMode::UseColor_Specified
                || ColorUseRule == ESlateColorStylingMode::UseColor_Specified_Link
            ? SpecifiedColor
            : InheritedForeground;
    }
};

// Channel-wise product: a tint applied over an inherited tint.
inline FLinearColor ModulateColor(const FLinearColor& A, const FLinearColor& B)
{
    return {A.R * B.R, A.G * B.G, A.B * B.B, A.A * B.A};
}

DECLARE_ENUM(ESlateVisibility)
DECLARE_ENUM(EHorizontalAlignment)
DECLARE_ENUM(EVerticalAlignment)
DECLARE_ENUM(ETextJustify)
DECLARE_ENUM(ESlateColorStylingMode)
DECLARE_STRUCT(FMargin)
DECLARE_STRUCT(FAnchors)
DECLARE_STRUCT(FAnchorData)
DECLARE_STRUCT(FSlateColor)

// "Visible", "Hidden" ...: the reflected entry name, for the state dump and messages.
const char* LexToString(ESlateVisibility Visibility);
