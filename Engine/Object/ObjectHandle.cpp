#include "Engine/Object/ObjectHandle.h"

#include "Engine/Core/Assert.h"

// Constant initialisation: the table is usable by objects made from other files' static
// initialisers, whatever order those run in.
constinit FUObjectArray::FNeverDestroyed FUObjectArray::Instance;

FObjectHandle FUObjectArray::Allocate(UObject* Object)
{
    const FSlotHandle Handle = Objects.Add(Object);
    return {Handle.Slot, Handle.Generation};
}

void FUObjectArray::Free(FObjectHandle Handle)
{
    const bool bWasLive = Objects.Remove({Handle.Index, Handle.Serial});
    checkf(bWasLive, "freeing an object that is not in the object table");
}
