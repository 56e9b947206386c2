// IPaintContext: the whole of what the widget layer needs from a 2D backend.
//
// The presentation layer implements it once for SDL and once headless (which may draw nothing
// but must still measure text, since auto-sized text is laid out from its measured size) and
// hands it to PaintViewport every frame. Everything here is in window pixels: the widgets have
// already scaled their layout units by the DPI scale. Draw calls arrive in painting order (back
// to front); nothing is clipped.
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/UMG/SlateTypes.h"

class UObject;
class UTexture2D;

struct FPaintRect
{
    FVector2D Position;  // top-left corner, window pixels
    FVector2D Size;      // pixels

    bool Contains(const FVector2D& Point) const
    {
        return Point.X >= Position.X && Point.Y >= Position.Y && Point.X < Position.X + Size.X
            && Point.Y < Position.Y + Size.Y;
    }
    bool operator==(const FPaintRect&) const = default;
};

// The engine's default text font, used for text that names no font object.
inline constexpr const char* DefaultWidgetFontPath = "/Engine/EngineFonts/Roboto";

// The face a widget font uses unless it names one. Made once: font structs are built every frame,
// and a name made from text costs a table lookup each time.
inline FName DefaultWidgetTypeface()
{
    static const FName Bold("Bold");
    return Bold;
}

struct FPaintFont
{
    UObject* FontObject = nullptr;                 // a UFont; null: FontPath
    const char* FontPath = DefaultWidgetFontPath;  // asset path used when there is no font object
    FName Typeface = DefaultWidgetTypeface();      // face within the font
    float Size = 24.f;                             // pixels (the font's layout size times the DPI scale)
    float OutlineSize = 0.f;                       // pixels; 0: no outline
    FLinearColor OutlineColor = FLinearColor::Black;
};

class IPaintContext
{
public:
    virtual ~IPaintContext() = default;

    virtual void FillRect(const FPaintRect& Rect, const FLinearColor& Color) = 0;
    // The whole texture stretched over Rect, multiplied by Tint. A null texture is the caller's
    // bug; widgets fill the rectangle with the tint instead of calling this.
    virtual void DrawTexture(const FPaintRect& Rect, UTexture2D* Texture, const FLinearColor& Tint) = 0;
    // One line of text, justified horizontally inside Rect and starting at its top edge.
    virtual void DrawText(const FPaintRect& Rect, const FString& Text, const FPaintFont& Font, const FLinearColor& Color,
        ETextJustify Justification) = 0;
    // Width and height in pixels of Text drawn with Font, outline included.
    virtual FVector2D MeasureText(const FString& Text, const FPaintFont& Font) const = 0;
};
