/*
 * Answers lookups on the reflection objects by linear search, following SuperStruct from a type to
 * its bases where inherited members count. The results are pointers into the lists the types hold,
 * or null when nothing matches, so those lists must not be changed while a result is in use.
 * GetDefaultObject is the one method here that changes its object.
 */
#include "Engine/Object/Class.h"

#include "Engine/Object/Object.h"

std::vector<const FProperty*> UStruct::AllProperties() const
{
    // Recursing first puts the bases' properties in front: a base with A and a child with B give
    // A, B.
    std::vector<const FProperty*> Result = SuperStruct ? SuperStruct->AllProperties() : std::vector<const FProperty*>{};
    for (const FProperty& Property : Properties)
        Result.push_back(&Property);
    return Result;
}

const FProperty* UStruct::FindProperty(FName PropertyName) const
{
    // The search starts at the most derived type, so a property there hides a base's property of
    // the same name.
    for (const UStruct* S = this; S; S = S->SuperStruct)
        for (const FProperty& Property : S->Properties)
            if (Property.Name == PropertyName)
                return &Property;
    return nullptr;
}

const FEnumEntry* UEnum::FindByName(FName EntryName) const
{
    for (const FEnumEntry& Entry : Entries)
        if (Entry.Name == EntryName)
            return &Entry;
    return nullptr;
}

const FEnumEntry* UEnum::FindByValue(int64 Value) const
{
    // When two entries share a value, the first in the list wins.
    for (const FEnumEntry& Entry : Entries)
        if (Entry.Value == Value)
            return &Entry;
    return nullptr;
}

const FProperty* UFunction::ReturnProperty() const
{
    // The emptiness test must come first, as back() on an empty vector is undefined.
    return !Properties.empty() && Properties.back().HasAnyFlags(CPF_ReturnParm) ? &Properties.back() : nullptr;
}

bool UClass::IsChildOf(const UClass* SomeBase) const
{
    // A class counts as a child of itself; a null SomeBase gives false, since the loop ends before
    // comparing null.
    for (const UClass* C = this; C; C = C->GetSuperClass())
        if (C == SomeBase)
            return true;
    return false;
}

UFunction* UClass::FindFunctionByName(FName FunctionName, bool bIncludeSuper) const
{
    // With bIncludeSuper false the step yields null, so only this class's own functions are
    // searched.
    for (const UClass* C = this; C; C = bIncludeSuper ? C->GetSuperClass() : nullptr)
        for (const auto& Function : C->Functions)
            if (Function->Name == FunctionName)
                return Function.get();
    return nullptr;
}

FNativeFuncPtr UClass::FindNativeFunction(FName FunctionName) const
{
    for (const auto& [Name, Entry] : NativeFunctionTable)
        if (Name == FunctionName)
            return Entry;
    return nullptr;
}

UObject* UClass::FindComponentTemplate(FName TemplateName) const
{
    for (const UClass* C = this; C; C = C->GetSuperClass())
        for (UObject* Template : C->ComponentTemplates)
            if (Template && Template->GetFName() == TemplateName)
                return Template;
    return nullptr;
}

UObject* UClass::FindClassOwnedObject(FName ObjectName) const
{
    for (UObject* Object : ClassOwnedObjects)
        if (Object && Object->GetFName() == ObjectName)
            return Object;
    return nullptr;
}

UObject* UClass::GetDefaultObject()
{
    // Built once, then reused; "Sun_C" gets a default object named "Default__Sun_C". A class
    // without a Factory returns null.
    if (!DefaultObject && Factory)
        DefaultObject = StaticConstructObject(this, nullptr, FName("Default__" + GetName()), RF_ClassDefaultObject);
    return DefaultObject;
}
