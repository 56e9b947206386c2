// FSlateBrush: how a widget fills a rectangle (a texture or the plain white brush, tinted), and
// FButtonStyle, the four brushes a button chooses between by its state.
//
// A brush only describes; the widgets paint it through IPaintContext. A brush drawn as
// NoDrawType paints nothing, which is how a button shows only its content.
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/UMG/SlateTypes.h"

enum class ESlateBrushDrawType : uint8
{
    NoDrawType,
    Box,
    Border,
    Image,
    RoundedBox,
};

enum class ESlateBrushTileType : uint8
{
    NoTile,
    Horizontal,
    Vertical,
    Both,
};

enum class ESlateBrushMirrorType : uint8
{
    NoMirror,
    Horizontal,
    Vertical,
    Both,
};

// A rectangle in texture space; an invalid one means "the whole texture".
struct FBox2D
{
    FVector2D Min{0.f, 0.f};
    FVector2D Max{0.f, 0.f};
    bool bIsValid = false;

    FBox2D() = default;
    FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
    bool operator==(const FBox2D&) const = default;
};

struct FSlateBrush
{
    FVector2D ImageSize{32.f, 32.f};                          // layout units; the desired size of an image
    FMargin Margin;                                           // box/border drawing margins, fractions
    FSlateColor TintColor;                                    // default white, specified
    TObjectPtr<UObject> ResourceObject;                       // a UTexture2D, or null: the plain white brush
    FName ResourceName;
    FBox2D UVRegion;                                          // invalid: the whole texture
    ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;
    ESlateBrushTileType Tiling = ESlateBrushTileType::NoTile;
    ESlateBrushMirrorType Mirroring = ESlateBrushMirrorType::NoMirror;

    bool operator==(const FSlateBrush&) const = default;

    static FSlateBrush NoDraw()
    {
        FSlateBrush Brush;
        Brush.DrawAs = ESlateBrushDrawType::NoDrawType;
        return Brush;
    }
    static FSlateBrush Box(const FLinearColor& Tint)
    {
        FSlateBrush Brush;
        Brush.DrawAs = ESlateBrushDrawType::Box;
        Brush.TintColor = Tint;
        return Brush;
    }
};

struct FButtonStyle
{
    FSlateBrush Normal = FSlateBrush::Box({0.85f, 0.85f, 0.85f, 1.f});   // engine default: a light grey box
    FSlateBrush Hovered = FSlateBrush::Box({1.f, 1.f, 1.f, 1.f});
    FSlateBrush Pressed = FSlateBrush::Box({0.6f, 0.6f, 0.6f, 1.f});
    FSlateBrush Disabled = FSlateBrush::Box({0.4f, 0.4f, 0.4f, 0.5f});
    FMargin NormalPadding{0.f};                                          // layout units, around the content
    FMargin PressedPadding{0.f};                                         // layout units, while pressed

    bool operator==(const FButtonStyle&) const = default;
};

DECLARE_ENUM(ESlateBrushDrawType)
DECLARE_ENUM(ESlateBrushTileType)
DECLARE_ENUM(ESlateBrushMirrorType)
DECLARE_STRUCT(FBox2D)
DECLARE_STRUCT(FSlateBrush)
DECLARE_STRUCT(FButtonStyle)
