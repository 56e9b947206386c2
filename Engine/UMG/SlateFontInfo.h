// FSlateFontInfo: which font a text block uses, at what size, with what outline.
//
// A null FontObject means the engine's default text font ("/Engine/EngineFonts/Roboto"); the
// presentation layer resolves font objects and paths to files. Size is in layout units (points
// at scale 1) and is scaled to pixels with the rest of the layout.
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/UMG/PaintContext.h"
#include "Engine/UMG/SlateTypes.h"

struct FFontOutlineSettings
{
    int32 OutlineSize = 0;                          // layout units; 0: no outline
    bool bSeparateFillAlpha = false;
    FLinearColor OutlineColor = FLinearColor::Black;

    bool operator==(const FFontOutlineSettings&) const = default;
};

struct FSlateFontInfo
{
    TObjectPtr<UObject> FontObject;        // a UFont; null: the engine's default text font
    FFontOutlineSettings OutlineSettings;
    FName TypefaceFontName = DefaultWidgetTypeface();  // face within the font ("Light", "Regular", "Bold")
    int32 Size = 24;                       // layout units

    bool operator==(const FSlateFontInfo&) const = default;
};

DECLARE_STRUCT(FFontOutlineSettings)
DECLARE_STRUCT(FSlateFontInfo)
