// FMulticastScriptDelegate: a list of (object, function name) pairs called by name when the
// event it stands for happens (a button's OnClicked).
//
// Targets are weak references: a freed target is skipped, so a delegate never calls into a dead
// object. The bound functions take no parameters.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/ObjectPtr.h"

struct FScriptDelegate
{
    TObjectPtr<UObject> Object;
    FName FunctionName;
    bool operator==(const FScriptDelegate&) const = default;
};

class FMulticastScriptDelegate
{
public:
    // A pair already bound is not added twice, so binding the same handler again calls it once.
    void AddUnique(UObject* Object, FName FunctionName);
    void Remove(UObject* Object, FName FunctionName);
    void Clear() { Bindings.Empty(); }
    bool IsBound() const;
    bool Contains(const UObject* Object, FName FunctionName) const;
    const TArray<FScriptDelegate>& GetBindings() const { return Bindings; }

    // Calls every live target; a handler may add or remove bindings while it runs.
    void Broadcast() const;

private:
    TArray<FScriptDelegate> Bindings;
};
