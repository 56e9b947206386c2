/*
 * Resolves the content folder afresh on each call and turns a level name into a path only after
 * checking its length and characters.
 */
#include "Engine/Core/Paths.h"

#include <cctype>
#include <cstdlib>

#ifndef SOLVANTA_CONTENT_DIR
#define SOLVANTA_CONTENT_DIR "Content"
#endif

namespace
{
constexpr size_t MaxMapNameLength = 64;
}

std::string FPaths::ContentDir()
{
    std::string Dir = SOLVANTA_CONTENT_DIR;
    if (const char* Override = std::getenv("SOLVANTA_CONTENT_DIR"); Override && *Override)
        Dir = Override;
    // The size test keeps a bare "/" intact, while "data//" becomes "data".
    while (Dir.size() > 1 && Dir.back() == '/')
        Dir.pop_back();
    return Dir;
}

bool FPaths::IsValidMapName(std::string_view Name)
{
    if (Name.empty() || Name.size() > MaxMapNameLength)
        return false;
    for (char C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_')
            return false;
    return true;
}

std::optional<std::string> FPaths::MapFilePath(std::string_view Name)
{
    if (!IsValidMapName(Name))
        return std::nullopt;
    return MapsDir() + "/" + std::string(Name) + ".json";
}

// Meant for names already refused: a valid one would fall through to the last message.
std::string FPaths::DescribeBadMapName(std::string_view Name)
{
    if (Name.empty())
        return "a level name may not be empty";
    if (Name.size() > MaxMapNameLength)
        return "a level name may have at most 64 characters";
    return "level names may contain only letters, digits and underscores";
}
