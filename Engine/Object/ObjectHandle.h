// The object table: every UObject has a slot, and a handle is (slot, serial).
//
// Freeing an object bumps its slot's serial, so every handle taken before reads as null from
// then on: a property, an array entry, a binding or a latent action that outlives its target
// can never dangle. Slots are reused; serial 0 is never issued, so a zeroed handle is null.
//
// Resolve runs for every TObjectPtr read, the hottest path of a frame: it and Get are inline, and
// the table itself is a constant-initialised global rather than a function's static, so reaching
// it costs no initialisation check.
#pragma once

#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/SlotTable.h"

class UObject;

struct FObjectHandle
{
    uint32 Index = 0;
    uint32 Serial = 0; // 0: no object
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
        UObject* const* Found = Objects.Find({Handle.Index, Handle.Serial});
        return Found ? *Found : nullptr;
    }
    int32 NumLiveObjects() const { return Objects.Num(); }

private:
    TSlotTable<UObject*> Objects;

    union FNeverDestroyed;
    static FNeverDestroyed Instance;
};

// Never destroyed: objects that live for the whole run (classes' templates, loaded assets) stay
// reachable through it until the process ends, and no static destructor can outrun them.
union FUObjectArray::FNeverDestroyed
{
    FUObjectArray Array;
    constexpr FNeverDestroyed() : Array() {}
    ~FNeverDestroyed() {}
};

inline FUObjectArray& FUObjectArray::Get() { return Instance.Array; }
