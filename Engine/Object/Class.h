// The reflection objects: properties, structs, classes, functions and enums.
//
// They are metadata, not UObjects: made once per run of the program (on the first call of a
// class's accessor) and never freed. A UClass knows its name ("Sun_C"), its package
// ("/Game/Blueprints/Sun"), its base, its reflected properties and functions in declaration
// order, how to construct an instance, and what its class initialisation filled in (used assets,
// referenced classes, component templates, binding objects, widget trees).
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Type.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UObject;
class UClass;
struct FFrame;

// Property flags (CPF_). Groups below name the combinations classes use.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_BlueprintVisible = 1ull << 1,
    CPF_BlueprintReadOnly = 1ull << 2,
    CPF_DisableEditOnInstance = 1ull << 3,
    CPF_DisableEditOnTemplate = 1ull << 4,
    CPF_ExposeOnSpawn = 1ull << 5,
    CPF_ExportObject = 1ull << 6,
    CPF_InstancedReference = 1ull << 7,
    CPF_NonTransactional = 1ull << 8,
    CPF_Transient = 1ull << 9,
    CPF_DuplicateTransient = 1ull << 10,
    CPF_Interp = 1ull << 11,
    CPF_ContainsInstancedReference = 1ull << 12,
    CPF_Parm = 1ull << 13,
    CPF_OutParm = 1ull << 14,
    CPF_ReturnParm = 1ull << 15,
    CPF_ReferenceParm = 1ull << 16,
    CPF_ConstParm = 1ull << 17,

    // A component an actor creates in its constructor.
    CPF_GroupComponent = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference | CPF_NonTransactional,
    // A widget of a widget tree that is a variable.
    CPF_GroupWidget = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference,
    CPF_GroupWidgetHidden = CPF_ExportObject | CPF_InstancedReference,
    // A tuning value set once on the class.
    CPF_GroupClassDefault = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance,
    // A value a placed or spawned instance may change.
    CPF_GroupPerInstance = CPF_Edit | CPF_BlueprintVisible,
    // A value set when an actor is spawned.
    CPF_GroupSpawnParameter = CPF_Edit | CPF_BlueprintVisible | CPF_ExposeOnSpawn,
    // A reference a placed instance holds (the ring a body stands on).
    CPF_GroupInstanceReference = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Interp,
    // Event-graph temporaries; never saved.
    CPF_GroupGraphState = CPF_Transient | CPF_DuplicateTransient,
};

// Function flags (FUNC_).
enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_Native = 1u << 1,
    FUNC_Event = 1u << 2,
    FUNC_Public = 1u << 3,
    FUNC_Static = 1u << 4,
    FUNC_HasOutParms = 1u << 5,
    FUNC_HasDefaults = 1u << 6,
    FUNC_BlueprintCallable = 1u << 7,
    FUNC_BlueprintPure = 1u << 8,
    FUNC_BlueprintEvent = 1u << 9,

    // Overrides of engine events (ReceiveBeginPlay, ReceiveTick ...).
    FUNC_GroupEvent = FUNC_Native | FUNC_Event | FUNC_Public,
    // Ordinary game functions.
    FUNC_GroupCallable = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable,
    // Queries without effects and without out-parameters.
    FUNC_GroupPure = FUNC_GroupCallable | FUNC_BlueprintPure,
    // Functions with out-parameters.
    FUNC_GroupCallableOut = FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults | FUNC_BlueprintCallable,
    FUNC_GroupPureOut = FUNC_GroupCallableOut | FUNC_BlueprintPure,
    // Static library functions.
    FUNC_GroupStatic = FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults
        | FUNC_BlueprintCallable,
    // Event-graph entries resumed by latent actions.
    FUNC_GroupUbergraph = FUNC_Final | FUNC_Native | FUNC_Public,
    // Input and widget event handlers, reached only through their bindings.
    FUNC_GroupHandler = FUNC_Native | FUNC_Public,
};

// Class flags (CLASS_).
enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Config = 1u << 0,
    CLASS_Transient = 1u << 1,
    CLASS_NotPlaceable = 1u << 2,
    CLASS_HasInstancedReference = 1u << 3,
    CLASS_EditInlineNew = 1u << 4,
    CLASS_DefaultToInstanced = 1u << 5,
    CLASS_Native = 1u << 6,
    CLASS_MatchedSerializers = 1u << 7,
    CLASS_Abstract = 1u << 8,
};

