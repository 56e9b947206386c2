// The game module's registrations: both modules, every class and the OrbiterData struct under
// their content paths, their reflection records, and what class initialisation put in them.
#include "Engine/Object/ClassRegistry.h"
#include "Engine/Object/Reflection.h"
#include "Source/Board/BaseOrbiter.h"
#include "Source/Board/OrbiterData.h"
#include "Source/Board/Sun.h"
#include "Source/Game/HUD.h"
#include "Source/Orbiters/MagnetZone.h"
#include "Tests/Game/GameFlowWorld.h"

#include <algorithm>

namespace
{
TEST(ModuleRegistration, BothModulesAreRegistered)
{
    EXPECT_TRUE(FModuleManager::Get().IsModuleRegistered("NativizedAssets"));
    EXPECT_TRUE(FModuleManager::Get().IsModuleRegistered("Solvanta"));
}

// One row per game class. Name and Base follow different conventions: the tests append _C to Name,
// while Base is compared exactly as written, so a content base needs its suffix (BaseOrbiter_C)
// and an engine base goes without one (Actor).
struct FClassCase
{
    const char* Name;
    const char* Base;
    const char* Package;
    const char* Config;
    uint32 Flags; // besides native and matched serialisers
};

// Expected for the Sun and for every row based on Actor or BaseOrbiter_C. Since the comparison is
// exact, a flag too many fails as surely as one missing.
constexpr uint32 ConfigInstanced = CLASS_Config | CLASS_HasInstancedReference;
constexpr uint32 GameModeFlags = CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | CLASS_HasInstancedReference;
constexpr uint32 WidgetFlags = CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_HasInstancedReference;

// Two tests walk this table, so a class added here must also satisfy the function check further
// down: if it has no functions of its own, its name with _C belongs in the Empty list there as
// well.
const FClassCase ClassCases[] = {
    {"Sun", "Pawn", "/Game/Blueprints/Sun", "Game", ConfigInstanced},
    {"Orbit", "Actor", "/Game/Blueprints/Orbit", "Engine", ConfigInstanced},
    {"OrbitParticle", "Actor", "/Game/Blueprints/OrbitParticle", "Engine", ConfigInstanced},
    {"BaseOrbiter", "Actor", "/Game/Blueprints/BaseOrbiter", "Engine", ConfigInstanced},
    {"RadialCoordinateUtility", "BlueprintFunctionLibrary", "/Game/Blueprints/RadialCoordinateUtility", "Engine", CLASS_None},
    {"SpitProjectile", "Actor", "/Game/Blueprints/SpitProjectile", "Engine", ConfigInstanced},
    {"SpuckPlanet", "BaseOrbiter_C", "/Game/Blueprints/SpuckPlanet", "Engine", ConfigInstanced},
    {"Asteroid", "BaseOrbiter_C", "/Game/Blueprints/Asteroid", "Engine", ConfigInstanced},
    {"MagnetZone", "BaseOrbiter_C", "/Game/Blueprints/MagnetZone", "Engine", ConfigInstanced},
    {"Wormhole", "BaseOrbiter_C", "/Game/Blueprints/Wormhole", "Engine", ConfigInstanced},
    {"earth", "Actor", "/Game/Meshes/earth", "Engine", ConfigInstanced},
    {"earth_sad", "Actor", "/Game/Meshes/earth_sad", "Engine", ConfigInstanced},
    {"sun_BP", "Actor", "/Game/Meshes/sun_BP", "Engine", ConfigInstanced},
    {"sun_sad_BP", "Actor", "/Game/Meshes/sun_sad_BP", "Engine", ConfigInstanced},
    {"SolvantaGameMode", "GameModeBase", "/Game/Blueprints/SolvantaGameMode", "Game", GameModeFlags},
    {"SolvantaController", "PlayerController", "/Game/Blueprints/SolvantaController", "Game",
        CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference},
    {"SolvantaGameInstance", "GameInstance", "/Game/Blueprints/SolvantaGameInstance", "Game", CLASS_Transient},
    {"MenuGameMode", "GameModeBase", "/Game/Blueprints/MenuGameMode", "Game", GameModeFlags},
    {"HUD", "UserWidget", "/Game/UI/HUD", "Engine", WidgetFlags},
    {"Menu", "UserWidget", "/Game/UI/Menu", "Engine", WidgetFlags},
};

TEST(ModuleRegistration, EveryGameClassIsRegisteredUnderItsPackageWithItsConfigAndFlags)
{
    FClassRegistry& Registry = FClassRegistry::Get();
    // Runs registrations still queued before looking anything up, so this test passes on its own
    // and does not depend on another test having processed them.
    Registry.ProcessDeferredRegistrations();
    for (const FClassCase& Case : ClassCases)
    {
        const std::string Name = std::string(Case.Name) + "_C";
        SCOPED_TRACE(Name);
        // The key is the package path, a dot and the suffixed name, for example
        // /Game/Blueprints/Sun.Sun_C for the first row.
        UClass* Class = Registry.FindClass(std::string(Case.Package) + "." + Name);
        // Fatal because the checks after it dereference Class. It ends the test at the first
        // missing class, so later rows go unreported, while the EXPECT lines below let one class
        // report several mismatches at once.
        ASSERT_NE(Class, nullptr);
        EXPECT_EQ(Class->GetName(), Name);
        EXPECT_EQ(Class->GetPackagePath(), Case.Package);
        EXPECT_EQ(Class->ConfigName, FName(Case.Config));
        // Masks out the two flags common to all rows and compares what remains for equality. For
        // the Sun that must be exactly CLASS_Config | CLASS_HasInstancedReference. The next line
        // then demands that both masked bits are set, since a test for non-zero would accept just
        // one.
        EXPECT_EQ(Class->ClassFlags & ~(CLASS_Native | CLASS_MatchedSerializers), Case.Flags);
        EXPECT_EQ(Class->ClassFlags & (CLASS_Native | CLASS_MatchedSerializers), CLASS_Native | CLASS_MatchedSerializers);
        ASSERT_NE(Class->GetSuperClass(), nullptr);
        EXPECT_EQ(Class->GetSuperClass()->GetName(), Case.Base);
        const auto& Packages = Registry.DynamicPackages();
        const auto Found = Packages.find(Case.Package);
        ASSERT_NE(Found, Packages.end());
        EXPECT_NE(std::find(Found->second.begin(), Found->second.end(), Name), Found->second.end());
        EXPECT_NE(Registry.FindDependencyList(Case.Package), nullptr);
    }
}

TEST(ModuleRegistration, OrbiterDataIsRegisteredAsAStructUnderItsOwnName)
{
    FClassRegistry& Registry = FClassRegistry::Get();
    Registry.ProcessDeferredRegistrations();
    UScriptStruct* Struct = Registry.FindStruct("/Game/Blueprints/OrbiterData.OrbiterData");
    ASSERT_NE(Struct, nullptr);
    EXPECT_EQ(Struct->GetName(), "OrbiterData");
    EXPECT_EQ(Struct->GetPathName(), "/Game/Blueprints/OrbiterData.OrbiterData");
    const auto Found = Registry.DynamicPackages().find("/Game/Blueprints/OrbiterData");
    ASSERT_NE(Found, Registry.DynamicPackages().end());
    // Unlike the classes, the struct gets no _C suffix, and the whole list is compared: this
    // package must hold this one name and nothing else.
    EXPECT_EQ(Found->second, std::vector<std::string>{"OrbiterData"});
    EXPECT_NE(Registry.FindDependencyList("/Game/Blueprints/OrbiterData"), nullptr);
}

TEST(ModuleRegistration, ClassesWithoutFunctionsHaveEmptyNativeTablesAndOthersDoNot)
{
    FClassRegistry& Registry = FClassRegistry::Get();
    Registry.ProcessDeferredRegistrations();
    // Classes expected to have no functions. The comparison below works both ways: a listed class
    // that gains a function fails, and so does an unlisted class that loses all of its functions.
    const char* Empty[] = {"Menu_C", "Asteroid_C", "OrbitParticle_C", "Wormhole_C", "sun_BP_C", "sun_sad_BP_C"};
    for (const FClassCase& Case : ClassCases)
    {
        const std::string Name = std::string(Case.Name) + "_C";
        SCOPED_TRACE(Name);
        UClass* Class = Registry.FindClass(Name);
        ASSERT_NE(Class, nullptr);
        const bool bEmpty = std::find(std::begin(Empty), std::end(Empty), Name) != std::end(Empty);
        EXPECT_EQ(Class->NativeFunctionTable.empty(), bEmpty);
        EXPECT_EQ(Class->Functions.empty(), bEmpty);
        EXPECT_EQ(Class->NativeFunctionTable.size(), Class->Functions.size()) << "one native entry per function";
    }
}

TEST(ModuleRegistration, EveryFunctionRunsTheNativeEntryItsClassRegisteredForIt)
{
    FClassRegistry& Registry = FClassRegistry::Get();
    Registry.ProcessDeferredRegistrations();
    for (const UClass* Class : Registry.AllClasses())
    {
        SCOPED_TRACE(Class->GetName());
        ASSERT_EQ(Class->Functions.size(), Class->NativeFunctionTable.size());
        for (size_t I = 0; I < Class->Functions.size(); ++I)
        {
            // Entries pair up by position. Checking the name as well as the pointer catches two
            // swapped entries, which equal sizes would let through.
            EXPECT_EQ(Class->Functions[I]->GetName(), Class->NativeFunctionTable[I].first.ToString());
            EXPECT_EQ(Class->Functions[I]->Native, Class->NativeFunctionTable[I].second) << Class->Functions[I]->GetName();
        }
    }
}

TEST(ModuleRegistration, TheSunsFunctionsAreListedInSlotOrder)
{
    // The order is part of the expectation, for the function list and the native table alike. A
    // function added to Sun must be inserted here at its own position.
    const std::vector<std::string> Expected = {"KillSun", "InpAxisKeyEvt_MouseWheelAxis_K2Node_InputAxisKeyEvent_0",
        "ReceiveTick", "ReceiveBeginPlay", "InpActEvt_SpaceBar_K2Node_InputKeyEvent_0", "InstantiateOrbits",
        "InstantiateOrbiters", "GetPositionFromCoordinates", "IsLocationOccupied", "GetOrbiterAt", "RotateOrbitClockwise",
        "RotateOrbitCounterClockwise", "SpawnSliceParticles", "UpdateCamera"};
    std::vector<std::string> Listed;
    for (const auto& Function : Sun::StaticClass()->Functions)
        Listed.push_back(Function->GetName());
    EXPECT_EQ(Listed, Expected);
    std::vector<std::string> Native;
    for (const auto& [Name, Entry] : Sun::StaticClass()->NativeFunctionTable)
        Native.push_back(Name.ToString());
    EXPECT_EQ(Native, Expected);
}

TEST(ModuleRegistration, TheAccessorReturnsOneClassWhoseInitialisationRanOnce)
{
    UClass* First = HUD::StaticClass();
    EXPECT_EQ(HUD::StaticClass(), First);
    EXPECT_EQ(FClassRegistry::Get().FindClass("HUD_C"), First);
    // A second initialisation would have appended a second tree and binding object.
    EXPECT_EQ(First->MiscConvertedSubobjects.Num(), 1);
    EXPECT_EQ(First->DynamicBindingObjects.Num(), 1);
    EXPECT_EQ(Sun::StaticClass()->ComponentTemplates.Num(), 1);
    // One binding object for keys and one for the axis, named in the next test; a repeated
    // initialisation would give 4.
    EXPECT_EQ(Sun::StaticClass()->DynamicBindingObjects.Num(), 2);
}

TEST(ModuleRegistration, ClassInitialisationMadeTheTemplatesBindingsAndTrees)
{
    UClass* SunClass = Sun::StaticClass();
    ASSERT_NE(SunClass->FindComponentTemplate("DefaultSceneRoot_GEN_VARIABLE"), nullptr);
    std::vector<std::string> Bindings;
    for (UObject* Binding : SunClass->DynamicBindingObjects)
        Bindings.push_back(Binding->GetName());
    EXPECT_EQ(Bindings, (std::vector<std::string>{"InputKeyDelegateBinding_1", "InputAxisKeyDelegateBinding_1"}));
    EXPECT_NE(SunClass->FindClassOwnedObject("ChildActor_GEN_VARIABLE_sun_BP_C_CAT"), nullptr);
    EXPECT_NE(SunClass->FindClassOwnedObject("DeadSun_GEN_VARIABLE_sun_sad_BP_C_CAT"), nullptr);

    UClass* HudClass = HUD::StaticClass();
    ASSERT_EQ(HudClass->MiscConvertedSubobjects.Num(), 1);
    EXPECT_EQ(HudClass->MiscConvertedSubobjects[0]->GetName(), "WidgetTree");
    ASSERT_EQ(HudClass->DynamicBindingObjects.Num(), 1);
    EXPECT_EQ(HudClass->DynamicBindingObjects[0]->GetName(), "ComponentDelegateBinding_1");
    EXPECT_TRUE(HudClass->ReferencedConvertedFields.Contains(SolvantaGameMode::StaticClass()));
}

class ModuleDispatch : public GameFlowWorld
{
};

TEST_F(ModuleDispatch, TheBaseFunctionCalledByNameRunsTheSubclassOverride)
{
    // Puts a zone on ring 1, slice 0, pointing two slices on. With 8 slices that is a quarter
    // turn, which is why the target expected below lies on the Y axis at (0, 400, 0).
    BuildBoard(2, 8, {Entry(MagnetZone::StaticClass(), 1, 0, -1, 2)});
    BaseOrbiter* Zone = nullptr;
    Board->GetOrbiterAt(1, 0, Zone);
    ASSERT_TRUE(IsValid(Zone));
    SpitProjectile* Projectile = SpawnIdleProjectile();

    // Taken from the base class on purpose: calling through the base's UFunction shows that
    // dispatch depends on the object's class and not on the class the function was looked up in.
    UFunction* BaseOnSpit = BaseOrbiter::StaticClass()->FindFunctionByName("OnSpit", false);
    ASSERT_NE(BaseOnSpit, nullptr);
    FParamBlock Block(BaseOnSpit);
    // ProcessEvent takes its arguments from this block, so parameter 0 must hold the projectile
    // before the call.
    Block.Get<SpitProjectile*>(0) = Projectile;
    Zone->ProcessEvent(BaseOnSpit, Block.Data());
    EXPECT_TRUE(Projectile->PositionAfterwards) << "the magnet zone's redirect ran";
    EXPECT_LT(FVector::Dist(Projectile->NextLocation, FVector(0.f, 400.f, 0.f)), 0.01f);
}
} // namespace
