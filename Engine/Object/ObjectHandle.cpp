#include "Engine/Object/ObjectHandle.h"

#include "Engine/Core/Assert.h"

FUObjectArray& FUObjectArray::Get()
{
    // Never destroyed: objects that live for the whole run (classes' templates, loaded assets) stay
    // reachable through it until the process ends, and no static destructor can outrun them.
    static FUObjectArray* Instance = new FUObjectArray();
    return *Instance;
}

FObjectHandle FUObjectArray::Allocate(UObject* Object)
{
    uint32 Index;
    if (!FreeSlots.empty())
    {
        Index = FreeSlots.back();
        FreeSlots.pop_back();
    }
    else
    {
        Index = static_cast<uint32>(Slots.size());
        Slots.push_back({});
    }
    FSlot& Slot = Slots[Index];
    Slot.Object = Object;
    ++Slot.Serial;
    ++LiveCount;
    return {Index, Slot.Serial};
}

void FUObjectArray::Free(FObjectHandle Handle)
{
    checkf(Resolve(Handle) != nullptr, "freeing an object that is not in the object table");
    FSlot& Slot = Slots[Handle.Index];
    Slot.Object = nullptr;
    ++Slot.Serial; // every outstanding handle to this slot now reads as null
    FreeSlots.push_back(Handle.Index);
    --LiveCount;
}
