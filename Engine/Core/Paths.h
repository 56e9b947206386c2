// Where content lives, and the one gate through which a level name becomes a file.
//
// The content folder is the build's SOLVANTA_CONTENT_DIR unless the environment variable of the
// same name says otherwise (an installed copy, a test's own content). Level names come from the
// command line, from map files and from game code (OpenLevel), so they are outside input: only
// letters, digits and underscores are accepted, and the file is always <content>/Maps/<name>.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct FPaths
{
    // The content folder, without a trailing slash.
    static std::string ContentDir();
    static std::string ConfigDir() { return ContentDir() + "/Config"; }
    static std::string MapsDir() { return ContentDir() + "/Maps"; }

    // Letters, digits and underscores, 1 to 64 characters.
    static bool IsValidMapName(std::string_view Name);
    // The map file of a checked name; nothing for a name that is not one.
    static std::optional<std::string> MapFilePath(std::string_view Name);
    // Why a name is refused, for messages: "level names may contain only letters, digits and underscores".
    static std::string DescribeBadMapName(std::string_view Name);
};