struct FProperty
{
    FName Name;
    const FType* Type = nullptr;
    uint32 Offset = 0;  // within the owning object, struct or parameter block
    uint64 Flags = CPF_None;

    void* ValuePtr(void* Container) const { return static_cast<uint8*>(Container) + Offset; }
    const void* ValuePtr(const void* Container) const { return static_cast<const uint8*>(Container) + Offset; }
    bool HasAnyFlags(uint64 Mask) const { return (Flags & Mask) != 0; }
    // Editable on a placed or spawned instance (what a map file may set).
    bool IsEditableOnInstance() const { return HasAnyFlags(CPF_Edit) && !HasAnyFlags(CPF_DisableEditOnInstance); }
};

class UStruct
{
public:
    virtual ~UStruct() = default;

    FName GetFName() const { return Name; }
    const std::string& GetName() const { return Name.ToString(); }
    const std::string& GetPackagePath() const { return PackagePath; }
    std::string GetPathName() const { return PackagePath + "." + Name.ToString(); }
    UStruct* GetSuperStruct() const { return SuperStruct; }

    // Own properties, declaration order; AllProperties() starts with the bases' properties.
    const std::vector<FProperty>& GetOwnProperties() const { return Properties; }
    std::vector<const FProperty*> AllProperties() const;
    const FProperty* FindProperty(FName PropertyName) const;

    FName Name;
    std::string PackagePath;
    UStruct* SuperStruct = nullptr;
    std::vector<FProperty> Properties;
};

class UScriptStruct : public UStruct
{
public:
    const FType* StructType = nullptr;
    bool bSerializeAsArray = false;  // vectors, rotators, colours: [x, y, z] in maps and dumps
};

struct FEnumEntry
{
    FName Name;
    int64 Value;
};

class UEnum
{
public:
    FName Name;
    std::string PackagePath;
    std::vector<FEnumEntry> Entries;

    const FEnumEntry* FindByName(FName EntryName) const;
    const FEnumEntry* FindByValue(int64 Value) const;
};

using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack);

class UFunction : public UStruct
{
public:
    UClass* OwnerClass = nullptr;
    uint32 FunctionFlags = FUNC_None;
    uint32 ParmsSize = 0;
    uint32 ParmsAlign = 1;
    bool bPlainParms = false; // every parameter is a plain scalar: a block is zeroed, not constructed
    FNativeFuncPtr Native = nullptr;

    // Parameters are the function's properties, in order; the return value is the last one.
    const std::vector<FProperty>& Params() const { return Properties; }
    const FProperty* ReturnProperty() const;
    bool HasAnyFunctionFlags(uint32 Mask) const { return (FunctionFlags & Mask) != 0; }
};

// The call frame a native entry reads its parameters from.
struct FFrame
{
    UFunction* Node = nullptr;
    uint8* Locals = nullptr;  // the parameter block

    template <class T>
    T& Param(size_t Index) const { return *reinterpret_cast<T*>(Locals + Node->Properties[Index].Offset); }
};

// One object as the asset table names it. Plain strings, not FNames: names compare without case
// and keep the first spelling seen, and these must read back exactly as the table gives them.
struct FBlueprintDependencyObjectRef
{
    FString PackageName;       // "/Script/Engine", "/Game/Materials/M_Spit"
    FString ObjectName;        // "SceneComponent", "M_Spit", "Sun_C"
    FString ClassPackageName;  // "/Script/CoreUObject" for types, "/Script/Engine" or "/Script/Paper2D" for assets
    FString ClassName;         // "Class", "ScriptStruct", "Enum", "DynamicClass" or the asset class ("Material")
    FString OuterName;         // empty in every entry of the game's table

    bool IsEmpty() const { return PackageName.empty() && ObjectName.empty() && ClassPackageName.empty() && ClassName.empty() && OuterName.empty(); }
    // "/Game/Materials/M_Spit.M_Spit", "/Script/Engine.SceneComponent"
    FString GetObjectPath() const { return PackageName + "." + ObjectName; }
    bool operator==(const FBlueprintDependencyObjectRef&) const = default;
};

