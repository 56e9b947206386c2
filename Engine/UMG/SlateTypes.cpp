/*
 * Registers the widget layer's enums and structs with reflection, including the brush and font
 * types declared in their own headers. The state dump and the property copy see these types
 * through the lists below. Each struct lists all its data members, so a member added in a header
 * needs a UFIELD line here as well, or reflection will not know of it.
 */
#include "Engine/UMG/SlateTypes.h"

#include "Engine/UMG/SlateBrush.h"
#include "Engine/UMG/SlateFontInfo.h"

// The quoted names follow the order of the enumerators in the header; change both together.
DEFINE_ENUM(ESlateVisibility, "/Script/UMG", "Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible")
DEFINE_ENUM(EHorizontalAlignment, "/Script/SlateCore", "HAlign_Fill, HAlign_Left, HAlign_Center, HAlign_Right")
DEFINE_ENUM(EVerticalAlignment, "/Script/SlateCore", "VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom")
DEFINE_ENUM(ETextJustify, "/Script/Slate", "Left, Center, Right")
DEFINE_ENUM(ESlateColorStylingMode, "/Script/SlateCore",
    "UseColor_Specified, UseColor_Foreground, UseColor_Specified_Link, UseColor_Foreground_Subdued")
DEFINE_ENUM(ESlateBrushDrawType, "/Script/SlateCore", "NoDrawType, Box, Border, Image, RoundedBox")
DEFINE_ENUM(ESlateBrushTileType, "/Script/SlateCore", "NoTile, Horizontal, Vertical, Both")
DEFINE_ENUM(ESlateBrushMirrorType, "/Script/SlateCore", "NoMirror, Horizontal, Vertical, Both")

BEGIN_STRUCT(FMargin, "/Script/SlateCore", "Margin")
    UFIELD(Left)
    UFIELD(Top)
    UFIELD(Right)
    UFIELD(Bottom)
END_STRUCT()

BEGIN_STRUCT(FAnchors, "/Script/Slate", "Anchors")
    UFIELD(Minimum)
    UFIELD(Maximum)
END_STRUCT()

BEGIN_STRUCT(FAnchorData, "/Script/UMG", "AnchorData")
    UFIELD(Offsets)
    UFIELD(Anchors)
    UFIELD(Alignment)
END_STRUCT()

BEGIN_STRUCT(FSlateColor, "/Script/SlateCore", "SlateColor")
    UFIELD(SpecifiedColor)
    UFIELD(ColorUseRule)
END_STRUCT()

BEGIN_STRUCT(FBox2D, "/Script/CoreUObject", "Box2D")
    UFIELD(Min)
    UFIELD(Max)
    UFIELD(bIsValid)
END_STRUCT()

BEGIN_STRUCT(FSlateBrush, "/Script/SlateCore", "SlateBrush")
    UFIELD(ImageSize)
    UFIELD(Margin)
    UFIELD(TintColor)
    UFIELD(ResourceObject)
    UFIELD(ResourceName)
    UFIELD(UVRegion)
    UFIELD(DrawAs)
    UFIELD(Tiling)
    UFIELD(Mirroring)
END_STRUCT()

BEGIN_STRUCT(FButtonStyle, "/Script/SlateCore", "ButtonStyle")
    UFIELD(Normal)
    UFIELD(Hovered)
    UFIELD(Pressed)
    UFIELD(Disabled)
    UFIELD(NormalPadding)
    UFIELD(PressedPadding)
END_STRUCT()

BEGIN_STRUCT(FFontOutlineSettings, "/Script/SlateCore", "FontOutlineSettings")
    UFIELD(OutlineSize)
    UFIELD(bSeparateFillAlpha)
    UFIELD(OutlineColor)
END_STRUCT()

BEGIN_STRUCT(FSlateFontInfo, "/Script/SlateCore", "SlateFontInfo")
    UFIELD(FontObject)
    UFIELD(OutlineSettings)
    UFIELD(TypefaceFontName)
    UFIELD(Size)
END_STRUCT()

const char* LexToString(ESlateVisibility Visibility)
{
    // The lookup goes by numeric value: Collapsed, the second enumerator, is searched for as 1. A
    // value with no entry gives "Unknown" instead of null, so the result can go straight into a
    // formatted message. Otherwise the pointer borrows the entry's own text and must not be freed.
    const FEnumEntry* Entry = StaticEnum<ESlateVisibility>()->FindByValue(static_cast<int64>(Visibility));
    return Entry ? Entry->Name.c_str() : "Unknown";
}
