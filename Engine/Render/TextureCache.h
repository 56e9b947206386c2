// FTextureCache: one platform texture per UTexture2D, uploaded the first time it is drawn.
//
// Entries hold a weak reference to their texture, so a freed texture (and a new object at its
// address) is noticed and uploaded afresh instead of showing stale pixels. Widgets and the scene
// renderer share one cache per platform; it frees its textures when it goes.
#pragma once

#include "Engine/Object/ObjectPtr.h"
#include "Engine/Platform/Platform.h"

#include <unordered_map>

class UTexture2D;

class FTextureCache
{
public:
    explicit FTextureCache(IPlatform& InPlatform) : Platform(InPlatform) {}
    ~FTextureCache();
    FTextureCache(const FTextureCache&) = delete;
    FTextureCache& operator=(const FTextureCache&) = delete;

    // The texture's handle; null for a null texture or one without pixels.
    FTextureHandle Get(UTexture2D* Texture);
    int32 Num() const { return static_cast<int32>(Entries.size()); }

private:
    struct FEntry
    {
        TObjectPtr<UTexture2D> Texture; // weak: reads null once the texture is freed
        FTextureHandle Handle;
    };
    IPlatform& Platform;
    std::unordered_map<const UTexture2D*, FEntry> Entries;
};
