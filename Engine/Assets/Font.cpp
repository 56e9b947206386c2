/*
 * Turns a font recipe into a list of typeface names with absolute file paths, and answers path
 * lookups from that list. LoadRecipe probes the search folders on disk for each listed file and
 * appends what it finds to Typefaces; GetTypefacePath only reads that list, so a lookup touches no
 * disk. Recipe order carries through to the list and so decides the default typeface.
 */
#include "Engine/Assets/Font.h"

#include "Engine/Assets/AssetRecipe.h"
#include "Engine/Object/Reflection.h"

#include <filesystem>

BEGIN_ENGINE_CLASS(UFont, "Font", "/Script/Engine", CLASS_None)
    UPROP(LegacyFontSize, CPF_GroupClassDefault)
END_CLASS()

const TArray<FString>& UFont::FontSearchFolders()
{
    // Order is priority: a file present in both the unhinted and the hinted folder is taken from
    // the unhinted one.
    static const TArray<FString> Folders = {
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",  // Debian fonts-roboto-unhinted
        "/usr/share/fonts/truetype/roboto/hinted",               // Debian fonts-roboto-hinted
        "/usr/share/fonts/truetype/roboto",
        "/usr/share/fonts/TTF",                                  // Arch ttf-roboto
        "/usr/share/fonts/google-roboto",                        // Fedora google-roboto-fonts
        "/usr/local/share/fonts",
    };
    return Folders;
}

const FString& UFont::GetTypefacePath(FName TypefaceName) const
{
    // The result is a reference, so the empty answer needs storage that outlives the call.
    static const FString None;
    if (Typefaces.IsEmpty())
        return None;
    for (const FFontTypeface& Typeface : Typefaces)
        if (Typeface.Name == TypefaceName)
            return Typeface.FontFilePath;
    // Reached for NAME_None and for unknown names alike. If an optional first typeface was skipped
    // at load, the next one found is the default.
    return Typefaces[0].FontFilePath;
}

bool UFont::LoadRecipe(FAssetRecipe& Recipe)
{
    LegacyFontSize = Recipe.Float("size", LegacyFontSize, 1.f, 1000.f);
    const std::string Package = Recipe.String("package", "fonts-roboto");  // what to install when a file is missing
    const int32 Count = Recipe.ArraySize("typefaces");
    if (Count == 0 && Recipe.Ok())
        Recipe.Fail("typefaces", "is missing or empty", "a list of {\"name\": ..., \"file\": ...}");
    for (int32 I = 0; I < Count && Recipe.Ok(); ++I)
    {
        FAssetRecipe R = Recipe.Element("typefaces", I);
        const std::string Name = R.String("name");
        const std::string File = R.String("file");
        const bool bOptional = R.Bool("optional", false);
        R.CheckNoUnknownFields();
        // File is appended to each folder as it stands, so a name with a slash, such as
        // "static/Roboto-Light.ttf", is refused.
        if (Name.empty() || File.empty() || File.find('/') != std::string::npos)
        {
            R.Fail(Name.empty() ? "name" : "file", "is missing or not a bare file name", "a typeface name and a file name such as \"Roboto-Light.ttf\"");
            break;
        }
        FString Found;
        std::error_code Error;
        // With the error_code overload, a folder that is absent or unreadable counts as "not here"
        // and the search goes on, instead of an exception ending the load.
        for (const FString& Folder : FontSearchFolders())
            if (std::filesystem::is_regular_file(Folder + "/" + File, Error))
            {
                Found = Folder + "/" + File;
                break;
            }
        if (Found.empty())
        {
            // A skipped typeface leaves no entry, so asking for its name later yields the default
            // typeface's file.
            if (bOptional)
                continue;
            std::string Searched;
            for (const FString& Folder : FontSearchFolders())
                Searched += (Searched.empty() ? "" : ", ") + Folder;
            R.Fail("file", "value \"" + File + "\" is in none of the font folders (" + Searched + ")",
                "the font installed: apt-get install " + Package);
            break;
        }
        Typefaces.Add({FName(Name), Found});
    }
    return Recipe.Ok();
}
