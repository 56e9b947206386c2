// TObjectPtr: an object reference that may outlive the call that took it.
//
// It holds a table handle, not a pointer, so it reads as null once its object has been freed
// (a pending-destruction object still resolves until the end of the frame; use IsValid for
// "usable"). Every reference kept in a property, an array, a binding or a latent action is one.
// TSubclassOf is a class reference; classes live for the whole run of the program.
#pragma once

#include "Engine/Object/Object.h"

#include <cstddef>

template <class T>
class TObjectPtr
{
public:
    TObjectPtr() = default;
    TObjectPtr(std::nullptr_t) {}
    TObjectPtr(T* Object) : Handle(Object ? Object->GetHandle() : FObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TObjectPtr(const TObjectPtr<U>& Other) : TObjectPtr(static_cast<T*>(Other.Get())) {}

    T* Get() const { return static_cast<T*>(FUObjectArray::Get().Resolve(Handle)); }
    operator T*() const { return Get(); }
    T* operator->() const
    {
        T* Object = Get();
        checkf(Object, "dereferencing a null object reference");
        return Object;
    }
    explicit operator bool() const { return Get() != nullptr; }

    FObjectHandle GetHandle() const { return Handle; }

    // References compare by the object they resolve to: a freed one equals null.
    friend bool operator==(const TObjectPtr& A, const TObjectPtr& B) { return A.Get() == B.Get(); }
    friend bool operator==(const TObjectPtr& A, const T* B) { return A.Get() == B; }
    friend bool operator==(const TObjectPtr& A, std::nullptr_t) { return A.Get() == nullptr; }

private:
    FObjectHandle Handle;
};

template <class T>
bool IsValid(const TObjectPtr<T>& Object) { return IsValid(Object.Get()); }

template <class T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    UClass* Get() const { return Class; }
    operator UClass*() const { return Class; }
    UClass* operator->() const { return Class; }
    explicit operator bool() const { return Class != nullptr; }
    bool operator==(const TSubclassOf&) const = default;

private:
    UClass* Class = nullptr;
};
