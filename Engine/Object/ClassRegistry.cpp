/*
 * Keeps the process-wide tables that static registrations fill and engine start-up then works
 * through. A deferred registration only records strings and a function pointer;
 * ProcessDeferredRegistrations later calls each recorded accessor, and finished types arrive
 * through the Register calls to be searched by the Find functions. Modules take the same two
 * steps: a creator is recorded first, and StartupModules makes the instance.
 */
#include "Engine/Object/ClassRegistry.h"

#include "Engine/Core/Assert.h"

FDeferredRegistration::FDeferredRegistration(EDeferredKind Kind, const char* PackagePath, const char* Name, void (*Register)())
{
    FClassRegistry::Get().AddDeferred(Kind, PackagePath, Name, Register);
}

FClassRegistry& FClassRegistry::Get()
{
    // A function-local static is built on first use, so static initialisers in other files can
    // register here whatever order they run in.
    static FClassRegistry Instance;
    return Instance;
}

void FClassRegistry::AddDeferred(EDeferredKind Kind, std::string PackagePath, std::string Name, void (*Register)())
{
    // Both strings are copied here because the next statement moves them away.
    PackageTypes[PackagePath].push_back(Name);
    Deferred.push_back({Kind, std::move(PackagePath), std::move(Name), Register});
}

void FClassRegistry::ProcessDeferredRegistrations()
{
    // Indexed loop: creating a class may register nothing new, but stay safe if it does.
    for (size_t I = 0; I < Deferred.size(); ++I)
    {
        if (Deferred[I].bDone)
            continue;
        // Marked before the call, so a nested run started from inside Register skips this entry
        // instead of entering it again.
        Deferred[I].bDone = true;
        Deferred[I].Register();
    }
}

void FClassRegistry::RegisterClass(UClass* Class) { Classes.push_back(Class); }
void FClassRegistry::RegisterStruct(UScriptStruct* Struct) { Structs.push_back(Struct); }
void FClassRegistry::RegisterEnum(UEnum* Enum) { Enums.push_back(Enum); }

namespace
{
template <class T>
T* FindByPathOrName(const std::vector<T*>& Items, std::string_view Key)
{
    // A slash decides how the key is read: "/Game/Blueprints/Sun" is compared with paths only,
    // "Sun_C" with names only. When several items match, the earliest registered one wins.
    const bool bHasPath = Key.find('/') != std::string_view::npos;
    for (T* Item : Items)
    {
        if (!bHasPath)
        {
            if (FName(Key) == Item->Name)
                return Item;
            continue;
        }
        if (Key == Item->GetPathName() || Key == Item->PackagePath)
            return Item;
    }
    return nullptr;
}
} // namespace

UClass* FClassRegistry::FindClass(std::string_view PathOrName) const { return FindByPathOrName(Classes, PathOrName); }
UScriptStruct* FClassRegistry::FindStruct(std::string_view PathOrName) const { return FindByPathOrName(Structs, PathOrName); }

UEnum* FClassRegistry::FindEnum(std::string_view Name) const
{
    for (UEnum* Enum : Enums)
        if (FName(Name) == Enum->Name)
            return Enum;
    return nullptr;
}

void FClassRegistry::RegisterConvertedClass(std::string PackagePath, FDependencyListRoutine Routine)
{
    DependencyLists[std::move(PackagePath)] = Routine;
}

FDependencyListRoutine FClassRegistry::FindDependencyList(std::string_view PackagePath) const
{
    const auto It = DependencyLists.find(PackagePath);
    return It == DependencyLists.end() ? nullptr : It->second;
}

void FClassRegistry::PreloadDependencies(std::string_view PackagePath) const
{
    if (!Preloader)
        return;
    if (FDependencyListRoutine Routine = FindDependencyList(PackagePath))
        Preloader(Routine);
}

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Instance;
    return Instance;
}

void FModuleManager::RegisterStaticModule(std::string Name, FCreator Creator)
{
    for (const FModule& Module : Modules)
        checkf(Module.Name != Name, "a module is registered twice");
    Modules.push_back({std::move(Name), Creator, nullptr});
}

void FModuleManager::StartupModules()
{
    for (FModule& Module : Modules)
    {
        if (Module.Instance)
            continue;
        // Instance is set before StartupModule runs, so FindModule already returns the module
        // during its own start-up, and a later StartupModules call skips it.
        Module.Instance = Module.Creator();
        Module.Instance->StartupModule();
    }
}

bool FModuleManager::IsModuleRegistered(std::string_view Name) const
{
    for (const FModule& Module : Modules)
        if (Module.Name == Name)
            return true;
    return false;
}

// Null for an unknown name and also for a module that is registered but not started;
// IsModuleRegistered tells the two apart.
IModuleInterface* FModuleManager::FindModule(std::string_view Name) const
{
    for (const FModule& Module : Modules)
        if (Module.Name == Name)
            return Module.Instance.get();
    return nullptr;
}

std::vector<std::string> FModuleManager::ModuleNames() const
{
    std::vector<std::string> Names;
    for (const FModule& Module : Modules)
        Names.push_back(Module.Name);
    return Names;
}
