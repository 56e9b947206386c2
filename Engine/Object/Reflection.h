// Declaring reflection beside a class, and using it: types, native entries, calls by name.
//
// A class declares its reflected members once, in its .cpp, as one flat list:
//
//     BEGIN_GAME_CLASS(Sun, "/Game/Blueprints/Sun", "Game", CLASS_Config | CLASS_HasInstancedReference)
//         UPROP(OrbitAmount, CPF_GroupPerInstance)
//         UFUNC(KillSun, FUNC_GroupCallable)
//         UFUNC(IsLocationOccupied, FUNC_GroupPureOut, "OrbitIndex", "SliceIndex", "Occupied")
//     END_CLASS()
//
// UPROP takes the member itself, so a misspelt member fails to compile; the property's type
// comes from the member's declared type. UFUNC takes the member function and one name per
// parameter (the count is checked at compile time); its native entry is generated from the
// member function pointer and calls the virtual, so overrides run when the function is called
// by name. Structs and enums have the same kind of list (BEGIN_STRUCT, DEFINE_ENUM).
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Object/Cast.h"
#include "Engine/Object/Class.h"
#include "Engine/Object/ClassRegistry.h"
#include "Engine/Object/ObjectPtr.h"

#include <cstddef>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Types

template <class T, class Enable = void>
struct TTypeTraits; // not defined for a type reflection does not know: using one fails to compile

template <class T>
const FType* TypeOf() { return TTypeTraits<T>::Get(); }

// Struct and enum reflection, specialised by DECLARE_STRUCT / DECLARE_ENUM next to the type.
template <class T>
struct TStructReflection;
template <class E>
UEnum* StaticEnum();

template <class T>
concept CReflectedStruct = requires { { TStructReflection<T>::Get() } -> std::same_as<UScriptStruct*>; };

bool StructValuesEqual(const UScriptStruct* Struct, const void* A, const void* B);

