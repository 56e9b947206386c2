/*
 * Moves pictures between PNG files and tightly packed RGBA pixels, using an SDL surface as the
 * step between. Each function frees its surfaces on every path and reports failure as false plus a
 * message that names the path.
 */
#include "Engine/Platform/ImageFile.h"

#include "Engine/Core/FileText.h"

#include <sys/stat.h>
#include <SDL.h>
#include <SDL_image.h>

bool LoadPngFile(const std::string& Path, FImageRgba8& OutImage, std::string& OutError)
{
    SDL_Surface* Loaded = IMG_Load(Path.c_str());
    if (!Loaded)
    {
        OutError = "Cannot read image '" + Path + "': " + IMG_GetError();
        return false;
    }
    // The file may decode to a palette, RGB or another layout; converting first means the copy
    // below handles just one. The result is a new surface, so the loaded one can go at once.
    SDL_Surface* Converted = SDL_ConvertSurfaceFormat(Loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(Loaded);
    if (!Converted)
    {
        OutError = "Cannot convert image '" + Path + "': " + SDL_GetError();
        return false;
    }
    OutImage.Width = Converted->w;
    OutImage.Height = Converted->h;
    OutImage.Pixels.resize(static_cast<size_t>(Converted->w) * Converted->h * 4);
    SDL_LockSurface(Converted);
    for (int32 Row = 0; Row < Converted->h; ++Row)
    {
        // A surface row may be padded, so the source advances by pitch and the target by width *
        // 4. With width 3, row 2 is written at byte 24 wherever it starts in the surface.
        const auto* Source = static_cast<const uint8*>(Converted->pixels) + static_cast<size_t>(Row) * Converted->pitch;
        std::copy(Source, Source + static_cast<size_t>(Converted->w) * 4, OutImage.Pixels.begin() + static_cast<size_t>(Row) * Converted->w * 4);
    }
    SDL_UnlockSurface(Converted);
    SDL_FreeSurface(Converted);
    return true;
}

bool SavePngFile(const std::string& Path, const FImageRgba8& Image, std::string& OutError)
{
    if (Image.Width <= 0 || Image.Height <= 0 || Image.Pixels.size() < static_cast<size_t>(Image.Width) * Image.Height * 4)
    {
        OutError = "Cannot save image '" + Path + "': it has no pixels";
        return false;
    }
    // The surface borrows Image's pixels instead of copying them, so freeing it leaves them alone.
    // The const_cast is there because SDL takes a non-const pointer.
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8*>(Image.Pixels.data()), Image.Width, Image.Height, 32,
                                                              Image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!Surface)
    {
        OutError = "Cannot save image '" + Path + "': " + SDL_GetError();
        return false;
    }
    // Asked before writing, so the message can give the reason; the returned text continues the
    // sentence after "it".
    if (const std::string Why = DescribeUnwritableFile(Path); !Why.empty())
    {
        SDL_FreeSurface(Surface);
        OutError = "Cannot save image '" + Path + "': it " + Why;
        return false;
    }
    const bool bSaved = IMG_SavePNG(Surface, Path.c_str()) == 0;
    SDL_FreeSurface(Surface);
    if (!bSaved)
    {
        OutError = "Cannot save image '" + Path + "': " + IMG_GetError();
        return false;
    }
    // The PNG writer does not report every failed write; an empty or missing file is one.
    struct stat Info{};
    if (::stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_size <= 0)
    {
        OutError = "Cannot save image '" + Path + "': the file was not written";
        return false;
    }
    return true;
}