// The dependency bits of a list entry. The first set says how the class needs the object, the
// second how its default object does; exactly one bit of the first set is set in every entry.
enum EBlueprintDependencyBits : uint8
{
    BDB_None = 0,
    BDB_Declaration = 1u << 0,           // first set: base class, property and parameter types, the event-graph frame
    BDB_Used = 1u << 1,                  // first set: used by the class, its defaults or the classes it refers to
    BDB_ChildActorClass = 1u << 2,       // second set: needed by a child-actor class the default object creates
};

// One entry of a class's list as written down: the table index and the two sets of bits.
struct FCompactBlueprintDependencyData
{
    int16 ObjectRefIndex = -1;  // index into the game's asset table
    uint8 ClassDependency = 0;  // first set (EBlueprintDependencyBits)
    uint8 CDODependency = 0;    // second set (EBlueprintDependencyBits)
};

// One record of a class's direct-use or dependency list: the looked-up table entry with its bits.
struct FBlueprintDependencyData
{
    FBlueprintDependencyObjectRef ObjectRef;
    int16 ObjectRefIndex = -1;  // where ObjectRef came from in the table
    uint8 ClassDependency = 0;  // first set (EBlueprintDependencyBits)
    uint8 CDODependency = 0;    // second set (EBlueprintDependencyBits)

    FBlueprintDependencyData() = default;
    FBlueprintDependencyData(const FBlueprintDependencyObjectRef& InObjectRef, const FCompactBlueprintDependencyData& Compact)
        : ObjectRef(InObjectRef), ObjectRefIndex(Compact.ObjectRefIndex), ClassDependency(Compact.ClassDependency),
          CDODependency(Compact.CDODependency)
    {
    }
};

class UClass : public UStruct
{
public:
    using FFactory = UObject* (*)();
    using FClassInit = void (*)(UClass* Class);

    FName ConfigName;                      // "Game" or "Engine": where the class's configuration lives
    uint32 ClassFlags = CLASS_None;
    FFactory Factory = nullptr;
    FClassInit InitRoutine = nullptr;     // the class's own initialisation content
    uint32 ObjectSize = 0;                 // sizeof the C++ class, handed over when the class is made
    uint32 ObjectAlign = 0;                // alignof the C++ class
    bool bGameClass = false;               // a game class (name ends in "_C")
    // Set once reflection and initialisation have run; constructing the class again then does
    // nothing, so what initialisation added is never added twice.
    bool bFullyConstructed = false;

    // What the class registers: one (function name, native entry) per reflected function, in
    // declaration order. Each function object takes its native entry from here.
    std::vector<std::pair<FName, FNativeFuncPtr>> NativeFunctionTable;
    std::vector<std::unique_ptr<UFunction>> Functions;      // own functions, declaration order

    // What class initialisation fills in. It starts from an empty class: everything after
    // UsedAssets is checked empty, in this order, before the class's own initialisation runs. The
    // game's classes never fill Timelines, ComponentClassOverrides or AnimClassImplementation;
    // they are kept for that check.
    TArray<UObject*> UsedAssets;
    TArray<const UStruct*> ReferencedConvertedFields;
    TArray<UObject*> MiscConvertedSubobjects;
    TArray<UObject*> DynamicBindingObjects;
    TArray<UObject*> ComponentTemplates;
    TArray<UObject*> Timelines;
    TArray<UObject*> ComponentClassOverrides;
    UObject* AnimClassImplementation = nullptr;

    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    bool IsChildOf(const UClass* SomeBase) const;
    UFunction* FindFunctionByName(FName FunctionName, bool bIncludeSuper = true) const;
    // The class's own registered native entry of that name; null when it registered none.
    FNativeFuncPtr FindNativeFunction(FName FunctionName) const;
    UObject* FindComponentTemplate(FName TemplateName) const;
    // An object the class initialisation made in the class (a child-actor template ...), by name.
    UObject* FindClassOwnedObject(FName ObjectName) const;

    // The class default object, made on first use.
    UObject* GetDefaultObject();

    // Objects the class initialisation creates "in the class" (templates, trees, bindings) use
    // this as their outer's stand-in: they live as long as the class.
    std::vector<UObject*> ClassOwnedObjects;

private:
    UObject* DefaultObject = nullptr;
};