template <class T>
FType MakeValueType(EPropertyKind Kind, const char* CppName)
{
    FType Type{Kind, CppName, sizeof(T), alignof(T),
        [](void* V) { new (V) T(); },
        [](void* V) { static_cast<T*>(V)->~T(); },
        [](void* D, const void* S) { *static_cast<T*>(D) = *static_cast<const T*>(S); },
        nullptr, std::is_scalar_v<T>};
    if constexpr (std::equality_comparable<T>)
        Type.Equal = [](const void* A, const void* B) { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
    return Type;
}

#define SOLVANTA_SCALAR_TYPE(TType, TKind)                                                              \
    template <>                                                                                         \
    struct TTypeTraits<TType>                                                                           \
    {                                                                                                   \
        static const FType* Get()                                                                       \
        {                                                                                               \
            static const FType Type = MakeValueType<TType>(EPropertyKind::TKind, #TType);               \
            return &Type;                                                                               \
        }                                                                                               \
    };
SOLVANTA_SCALAR_TYPE(bool, Bool)
SOLVANTA_SCALAR_TYPE(uint8, Byte)
SOLVANTA_SCALAR_TYPE(int32, Int)
SOLVANTA_SCALAR_TYPE(float, Float)
SOLVANTA_SCALAR_TYPE(FName, Name)
SOLVANTA_SCALAR_TYPE(FString, String)
SOLVANTA_SCALAR_TYPE(FText, Text)
#undef SOLVANTA_SCALAR_TYPE

template <class E>
struct TTypeTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static const FType* Get()
    {
        static const FType Type = [] {
            FType T = MakeValueType<E>(EPropertyKind::Enum, "enum");
            T.GetEnum = &StaticEnum<E>;
            T.GetEnumValue = [](const void* V) { return static_cast<int64>(*static_cast<const E*>(V)); };
            T.SetEnumValue = [](void* V, int64 N) { *static_cast<E*>(V) = static_cast<E>(N); };
            return T;
        }();
        return &Type;
    }
};

template <CReflectedStruct T>
struct TTypeTraits<T>
{
    static const FType* Get()
    {
        static const FType Type = [] {
            FType Result = MakeValueType<T>(EPropertyKind::Struct, "struct");
            Result.GetStruct = &TStructReflection<T>::Get;
            if (!Result.Equal)
                Result.Equal = [](const void* A, const void* B) { return StructValuesEqual(TStructReflection<T>::Get(), A, B); };
            return Result;
        }();
        return &Type;
    }
};

// Raw object pointers are parameters only (they do not outlive the call); `const UObject*` world
// contexts are among them, so constness is dropped when the value is read generically.
template <class T>
struct TTypeTraits<T*, std::enable_if_t<std::is_base_of_v<UObject, std::remove_const_t<T>>>>
{
    static const FType* Get()
    {
        using FMutable = std::remove_const_t<T>;
        static const FType Type = [] {
            FType R = MakeValueType<T*>(EPropertyKind::Object, "object pointer");
            R.GetReferencedClass = &FMutable::StaticClass;
            R.GetObject = [](const void* V) -> UObject* { return const_cast<FMutable*>(*static_cast<T* const*>(V)); };
            R.SetObject = [](void* V, UObject* O) { *static_cast<T**>(V) = static_cast<FMutable*>(O); };
            return R;
        }();
        return &Type;
    }
};

template <class T>
struct TTypeTraits<TObjectPtr<T>>
{
    static const FType* Get()
    {
        static const FType Type = [] {
            FType R = MakeValueType<TObjectPtr<T>>(EPropertyKind::Object, "object reference");
            R.GetReferencedClass = &T::StaticClass;
            R.GetObject = [](const void* V) -> UObject* { return static_cast<const TObjectPtr<T>*>(V)->Get(); };
            R.SetObject = [](void* V, UObject* O) { *static_cast<TObjectPtr<T>*>(V) = static_cast<T*>(O); };
            return R;
        }();
        return &Type;
    }
};

template <class T>
struct TTypeTraits<TSubclassOf<T>>
{
    static const FType* Get()
    {
        static const FType Type = [] {
            FType R = MakeValueType<TSubclassOf<T>>(EPropertyKind::Class, "class reference");
            R.GetReferencedClass = &T::StaticClass;
            R.GetClassValue = [](const void* V) -> UClass* { return static_cast<const TSubclassOf<T>*>(V)->Get(); };
            R.SetClassValue = [](void* V, UClass* C) { *static_cast<TSubclassOf<T>*>(V) = TSubclassOf<T>(C); };
            return R;
        }();
        return &Type;
    }
};

template <class T>
struct TTypeTraits<TArray<T>>
{
    static const FType* Get()
    {
        static const FType Type = [] {
            FType R = MakeValueType<TArray<T>>(EPropertyKind::Array, "array");
            R.Inner = TypeOf<T>();
            R.ArrayNum = [](const void* V) { return static_cast<const TArray<T>*>(V)->Num(); };
            R.ArrayElement = [](void* V, int32 I) -> void* { return &(*static_cast<TArray<T>*>(V))[size_t(I)]; };
            R.ArrayResize = [](void* V, int32 N) { static_cast<TArray<T>*>(V)->resize(size_t(N)); };
            if (!R.Equal)
                R.Equal = [](const void* A, const void* B) {
                    const auto& X = *static_cast<const TArray<T>*>(A);
                    const auto& Y = *static_cast<const TArray<T>*>(B);
                    if (X.Num() != Y.Num())
                        return false;
                    for (int32 I = 0; I < X.Num(); ++I)
                        if (!TypeOf<T>()->Equal(&X[size_t(I)], &Y[size_t(I)]))
                            return false;
                    return true;
                };
            return R;
        }();
        return &Type;
    }
};

// ---------------------------------------------------------------------------------------------
// Native entries: one per reflected function, generated from its member function pointer.

template <auto Fn>
struct TNativeEntry;

template <class C, class R, class... A, R (C::*Fn)(A...)>
struct TNativeEntry<Fn>
{
    using FArgs = std::tuple<A...>;
    using FReturn = R;
    static constexpr bool bStatic = false;
    static void Call(UObject* Context, FFrame& Stack) { Invoke(static_cast<C*>(Context), Stack, std::index_sequence_for<A...>{}); }
    template <size_t... I>
    static void Invoke(C* Self, FFrame& Stack, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>)
            (Self->*Fn)(Stack.Param<std::decay_t<A>>(I)...);
        else
            Stack.Param<std::decay_t<R>>(sizeof...(A)) = (Self->*Fn)(Stack.Param<std::decay_t<A>>(I)...);
    }
};

