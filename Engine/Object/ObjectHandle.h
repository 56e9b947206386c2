// The object table: every UObject has a slot, and a handle is (slot, serial).
//
// Freeing an object bumps its slot's serial, so every handle taken before reads as null from
// then on: a property, an array entry, a binding or a latent action that outlives its target
// can never dangle. Slots are reused; serials never repeat for a slot.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <vector>

class UObject;

struct FObjectHandle
{
    uint32 Index = 0;  // 0: no object
    uint32 Serial = 0;
    bool operator==(const FObjectHandle&) const = default;
};

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    FObjectHandle Allocate(UObject* Object);
    void Free(FObjectHandle Handle);
    UObject* Resolve(FObjectHandle Handle) const
    {
        if (Handle.Index == 0 || Handle.Index >= Slots.size())
            return nullptr;
        const FSlot& Slot = Slots[Handle.Index];
        return Slot.Serial == Handle.Serial ? Slot.Object : nullptr;
    }
    int32 NumLiveObjects() const { return LiveCount; }

private:
    struct FSlot
    {
        UObject* Object = nullptr;
        uint32 Serial = 0;
    };
    std::vector<FSlot> Slots{FSlot{}};
    std::vector<uint32> FreeSlots;
    int32 LiveCount = 0;
};
