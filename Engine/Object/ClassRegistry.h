// Where classes, structs, enums and modules are found, and how they get there.
//
// Before the engine starts only static registrations run: each class and struct records a
// deferred registration (its package path, its name and its accessor), each module its creator,
// and each class of the game its dependency-list routine under its package path. The engine
// then processes the deferred registrations (each accessor creates its class once) and starts
// the modules. Lookups accept an object path ("/Game/Blueprints/Sun.Sun_C"), a package path
// ("/Game/Blueprints/Sun") or a bare name ("Sun_C", "Actor").
#pragma once

#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Class.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class EDeferredKind : uint8
{
    Class,
    Struct,
};

struct FDeferredRegistration
{
    FDeferredRegistration(EDeferredKind Kind, const char* PackagePath, const char* Name, void (*Register)());
};

// A module object lives from StartupModules until the program ends, past the last engine run:
// the manager releases it then, and releasing it is all its end does.
class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
};

// The module implementation that does nothing at start-up.
class FDefaultModuleImpl : public IModuleInterface
{
};

using FDependencyListRoutine = void (*)(TArray<FBlueprintDependencyData>& OutDependencies);

class FClassRegistry
{
public:
    static FClassRegistry& Get();

    void AddDeferred(EDeferredKind Kind, std::string PackagePath, std::string Name, void (*Register)());
    // Creates every class and struct registered so far (each exactly once).
    void ProcessDeferredRegistrations();

    void RegisterClass(UClass* Class);
    void RegisterStruct(UScriptStruct* Struct);
    void RegisterEnum(UEnum* Enum);

    UClass* FindClass(std::string_view PathOrName) const;
    UScriptStruct* FindStruct(std::string_view PathOrName) const;
    UEnum* FindEnum(std::string_view Name) const;
    const std::vector<UClass*>& AllClasses() const { return Classes; }

    // The map from dynamic type packages to the type names they hold.
    const std::map<std::string, std::vector<std::string>>& DynamicPackages() const { return PackageTypes; }

    // The class dependency registry: a dependency-list routine per package path.
    void RegisterConvertedClass(std::string PackagePath, FDependencyListRoutine Routine);
    FDependencyListRoutine FindDependencyList(std::string_view PackagePath) const;

    // Loads what a class's dependency list names; installed by the asset module and run before
    // a class is constructed, so every asset a class depends on is loaded first.
    using FDependencyPreloader = void (*)(FDependencyListRoutine Routine);
    void SetDependencyPreloader(FDependencyPreloader InPreloader) { Preloader = InPreloader; }
    void PreloadDependencies(std::string_view PackagePath) const;

private:
    struct FDeferred
    {
        EDeferredKind Kind;
        std::string PackagePath;
        std::string Name;
        void (*Register)();
        bool bDone = false;
    };
    std::vector<FDeferred> Deferred;
    std::vector<UClass*> Classes;
    std::vector<UScriptStruct*> Structs;
    std::vector<UEnum*> Enums;
    std::map<std::string, std::vector<std::string>> PackageTypes;
    std::map<std::string, FDependencyListRoutine, std::less<>> DependencyLists;
    FDependencyPreloader Preloader = nullptr;
};

class FModuleManager
{
public:
    static FModuleManager& Get();

    using FCreator = std::unique_ptr<IModuleInterface> (*)();
    void RegisterStaticModule(std::string Name, FCreator Creator);
    // Creates and starts every registered module that is not started yet, in registration order.
    void StartupModules();
    bool IsModuleRegistered(std::string_view Name) const;
    IModuleInterface* FindModule(std::string_view Name) const;
    std::vector<std::string> ModuleNames() const;

private:
    struct FModule
    {
        std::string Name;
        FCreator Creator;
        std::unique_ptr<IModuleInterface> Instance;
    };
    std::vector<FModule> Modules;
};

// A statically linked module: `IMPLEMENT_MODULE(FDefaultModuleImpl, Solvanta)` at file scope.
struct FStaticModuleRegistration
{
    FStaticModuleRegistration(const char* Name, FModuleManager::FCreator Creator)
    {
        FModuleManager::Get().RegisterStaticModule(Name, Creator);
    }
};

#define IMPLEMENT_MODULE(TModuleImpl, ModuleName)                                                       \
    void Register##ModuleName##Module()                                                                 \
    {                                                                                                   \
        FModuleManager::Get().RegisterStaticModule(                                                     \
            #ModuleName, []() -> std::unique_ptr<IModuleInterface> { return std::make_unique<TModuleImpl>(); }); \
    }                                                                                                   \
    static const int ModuleName##_ModuleRegistration = (Register##ModuleName##Module(), 0);