template <class C, class R, class... A, R (C::*Fn)(A...) const>
struct TNativeEntry<Fn>
{
    using FArgs = std::tuple<A...>;
    using FReturn = R;
    static constexpr bool bStatic = false;
    static void Call(UObject* Context, FFrame& Stack) { Invoke(static_cast<const C*>(Context), Stack, std::index_sequence_for<A...>{}); }
    template <size_t... I>
    static void Invoke(const C* Self, FFrame& Stack, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>)
            (Self->*Fn)(Stack.Param<std::decay_t<A>>(I)...);
        else
            Stack.Param<std::decay_t<R>>(sizeof...(A)) = (Self->*Fn)(Stack.Param<std::decay_t<A>>(I)...);
    }
};

template <class R, class... A, R (*Fn)(A...)>
struct TNativeEntry<Fn>
{
    using FArgs = std::tuple<A...>;
    using FReturn = R;
    static constexpr bool bStatic = true;
    static void Call(UObject*, FFrame& Stack) { Invoke(Stack, std::index_sequence_for<A...>{}); }
    template <size_t... I>
    static void Invoke(FFrame& Stack, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>)
            Fn(Stack.Param<std::decay_t<A>>(I)...);
        else
            Stack.Param<std::decay_t<R>>(sizeof...(A)) = Fn(Stack.Param<std::decay_t<A>>(I)...);
    }
};

// ---------------------------------------------------------------------------------------------
// Builders used by the declaration lists.

class FClassBuilder
{
public:
    explicit FClassBuilder(UClass* InClass) : Class(InClass) {}

    void Property(const char* Name, size_t Offset, const FType* Type, uint64 Flags);

