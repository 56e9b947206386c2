// Cast<T>: the soft cast (null when the object is not a T); CastChecked<T>: for objects that must
// be a T (assets of the table, actors and components made from the game's own classes).
#pragma once

#include "Engine/Object/Class.h"
#include "Engine/Object/ObjectPtr.h"

template <class T>
T* Cast(UObject* Object)
{
    return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}

template <class T>
const T* Cast(const UObject* Object)
{
    return Object && Object->IsA(T::StaticClass()) ? static_cast<const T*>(Object) : nullptr;
}

template <class T, class U>
T* Cast(const TObjectPtr<U>& Object) { return Cast<T>(static_cast<UObject*>(Object.Get())); }

template <class T>
T* CastChecked(UObject* Object)
{
    if (!Object)
        return nullptr;
    T* Result = Cast<T>(Object);
    checkf(Result, "CastChecked to a class the object is not");
    return Result;
}
