/*
 * Builds the runtime descriptions of classes, structs, enums and functions, and uses them to
 * handle values whose C++ type is not known at the call. Builders append properties with byte
 * offsets and type records; the FinishConstructing functions run the declarations and hand the
 * result to FClassRegistry. Function parameters get their offsets in EndFunction, and FParamBlock
 * then allocates, constructs and destroys a block with that layout. The remaining helpers find,
 * set, compare and copy values through the same offsets.
 */
#include "Engine/Object/Reflection.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

const char* LexToString(EPropertyKind Kind)
{
    switch (Kind)
    {
    case EPropertyKind::Bool: return "bool";
    case EPropertyKind::Byte: return "byte";
    case EPropertyKind::Int: return "int";
    case EPropertyKind::Float: return "float";
    case EPropertyKind::Name: return "name";
    case EPropertyKind::String: return "string";
    case EPropertyKind::Text: return "text";
    case EPropertyKind::Struct: return "struct";
    case EPropertyKind::Enum: return "enum";
    case EPropertyKind::Array: return "array";
    case EPropertyKind::Object: return "object";
    case EPropertyKind::Class: return "class";
    }
    return "unknown";
}

void FClassBuilder::Property(const char* Name, size_t Offset, const FType* Type, uint64 Flags)
{
    Class->Properties.push_back({FName(Name), Type, static_cast<uint32>(Offset), Flags});
}

void FClassBuilder::RegisterNative(const char* Name, FNativeFuncPtr Native)
{
    Class->NativeFunctionTable.emplace_back(FName(Name), Native);
}

UFunction* FClassBuilder::BeginFunction(const char* Name, uint32 Flags)
{
    auto Function = std::make_unique<UFunction>();
    Function->Name = Name;
    Function->PackagePath = Class->GetPathName();
    Function->OwnerClass = Class;
    Function->FunctionFlags = Flags;
    // The native entry is looked up now, so RegisterNative must have run for this name before
    // BeginFunction for it to be found.
    Function->Native = Class->FindNativeFunction(Function->Name);
    UFunction* Raw = Function.get();
    Class->Functions.push_back(std::move(Function));
    return Raw;
}

void FClassBuilder::AddParam(UFunction* F, const char* Name, const FType* Type, uint64 Flags)
{
    // Offset 0 is a placeholder until EndFunction lays out the whole list.
    F->Properties.push_back({FName(Name), Type, 0, Flags});
}

void FClassBuilder::EndFunction(UFunction* F)
{
    uint32 Offset = 0;
    F->bPlainParms = true;
    for (FProperty& Param : F->Properties)
    {
        // Rounds up to the next multiple of the alignment. With a 1-byte parameter followed by a
        // 4-byte one aligned to 4, the first sits at 0, then (1 + 4 - 1) / 4 * 4 = 4 places the
        // second, and ParmsSize ends as 8.
        Offset = (Offset + Param.Type->Align - 1) / Param.Type->Align * Param.Type->Align;
        Param.Offset = Offset;
        Offset += Param.Type->Size;
        F->ParmsAlign = std::max(F->ParmsAlign, Param.Type->Align);
        F->bPlainParms = F->bPlainParms && Param.Type->bPlainScalar;
        if (Param.HasAnyFlags(CPF_OutParm) && !Param.HasAnyFlags(CPF_ReturnParm))
            F->FunctionFlags |= FUNC_HasOutParms;
    }
    F->ParmsSize = Offset;
}

void FStructBuilder::Field(const char* Name, size_t Offset, const FType* Type, uint64 Flags)
{
    Struct->Properties.push_back({FName(Name), Type, static_cast<uint32>(Offset), Flags});
}

namespace
{
// Class initialisation begins with a class that holds nothing yet: content already in it (put
// there by the declaration list, or by a construction of the same class still under way) would be
// kept beside what the initialisation adds. Each check reports once, in the development build, and the program goes on.
void CheckClassIsEmpty(const UClass* Class)
{
    ensure(Class->ReferencedConvertedFields.IsEmpty());
    ensure(Class->MiscConvertedSubobjects.IsEmpty());
    ensure(Class->DynamicBindingObjects.IsEmpty());
    ensure(Class->ComponentTemplates.IsEmpty());
    ensure(Class->Timelines.IsEmpty());
    ensure(Class->ComponentClassOverrides.IsEmpty());
    ensure(Class->AnimClassImplementation == nullptr);
}
} // namespace

void FinishConstructingClass(UClass* Class, void (*Declare)(FClassBuilder&))
{
    if (Class->bFullyConstructed)
        return;
    FClassRegistry::Get().PreloadDependencies(Class->PackagePath);
    FClassBuilder Builder(Class);
    Declare(Builder);
    // Registered before InitRoutine runs, so a lookup by name during initialisation already finds
    // this class.
    FClassRegistry::Get().RegisterClass(Class);
    CheckClassIsEmpty(Class);
    if (Class->InitRoutine)
        Class->InitRoutine(Class);
    // Set last, so the flag is not yet true while the init routine is still filling the class.
    Class->bFullyConstructed = true;
}