    template <auto Fn, class... FNames>
    void Function(const char* Name, uint32 Flags, FNames... ParamNames)
    {
        using FEntry = TNativeEntry<Fn>;
        static_assert(sizeof...(FNames) == std::tuple_size_v<typename FEntry::FArgs>,
            "UFUNC needs one name per parameter of the function");
        RegisterNative(Name, &FEntry::Call);
        UFunction* F = BeginFunction(Name, Flags);
        AddParams<typename FEntry::FArgs>(F, std::make_index_sequence<sizeof...(FNames)>{}, ParamNames...);
        if constexpr (!std::is_void_v<typename FEntry::FReturn>)
            AddParam(F, "ReturnValue", TypeOf<std::decay_t<typename FEntry::FReturn>>(), CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        EndFunction(F);
    }

    void ClassInit(UClass::FClassInit Routine) { Class->InitRoutine = Routine; }

    UClass* Class;

private:
    template <class FArgs, size_t... I, class... FNames>
    void AddParams([[maybe_unused]] UFunction* F, std::index_sequence<I...>, FNames... Names)
    {
        (AddParam(F, Names, TypeOf<std::decay_t<std::tuple_element_t<I, FArgs>>>(),
             ParamFlags<std::tuple_element_t<I, FArgs>>()),
            ...);
    }
    template <class A>
    static uint64 ParamFlags()
    {
        uint64 Flags = CPF_Parm;
        if constexpr (std::is_reference_v<A>)
        {
            Flags |= CPF_OutParm | CPF_ReferenceParm;
            if constexpr (std::is_const_v<std::remove_reference_t<A>>)
                Flags |= CPF_ConstParm;
        }
        return Flags;
    }
    void RegisterNative(const char* Name, FNativeFuncPtr Native);
    UFunction* BeginFunction(const char* Name, uint32 Flags);
    static void AddParam(UFunction* F, const char* Name, const FType* Type, uint64 Flags);
    void EndFunction(UFunction* F);
};

class FStructBuilder
{
public:
    explicit FStructBuilder(UScriptStruct* InStruct) : Struct(InStruct) {}
    void Field(const char* Name, size_t Offset, const FType* Type, uint64 Flags = CPF_Edit | CPF_BlueprintVisible);
    void SerializeAsArray() { Struct->bSerializeAsArray = true; }
    UScriptStruct* Struct;
};

// ConstructClass makes the class object from its creation data (names, flags, configuration,
// object size and alignment, factory) and has FinishConstructingClass build its reflection,
// register it and run its initialisation; on a class already fully constructed that does nothing.
// Out is set before the reflection list and the class initialisation run, so classes that refer to
// each other during initialisation find each other.
void FinishConstructingClass(UClass* Class, void (*Declare)(FClassBuilder&));

template <class T>
void ConstructClass(UClass*& Out, const char* Name, const char* PackagePath, const char* ConfigName, uint32 Flags, bool bGameClass)
{
    UClass* SuperClass = nullptr;
    if constexpr (!std::is_same_v<T, UObject>)
        SuperClass = T::Super::StaticClass();
    UClass* Class = new UClass(); // classes live for the whole run of the program
    Out = Class;
    Class->Name = Name;
    Class->PackagePath = PackagePath;
    Class->ConfigName = ConfigName;
    Class->ClassFlags = Flags | CLASS_Native | CLASS_MatchedSerializers;
    Class->SuperStruct = SuperClass;
    Class->ObjectSize = sizeof(T);
    Class->ObjectAlign = alignof(T);
    Class->bGameClass = bGameClass;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        Class->Factory = []() -> UObject* { return new T(); };
    FinishConstructingClass(Class, &T::DeclareReflection);
}

void FinishConstructingStruct(UScriptStruct* Struct, void (*Declare)(FStructBuilder&));

template <class T>
void ConstructStruct(UScriptStruct*& Out, const char* Name, const char* PackagePath, void (*Declare)(FStructBuilder&))
{
    UScriptStruct* Struct = new UScriptStruct();
    Out = Struct;
    Struct->Name = Name;
    Struct->PackagePath = PackagePath;
    Struct->StructType = TypeOf<T>();
    FinishConstructingStruct(Struct, Declare);
}

UEnum* ConstructEnum(const char* Name, const char* PackagePath, const char* Entries);

#define SOLVANTA_OFFSETOF(Type, Member)                                                                 \
    ([]() {                                                                                             \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")        \
        return offsetof(Type, Member);                                                                  \
        _Pragma("GCC diagnostic pop")                                                                   \
    }())

#define SOLVANTA_BEGIN_CLASS(TClass, NameText, PackagePath, ConfigName, ClassFlags, bGame)              \
    UClass* TClass::StaticClass()                                                                       \
    {                                                                                                   \
        static UClass* Class = nullptr;                                                                 \
        if (!Class)                                                                                     \
            ConstructClass<TClass>(Class, NameText, PackagePath, ConfigName, ClassFlags, bGame);        \
        return Class;                                                                                   \
    }                                                                                                   \
    static const FDeferredRegistration TClass##_DeferredRegistration(                                   \
        EDeferredKind::Class, PackagePath, NameText, [] { TClass::StaticClass(); });                   \
    void TClass::DeclareReflection([[maybe_unused]] FClassBuilder& Builder)                             \
    {

// A game class: registered as "<Name>_C" in the package of its content path.
#define BEGIN_GAME_CLASS(TClass, PackagePath, ConfigName, ClassFlags)                                   \
    static_assert(std::is_base_of_v<TClass::Super, TClass>, #TClass " must derive from its declared Super"); \
    SOLVANTA_BEGIN_CLASS(TClass, #TClass "_C", PackagePath, ConfigName, ClassFlags, true)

// An engine class, registered under its engine name ("Actor") in its script package ("/Script/Engine").
#define BEGIN_ENGINE_CLASS(TClass, NameText, PackagePath, ClassFlags)                                  \
    SOLVANTA_BEGIN_CLASS(TClass, NameText, PackagePath, "Engine", ClassFlags, false)

#define END_CLASS() }

#define UPROP(Member, Flags)                                                                            \
    Builder.Property(#Member, SOLVANTA_OFFSETOF(ThisClass, Member), TypeOf<decltype(ThisClass::Member)>(), Flags);
#define UFUNC(Member, Flags, ...) Builder.Function<&ThisClass::Member>(#Member, Flags __VA_OPT__(, ) __VA_ARGS__);
#define UCLASS_INIT(Routine) Builder.ClassInit(Routine);

// Structs: DECLARE_STRUCT(T) in the header after the struct, BEGIN_STRUCT ... END_STRUCT in a .cpp.
#define DECLARE_STRUCT(TStruct)                                                                         \
    template <>                                                                                         \
    struct TStructReflection<TStruct>                                                                   \
    {                                                                                                   \
        static UScriptStruct* Get();                                                                    \
    };

#define BEGIN_STRUCT(TStruct, PackagePath, NameText)                                                    \
    static const FDeferredRegistration TStruct##_DeferredRegistration(                                  \
        EDeferredKind::Struct, PackagePath, NameText, [] { TStructReflection<TStruct>::Get(); });      \
    UScriptStruct* TStructReflection<TStruct>::Get()                                                    \
    {                                                                                                   \
        static UScriptStruct* Struct = nullptr;                                                         \
        if (!Struct)                                                                                    \
            ConstructStruct<TStruct>(Struct, NameText, PackagePath, [](FStructBuilder & Builder) {      \
                using ThisStruct = TStruct;
#define END_STRUCT()                                                                                    \
    });                                                                                                 \
    return Struct;                                                                                      \
    }
#define UFIELD(Member) Builder.Field(#Member, SOLVANTA_OFFSETOF(ThisStruct, Member), TypeOf<decltype(ThisStruct::Member)>());

// Enums: the entries are "A,B,C" (values 0, 1, 2 ...) or "A=1,B=4".
#define DECLARE_ENUM(TEnum)                                                                             \
    template <>                                                                                         \
    UEnum* StaticEnum<TEnum>();
#define DEFINE_ENUM(TEnum, PackagePath, Entries)                                                        \
    template <>                                                                                         \
    UEnum* StaticEnum<TEnum>()                                                                          \
    {                                                                                                   \
        static UEnum* Enum = ConstructEnum(#TEnum, PackagePath, Entries);                               \
        return Enum;                                                                                    \
    }                                                                                                   \
    /* Registered at start-up, so lookups by name find enums nobody has used yet. */                    \
    static UEnum* const TEnum##_Registration = StaticEnum<TEnum>();

// ---------------------------------------------------------------------------------------------
// Parameter blocks and calls by name.

// Memory laid out as a function's parameters, each constructed to its default.
class FParamBlock
{
public:
    explicit FParamBlock(const UFunction* InFunction);
    ~FParamBlock();
    FParamBlock(const FParamBlock&) = delete;
    FParamBlock& operator=(const FParamBlock&) = delete;

    void* Data() { return Memory; }
    const UFunction* GetFunction() const { return Function; }
    void* ParamPtr(size_t Index) { return Function->Properties[Index].ValuePtr(Memory); }

    // Typed access; a type that differs from the parameter's is a broken invariant.
    template <class T>
    T& Get(size_t Index)
    {
        checkf(Function->Properties[Index].Type == TypeOf<T>(), "parameter read with the wrong type");
        return *static_cast<T*>(ParamPtr(Index));
    }
    template <class T>
    T& ReturnValue()
    {
        const FProperty* Return = Function->ReturnProperty();
        checkf(Return && Return->Type == TypeOf<T>(), "return value read with the wrong type");
        return *static_cast<T*>(Return->ValuePtr(Memory));
    }

    // Stores an argument; false when its type does not fit the parameter.
    template <class T>
    bool Assign(size_t Index, const T& Arg);
    template <class T>
    void CopyOut(size_t Index, T& Arg);

private:
    const UFunction* Function;
    uint8* Memory;
    // Most parameter lists are a few words; those live here instead of on the heap, since a block
    // is made for every call by name (each actor's tick, each widget binding).
    static constexpr size_t InlineSize = 128;
    alignas(std::max_align_t) uint8 Inline[InlineSize];
};

template <class T>
bool FParamBlock::Assign(size_t Index, const T& Arg)
{
    const FProperty& Param = Function->Properties[Index];
    using D = std::decay_t<T>;
    if constexpr (std::is_pointer_v<D> && std::is_base_of_v<UObject, std::remove_const_t<std::remove_pointer_t<D>>>)
    {
        UObject* Object = const_cast<std::remove_const_t<std::remove_pointer_t<D>>*>(Arg);
        if (Param.Type->Kind != EPropertyKind::Object)
            return false;
        if (Object && !Object->IsA(Param.Type->GetReferencedClass()))
            return false;
        Param.Type->SetObject(ParamPtr(Index), Object);
        return true;
    }
    else if constexpr (std::is_same_v<D, std::nullptr_t>)
    {
        if (Param.Type->Kind != EPropertyKind::Object)
            return false;
        Param.Type->SetObject(ParamPtr(Index), nullptr);
        return true;
    }
    else
    {
        if (Param.Type != TypeOf<D>())
            return false;
        Param.Type->Copy(ParamPtr(Index), &Arg);
        return true;
    }
}

template <class T>
void FParamBlock::CopyOut(size_t Index, T& Arg)
{
    using D = std::remove_reference_t<T>;
    if constexpr (!std::is_const_v<D>)
    {
        const FProperty& Param = Function->Properties[Index];
        if (!Param.HasAnyFlags(CPF_OutParm))
            return;
        if constexpr (std::is_pointer_v<D> && std::is_base_of_v<UObject, std::remove_pointer_t<D>>)
            Arg = Cast<std::remove_pointer_t<D>>(Param.Type->GetObject(ParamPtr(Index)));
        else if constexpr (!std::is_same_v<D, std::nullptr_t>)
            Param.Type->Copy(&Arg, ParamPtr(Index));
    }
}

int32 NumInputParams(const UFunction* Function);
void ReportBadCall(const UObject* Object, FName FunctionName, const char* Why);

template <class... ArgTypes>
bool UObject::CallFunctionByName(FName FunctionName, ArgTypes&&... Args)
{
    UFunction* Function = FindFunction(FunctionName);
    if (!Function)
    {
        ReportBadCall(this, FunctionName, "no such function");
        return false;
    }
    if (static_cast<int32>(sizeof...(ArgTypes)) != NumInputParams(Function))
    {
        ReportBadCall(this, FunctionName, "wrong number of arguments");
        return false;
    }
    FParamBlock Block(Function);
    size_t Index = 0;
    const bool bAssigned = (Block.Assign(Index++, Args) && ...);
    if (!bAssigned)
    {
        ReportBadCall(this, FunctionName, "an argument does not match its parameter's type");
        return false;
    }
    ProcessEvent(Function, Block.Data());
    Index = 0;
    (Block.CopyOut(Index++, Args), ...);
    return true;
}

// Property access by name. Null (or false) when the property is missing or of another type.
const FProperty* FindPropertyByName(const UObject* Object, FName PropertyName);

template <class T>
T* GetPropertyValuePtr(UObject* Object, FName PropertyName)
{
    const FProperty* Property = FindPropertyByName(Object, PropertyName);
    if (!Property || Property->Type != TypeOf<T>())
        return nullptr;
    return static_cast<T*>(Property->ValuePtr(Object));
}

template <class T>
bool SetPropertyByName(UObject* Object, FName PropertyName, const T& Value)
{
    T* Target = GetPropertyValuePtr<T>(Object, PropertyName);
    if (!Target)
        return false;
    *Target = Value;
    return true;
}

// Sets an object reference property of any object type; false when missing or the class does not fit.
bool SetObjectPropertyByName(UObject* Object, FName PropertyName, UObject* Value);

// Copies every reflected property of Source (same class or a base of Target's) into Target;
// component and other instanced references are skipped: the copy keeps its own.
void CopyReflectedProperties(const UObject* Source, UObject* Target);

// The core value types (vectors, rotators, colours, transforms) are reflected wherever reflection is.
#include "Engine/Object/CoreStructs.h"
