// FType: what reflection knows about one C++ type that a property or a parameter may have.
//
// Each reflected type has exactly one FType (TypeOf<T>() returns it), so two types are the same
// when their FType pointers are. The descriptor carries the generic operations that property
// access, parameter blocks, the map loader and the state dump need: construct, destruct, copy,
// compare, and the kind-specific accessors (array elements, object and class references, enum
// values). TypeOf is defined in Reflection.h.
#pragma once

#include "Engine/Core/CoreTypes.h"

class UObject;
class UClass;
class UScriptStruct;
class UEnum;

enum class EPropertyKind : uint8
{
    Bool,
    Byte,
    Int,
    Float,
    Name,
    String,
    Text,
    Struct,
    Enum,
    Array,
    Object,
    Class,
};

const char* LexToString(EPropertyKind Kind);

struct FType
{
    EPropertyKind Kind;
    const char* CppName;  // for messages: "int32", "TArray<OrbiterData>", "TObjectPtr<Sun>"
    uint32 Size;
    uint32 Align;
    void (*Construct)(void* Value);
    void (*Destruct)(void* Value);
    void (*Copy)(void* Dest, const void* Source);
    bool (*Equal)(const void* A, const void* B);
    // A number, enum or pointer: constructed as all zero bytes, nothing to destruct.
    bool bPlainScalar = false;

    // Array: element type and element access.
    const FType* Inner = nullptr;
    int32 (*ArrayNum)(const void* Array) = nullptr;
    void* (*ArrayElement)(void* Array, int32 Index) = nullptr;
    void (*ArrayResize)(void* Array, int32 NewNum) = nullptr;

    // Struct and Enum: their reflection (made lazily; classes and structs register on first use).
    UScriptStruct* (*GetStruct)() = nullptr;
    UEnum* (*GetEnum)() = nullptr;
    int64 (*GetEnumValue)(const void* Value) = nullptr;
    void (*SetEnumValue)(void* Value, int64 NewValue) = nullptr;

    // Object and Class: the class referred to (the least derived class a value may have).
    UClass* (*GetReferencedClass)() = nullptr;
    UObject* (*GetObject)(const void* Value) = nullptr;
    void (*SetObject)(void* Value, UObject* NewValue) = nullptr;
    UClass* (*GetClassValue)(const void* Value) = nullptr;
    void (*SetClassValue)(void* Value, UClass* NewValue) = nullptr;
};
