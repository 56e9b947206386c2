/*
 * Uploads a texture's pixels on the first request and afterwards answers from a map keyed by the
 * object's address.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Assets/Texture2D.h"

FTextureCache::~FTextureCache()
{
    // Platform is held by reference, so it must outlive the cache.
    for (auto& [Key, Entry] : Entries)
    {
        Platform.DestroyTexture(Entry.Handle);
    }
}

FTextureHandle FTextureCache::Get(UTexture2D* Texture)
{
    if (!Texture)
    {
        return {};
    }
    if (const auto It = Entries.find(Texture); It != Entries.end())
    {
        if (It->second.Texture.Get() == Texture)
        {
            return It->second.Handle;
        }
        Platform.DestroyTexture(It->second.Handle);
        Entries.erase(It);
    }
    Texture->MakeContent();
    // A negative side would wrap to a huge count here, but the sign tests below reject it before
    // Expected is used.
    const size_t Expected = static_cast<size_t>(Texture->Width) * static_cast<size_t>(Texture->Height);
    if (Texture->Width <= 0 || Texture->Height <= 0 || Texture->Pixels.size() < Expected)
    {
        // Nothing is stored on this path, so the next Get runs MakeContent and these checks again.
        return {};
    }
    static_assert(sizeof(FColor) == 4, "texture pixels are uploaded as packed RGBA8");
    const std::span<const uint8> Bytes(reinterpret_cast<const uint8*>(Texture->Pixels.data()), Expected * 4);
    const FTextureHandle Handle = Platform.CreateTexture(Texture->Width, Texture->Height, Bytes);
    Entries[Texture] = FEntry{TObjectPtr<UTexture2D>(Texture), Handle};
    return Handle;
}
