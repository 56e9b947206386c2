// PNG files as RGBA8 pixels, for code that must not include SDL (asset loading, picture tests).
//
// Decoding and encoding go through SDL_image, which the backend links anyway.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <string>
#include <vector>

struct FImageRgba8
{
    int32 Width = 0;          // pixels
    int32 Height = 0;         // pixels
    std::vector<uint8> Pixels; // R, G, B, A per pixel, rows top to bottom

    // The pixel at (X, Y) as packed bytes; callers keep X and Y inside the image.
    const uint8* At(int32 X, int32 Y) const { return &Pixels[(static_cast<size_t>(Y) * Width + X) * 4]; }
};

// False with OutError naming the file when it cannot be read or decoded.
bool LoadPngFile(const std::string& Path, FImageRgba8& OutImage, std::string& OutError);
bool SavePngFile(const std::string& Path, const FImageRgba8& Image, std::string& OutError);
