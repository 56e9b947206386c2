/*
 * Chooses the backend for a run: a non-positive resolution is refused for every mode, then
 * headless is built directly and any other mode goes to SDL, whose creation may itself return
 * null.
 */
#include "Engine/Platform/Platform.h"

#include "Engine/Platform/HeadlessPlatform.h"
#include "Engine/Platform/SDLPlatform.h"

std::unique_ptr<IPlatform> CreatePlatform(const FPlatformConfig& Config, std::string& OutError)
{
    if (Config.Width <= 0 || Config.Height <= 0)
    {
        OutError = "Bad resolution " + std::to_string(Config.Width) + "x" + std::to_string(Config.Height)
            + ": width and height must be positive, e.g. 1280x720";
        return nullptr;
    }
    if (Config.Mode == EPlatformMode::Headless)
    {
        return std::make_unique<FHeadlessPlatform>(Config);
    }
    return FSDLPlatform::Create(Config, OutError);
}
