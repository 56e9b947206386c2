// UObject: the base of every engine and game object.
//
// An object has a class, a name, an outer (the object that owns it) and a slot in the object
// table. Objects are made with NewObject (or CreateDefaultSubobject inside a constructor) and
// ended with DestroyObject, which also ends the objects it owns; game code never news or
// deletes them. Destroying is two-step for actors (marked pending, freed at the end of the
// frame); validity means "not null and not pending destruction".
//
// Reflected functions are reached by name through ProcessEvent, which runs the function's
// native entry; the entry calls the C++ virtual, so an override in a subclass runs.
#pragma once

#include "Engine/Core/Assert.h"
#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/ObjectHandle.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

class UClass;
class UFunction;
class UWorld;
class FClassBuilder;

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1 << 0,
    RF_Transient = 1 << 1,
    RF_ClassDefaultObject = 1 << 2,
    RF_ArchetypeObject = 1 << 3,    // a template that others are copied from
    RF_DefaultSubobject = 1 << 4,   // created natively in its owner's constructor
    RF_PendingKill = 1 << 5,        // destroyed; no longer valid, freed later
};

// Declares the reflection hooks of a class; the class's .cpp defines them with BEGIN_CLASS.
#define DECLARE_CLASS(TClass, TSuperClass)                                                              \
public:                                                                                                 \
    using ThisClass = TClass;                                                                           \
    using Super = TSuperClass;                                                                          \
    static UClass* StaticClass();                                                                       \
    static void DeclareReflection(FClassBuilder& Builder);                                              \
                                                                                                        \
public:

class UObject
{
public:
    using ThisClass = UObject;
    static UClass* StaticClass();
    static void DeclareReflection(FClassBuilder& Builder);

    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    UClass* GetClass() const { return Class; }
    FName GetFName() const { return Name; }
    const std::string& GetName() const { return Name.ToString(); }
    UObject* GetOuter() const { return Outer; }
    FObjectHandle GetHandle() const { return Handle; }
    uint32 GetFlags() const { return Flags; }
    bool HasAnyFlags(uint32 Mask) const { return (Flags & Mask) != 0; }
    void SetFlags(uint32 Mask) { Flags |= Mask; }

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const { return IsA(T::StaticClass()); }

    bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
    void MarkPendingKill() { SetFlags(RF_PendingKill); }

    // The world this object lives in, found through its outers; null outside any world.
    virtual UWorld* GetWorld() const;

    UFunction* FindFunction(FName FunctionName) const;
    UFunction* FindFunctionChecked(FName FunctionName) const;

    // Runs a reflected function with a parameter block laid out as the function describes.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // Calls a reflected function by name with typed arguments; lvalue arguments receive the
    // out-parameters. Returns false (and reports a script error) when the function is missing
    // or the arguments do not match its parameters. Defined in Reflection.h.
    template <class... ArgTypes>
    bool CallFunctionByName(FName FunctionName, ArgTypes&&... Args);

    // Objects this object owns, in creation order (components, subobjects, spawned actors of a world).
    const std::vector<UObject*>& GetOwnedObjects() const { return Owned; }

    // "Name_N" with N counting per class within this outer, so names repeat across runs.
    FName MakeUniqueChildName(const UClass* ChildClass);

    // A part of this object made in its constructor (a component); the constructor may hand
    // itself to a helper that makes the parts of a shared layout.
    template <class T>
    T* CreateDefaultSubobject(FName SubobjectName);

private:
    friend UObject* StaticConstructObject(UClass*, UObject*, FName, uint32);
    friend void DestroyObject(UObject*);

    UClass* Class = nullptr;
    FName Name;
    UObject* Outer = nullptr;
    FObjectHandle Handle;
    uint32 Flags = RF_NoFlags;
    std::vector<UObject*> Owned;
    std::unique_ptr<std::unordered_map<const UClass*, int32>> NameCounters;
};

// Makes an object of Class (T or a subclass of T) owned by Outer. A None name gets a unique one.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, uint32 Flags);

template <class T>
T* NewObject(UObject* Outer, UClass* Class = nullptr, FName Name = NAME_None, uint32 Flags = RF_NoFlags)
{
    UClass* ActualClass = Class ? Class : T::StaticClass();
    return static_cast<T*>(StaticConstructObject(ActualClass, Outer, Name, Flags));
}

template <class T>
T* UObject::CreateDefaultSubobject(FName SubobjectName)
{
    return NewObject<T>(this, T::StaticClass(), SubobjectName, RF_DefaultSubobject);
}

// Ends an object and everything it owns now: frees their slots and memory. The world calls this
// for actors at the end of the frame; most code destroys actors through the actor's own call.
void DestroyObject(UObject* Object);

inline bool IsValid(const UObject* Object) { return Object && !Object->IsPendingKill(); }
