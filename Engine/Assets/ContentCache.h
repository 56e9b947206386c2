// The content cache: what asset recipes generate (texture pixels, synthesised samples) kept on
// disk between runs, so a start costs a file read instead of rasterising and synthesising again.
//
// An entry is found by a key the asset builds from every recipe field that shapes its content.
// The key also carries the build's identity (the executable's GNU build id), so a changed
// generator never meets content of an older one. Each entry holds its whole key and a checksum
// of its bytes: a collision, a truncated or damaged file reads as a miss, and the caller makes
// the content afresh and stores it again. Entries are written to a temporary file and renamed, so
// runs side by side never see half an entry.
//
// The directory is $SOLVANTA_CACHE_DIR, else $XDG_CACHE_HOME/solvanta, else ~/.cache/solvanta;
// with none of them usable, nothing is cached and content is made every time. Every build makes
// entries of its own, so the directory is held to a budget: after a store, the entries used least
// recently (a load counts as a use) are removed until it fits again.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/CoreTypes.h"

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FContentCache
{
public:
    static std::string Directory();

    // The bytes stored for Key; false when there are none or they do not check out.
    static bool Load(std::string_view Key, std::vector<uint8>& OutBytes);
    // Best effort: a cache that cannot be written only costs the next run the generation.
    static void Store(std::string_view Key, std::span<const uint8> Bytes);

    static constexpr uint64 DefaultBudgetBytes = 256ull << 20; // a few dozen builds' worth of content
    // Removes the least recently used entries of Directory (and stray temporary files of writes
    // that never finished) until what is left takes at most three quarters of BudgetBytes; does
    // nothing while the whole directory fits in the budget.
    static void Trim(const std::string& Directory, uint64 BudgetBytes);

    // Arrays of plain values (pixels, samples) as they lie in memory.
    template <class T>
    static bool LoadArray(std::string_view Key, TArray<T>& Out)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::vector<uint8> Bytes;
        if (!Load(Key, Bytes) || Bytes.size() % sizeof(T) != 0)
            return false;
        Out.resize(Bytes.size() / sizeof(T));
        std::memcpy(Out.data(), Bytes.data(), Bytes.size());
        return true;
    }
    template <class T>
    static void StoreArray(std::string_view Key, const TArray<T>& Values)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Store(Key, {reinterpret_cast<const uint8*>(Values.data()), Values.size() * sizeof(T)});
    }
};
