// UFont: a font object naming the system TrueType files of its typefaces.
//
// Text widgets take a UFont and a typeface name ("Light"); the platform layer opens the file at
// GetTypefacePath with SDL_ttf. The recipe names file names, looked for in a few known system
// font folders (Debian's fonts-roboto first); a required typeface that is nowhere fails the load
// with an error that names the package to install.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Object.h"

class FAssetRecipe;

struct FFontTypeface
{
    FName Name;          // "Light", "Regular"
    FString FontFilePath; // absolute path of the TTF file found
};

class UFont : public UObject
{
    DECLARE_CLASS(UFont, UObject)

    TArray<FFontTypeface> Typefaces; // the ones found, recipe order; the first is the default
    float LegacyFontSize = 24.f;     // points, when a widget gives none

    // The file of TypefaceName, or of the default typeface when it is None or not there; empty
    // only for a font without typefaces.
    const FString& GetTypefacePath(FName TypefaceName = NAME_None) const;

    // The folders searched for a recipe's font files, in order.
    static const TArray<FString>& FontSearchFolders();

    bool LoadRecipe(FAssetRecipe& Recipe);
};
