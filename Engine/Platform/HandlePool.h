// THandlePool: resources addressed by slot and generation, shared by the backends.
//
// A freed slot bumps its generation, so a handle kept past DestroyTexture or DestroySoundBuffer
// reads as stale (Get returns null) instead of reaching whatever reuses the slot.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <optional>
#include <utility>
#include <vector>

template <class T, class HandleType>
class THandlePool
{
public:
    HandleType Add(T Value)
    {
        uint32 Slot;
        if (!FreeSlots.empty())
        {
            Slot = FreeSlots.back();
            FreeSlots.pop_back();
        }
        else
        {
            Slot = static_cast<uint32>(Entries.size());
            Entries.push_back({});
        }
        FEntry& Entry = Entries[Slot];
        Entry.Value = std::move(Value);
        return HandleType{Slot, Entry.Generation};
    }

    T* Get(HandleType Handle)
    {
        if (!Handle.IsValid() || Handle.Slot >= Entries.size())
        {
            return nullptr;
        }
        FEntry& Entry = Entries[Handle.Slot];
        return (Entry.Generation == Handle.Generation && Entry.Value) ? &*Entry.Value : nullptr;
    }
    const T* Get(HandleType Handle) const { return const_cast<THandlePool*>(this)->Get(Handle); }

    // Moves the value out and retires the handle; empty when the handle was stale.
    std::optional<T> Remove(HandleType Handle)
    {
        if (!Get(Handle))
        {
            return std::nullopt;
        }
        FEntry& Entry = Entries[Handle.Slot];
        std::optional<T> Value = std::move(Entry.Value);
        Entry.Value.reset();
        Entry.Generation = Entry.Generation + 1 == 0 ? 1 : Entry.Generation + 1;
        FreeSlots.push_back(Handle.Slot);
        return Value;
    }

    template <class Func>
    void ForEach(Func&& Visit)
    {
        for (FEntry& Entry : Entries)
        {
            if (Entry.Value)
            {
                Visit(*Entry.Value);
            }
        }
    }

    // Retires every entry the predicate accepts.
    template <class Func>
    void RemoveIf(Func&& Predicate)
    {
        for (uint32 Slot = 0; Slot < Entries.size(); ++Slot)
        {
            if (Entries[Slot].Value && Predicate(*Entries[Slot].Value))
            {
                Remove(HandleType{Slot, Entries[Slot].Generation});
            }
        }
    }

    void Clear()
    {
        for (uint32 Slot = 0; Slot < Entries.size(); ++Slot)
        {
            if (Entries[Slot].Value)
            {
                Remove(HandleType{Slot, Entries[Slot].Generation});
            }
        }
    }

private:
    struct FEntry
    {
        std::optional<T> Value;
        uint32 Generation = 1; // never 0, so no issued handle is null
    };
    std::vector<FEntry> Entries;
    std::vector<uint32> FreeSlots;
};
