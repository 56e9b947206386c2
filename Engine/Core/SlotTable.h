// TSlotTable: values addressed by a handle made of a slot index and a generation.
//
// Removing a value bumps its slot's generation, so every handle taken before reads as stale (Find
// returns null) instead of reaching whatever reuses the slot. The object table, the physics
// scene's bodies and the platform's resources are all kept in one.
//
// What callers rely on:
// - A freed slot is reused before the table grows, the most recently freed first, so slot
//   numbers (which the physics grid keeps, and its query order follows) depend only on the
//   sequence of adds and removes.
// - Generation 0 is never issued, so a zeroed handle is null. Past the largest generation the
//   count starts again at 1.
// - ForEach and RemoveIf visit live values in slot order.
//
// A free slot already holds the generation its next Add will issue, which no handle carries yet:
// Find is one bounds test and one compare, with no separate test of whether the slot is live.
//
// HandleType is any struct of {Slot, Generation} with unsigned fields; the width of its
// Generation is the table's.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <utility>
#include <vector>

struct FSlotHandle
{
    uint32 Slot = 0;
    uint32 Generation = 0; // 0: null handle
    bool operator==(const FSlotHandle&) const = default;
};

template <class T, class HandleType = FSlotHandle>
class TSlotTable
{
    using FGeneration = decltype(HandleType{}.Generation);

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
            Entries.emplace_back();
        }
        FEntry& Entry = Entries[Slot];
        Entry.Value = std::move(Value);
        Entry.bLive = true;
        ++NumLive;
        return HandleType{Slot, Entry.Generation};
    }

    T* Find(HandleType Handle)
    {
        if (Handle.Slot >= Entries.size())
            return nullptr;
        FEntry& Entry = Entries[Handle.Slot];
        return Entry.Generation == Handle.Generation ? &Entry.Value : nullptr;
    }
    const T* Find(HandleType Handle) const { return const_cast<TSlotTable*>(this)->Find(Handle); }

    // Retires the handle and resets the value (releasing what it holds); false when it was stale.
    bool Remove(HandleType Handle)
    {
        if (!Find(Handle))
            return false;
        FEntry& Entry = Entries[Handle.Slot];
        Entry.Value = T{};
        Entry.bLive = false;
        Entry.Generation = static_cast<FGeneration>(Entry.Generation + 1);
        if (Entry.Generation == 0)
            Entry.Generation = 1;
        FreeSlots.push_back(Handle.Slot);
        --NumLive;
        return true;
    }

    int32 Num() const { return NumLive; }

    // Visit must not add or remove values (RemoveIf is the way to remove while walking).
    template <class Func>
    void ForEach(Func&& Visit)
    {
        for (FEntry& Entry : Entries)
            if (Entry.bLive)
                Visit(Entry.Value);
    }
    template <class Func>
    void ForEach(Func&& Visit) const
    {
        for (const FEntry& Entry : Entries)
            if (Entry.bLive)
                Visit(Entry.Value);
    }

    // Removes every value the predicate accepts, in slot order (so the last one removed is the
    // first reused).
    template <class Func>
    void RemoveIf(Func&& Predicate)
    {
        for (uint32 Slot = 0; Slot < Entries.size(); ++Slot)
            if (Entries[Slot].bLive && Predicate(std::as_const(Entries[Slot].Value)))
                Remove(HandleAt(Slot));
    }
    void Clear()
    {
        RemoveIf([](const T&) { return true; });
    }

    // For callers that keep slot numbers of live values (the physics grid): the value and the
    // current handle of such a slot, unchecked.
    T& operator[](uint32 Slot) { return Entries[Slot].Value; }
    const T& operator[](uint32 Slot) const { return Entries[Slot].Value; }
    HandleType HandleAt(uint32 Slot) const { return HandleType{Slot, Entries[Slot].Generation}; }

private:
    struct FEntry
    {
        FGeneration Generation = 1; // the one the slot's current or next value is issued with
        bool bLive = false;
        T Value{};
    };
    std::vector<FEntry> Entries;
    std::vector<uint32> FreeSlots;
    int32 NumLive = 0;
};