void FinishConstructingStruct(UScriptStruct* Struct, void (*Declare)(FStructBuilder&))
{
    FStructBuilder Builder(Struct);
    Declare(Builder);
    FClassRegistry::Get().RegisterStruct(Struct);
}

UEnum* ConstructEnum(const char* Name, const char* PackagePath, const char* Entries)
{
    UEnum* Enum = new UEnum(); // enums live for the whole run of the program
    Enum->Name = Name;
    Enum->PackagePath = PackagePath;
    std::stringstream Stream(Entries);
    std::string Item;
    // Next is the value for an entry that gives none. "A, B = 5, C" yields A 0, B 5 and C 6, since
    // an explicit value restarts the count from there.
    int64 Next = 0;
    while (std::getline(Stream, Item, ','))
    {
        const auto First = Item.find_first_not_of(' ');
        const auto Last = Item.find_last_not_of(' ');
        // Blank pieces, such as one between two commas, add no entry and use up no value.
        if (First == std::string::npos)
            continue;
        Item = Item.substr(First, Last - First + 1);
        const auto Equals = Item.find('=');
        if (Equals != std::string::npos)
        {
            Next = std::strtoll(Item.c_str() + Equals + 1, nullptr, 10);
            Item = Item.substr(0, Item.find_last_not_of(' ', Equals - 1) + 1);
        }
        Enum->Entries.push_back({FName(Item), Next++});
    }
    FClassRegistry::Get().RegisterEnum(Enum);
    return Enum;
}

// Compares field by field, so padding bytes do not matter. A field type without an Equal function
// makes the result false even for identical values; a struct with no fields compares equal.
bool StructValuesEqual(const UScriptStruct* Struct, const void* A, const void* B)
{
    for (const FProperty* Field : Struct->AllProperties())
        if (!Field->Type->Equal || !Field->Type->Equal(Field->ValuePtr(A), Field->ValuePtr(B)))
            return false;
    return true;
}

FParamBlock::FParamBlock(const UFunction* InFunction) : Function(InFunction)
{
    // Align is never below that of max_align_t, so the equality test that follows means the
    // parameters need nothing stricter. A block goes to the heap when it is larger than InlineSize
    // or needs more alignment than that.
    const size_t Align = std::max<size_t>(Function->ParmsAlign, alignof(std::max_align_t));
    Memory = Function->ParmsSize <= InlineSize && Align == alignof(std::max_align_t)
        ? Inline
        : static_cast<uint8*>(::operator new(std::max<size_t>(Function->ParmsSize, 1), std::align_val_t(Align)));
    // Events raised every frame (a tick's time, an overlap's actor) take only scalars.
    if (Function->bPlainParms)
        std::memset(Memory, 0, Function->ParmsSize);
    else
        for (const FProperty& Param : Function->Properties)
            Param.Type->Construct(Param.ValuePtr(Memory));
}

FParamBlock::~FParamBlock()
{
    // Mirrors the constructor: a plain block was zeroed, not constructed, so there is nothing to
    // destruct.
    if (!Function->bPlainParms)
        for (const FProperty& Param : Function->Properties)
            Param.Type->Destruct(Param.ValuePtr(Memory));
    if (Memory == Inline)
        return;
    // Aligned delete must be given the same alignment as the matching new, so it is worked out the
    // same way.
    const size_t Align = std::max<size_t>(Function->ParmsAlign, alignof(std::max_align_t));
    ::operator delete(Memory, std::align_val_t(Align));
}

int32 NumInputParams(const UFunction* Function)
{
    int32 Count = 0;
    // Out-parameters count as inputs here; only the return value is left out.
    for (const FProperty& Param : Function->Properties)
        Count += Param.HasAnyFlags(CPF_ReturnParm) ? 0 : 1;
    return Count;
}

void ReportBadCall(const UObject* Object, FName FunctionName, const char* Why)
{
    ScriptMessages().Error(FormatString("Cannot call %s on %s: %s.", FunctionName.c_str(),
        Object ? Object->GetName().c_str() : "None", Why));
}

const FProperty* FindPropertyByName(const UObject* Object, FName PropertyName)
{
    return Object && Object->GetClass() ? Object->GetClass()->FindProperty(PropertyName) : nullptr;
}

bool SetObjectPropertyByName(UObject* Object, FName PropertyName, UObject* Value)
{
    const FProperty* Property = FindPropertyByName(Object, PropertyName);
    if (!Property || Property->Type->Kind != EPropertyKind::Object)
        return false;
    // A null Value skips the class check and clears the property.
    if (Value && !Value->IsA(Property->Type->GetReferencedClass()))
        return false;
    Property->Type->SetObject(Property->ValuePtr(Object), Value);
    return true;
}

void CopyReflectedProperties(const UObject* Source, UObject* Target)
{
    // The offsets come from the source's class, so they fit the target only if it is of that class
    // or a subclass.
    if (!Source || !Target || !Target->GetClass()->IsChildOf(Source->GetClass()))
        return;
    for (const FProperty* Property : Source->GetClass()->AllProperties())
    {
        // The target keeps its own instanced objects; copying the reference would leave it
        // referring to the source's.
        if (Property->HasAnyFlags(CPF_InstancedReference))
            continue;
        Property->Type->Copy(Property->ValuePtr(Target), Property->ValuePtr(Source));
    }
}
