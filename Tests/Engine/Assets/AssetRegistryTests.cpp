/*
 * Checks how asset paths become loaded objects: which paths are accepted, what a recipe must
 * contain, and how failures are reported. Tests either walk the shipped content folder or write
 * recipes into a scratch folder that the environment variable selects. Messages are read through
 * engine services scoped to a test or a case. The registry, however, keeps successes and failures
 * for the whole run, so each test that expects a first load or a first error needs a path that no
 * other test uses.
 */
#include "Engine/Assets/AssetRegistry.h"

#include "Engine/Assets/Font.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/PaperFlipbook.h"
#include "Engine/Assets/ParticleSystem.h"
#include "Engine/Assets/Sound.h"
#include "Engine/Assets/StaticMesh.h"
#include "Engine/Assets/Texture2D.h"
#include "Engine/Core/Messages.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TestDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

// A content folder of its own for recipes a test writes; SOLVANTA_CONTENT_DIR points at it while
// the scope lives. Names are unique per scope because the registry keeps every result for the run.
struct FScratchContent
{
    // The body runs after all members are set up, so Root is valid here although it is declared
    // further down.
    FScratchContent() { fs::create_directories(Root / "Assets"); }
    void Write(const std::string& PackageName, const std::string& Json)
    {
        // The leading slash has to go: joining an absolute path would discard Root.
        // "/Game/Tests/X" ends up as Assets/Game/Tests/X.json.
        const fs::path File = Root / "Assets" / (PackageName.substr(1) + ".json");
        fs::create_directories(File.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it.
        std::ofstream(File) << Json;
    }

    // The order of these three members matters: Root is taken from Dir and Content from Root.
    // Destruction runs backwards, so the variable's scope ends before the folder's does.
    const FTestDirectory Dir;
    const fs::path Root = Dir.Root();
    const FScopedEnv Content{"SOLVANTA_CONTENT_DIR", Root.c_str()};
};

// Counts messages, not occurrences: a message that holds the text twice adds 1.
int32 MessagesContaining(FScopedEngineServices& Services, const std::string& Text)
{
    int32 Count = 0;
    for (const FScriptMessage& Message : Services.Get().Messages.All())
        Count += Message.Text.find(Text) != std::string::npos;
    return Count;
}

TEST(AssetRegistryTest, EveryRecipeInTheContentFolderLoadsAsTheClassItNames)
{
    FScopedEngineServices Services;
    // The folder is asked for instead of written out, so the walk covers the same files that
    // LoadAsset reads.
    const fs::path Assets = fs::path(FAssetRegistry::GetContentDirectory()) / "Assets";
    int32 Recipes = 0;
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Assets))
    {
        if (Entry.path().extension() != ".json")
            continue;
        ++Recipes;
        // Turns a file back into its package path: Assets/Game/UI/Title.json becomes
        // /Game/UI/Title. generic_string gives forward slashes on every platform.
        std::string Package = "/" + fs::relative(Entry.path(), Assets).replace_extension().generic_string();
        SCOPED_TRACE(Package);
        UObject* Asset = LoadAsset(Package);
        ASSERT_NE(Asset, nullptr);
        // An asset is named after the last part of its path, here Title.
        EXPECT_EQ(Asset->GetName(), Package.substr(Package.rfind('/') + 1));
        EXPECT_EQ(Asset->GetOuter(), nullptr) << "assets have no outer and live for the run";
    }
    // Keeps the test from passing on an empty or wrong folder, where the loop would check nothing.
    EXPECT_GT(Recipes, 30);
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 0);
}

// Class holds the address of a StaticClass function, so the class is looked up when the case runs
// and not while the table is built.
struct FExpectedAsset
{
    const char* Path;
    UClass* (*Class)();
};

TEST(AssetRegistryTest, EveryPathTheGameNamesIsAnAssetOfItsClass)
{
    // A path used by the game belongs in this table with its exact class; the walk above would not
    // notice if a recipe were removed or changed to another valid class.
    const FExpectedAsset Expected[] = {
        {"/Engine/BasicShapes/Sphere", &UStaticMesh::StaticClass},
        {"/Engine/BasicShapes/Plane", &UStaticMesh::StaticClass},
        {"/Engine/BasicShapes/BasicShapeMaterial", &UMaterial::StaticClass},
        {"/Engine/EngineFonts/Roboto", &UFont::StaticClass},
        {"/Game/StarterContent/Shapes/Shape_Sphere", &UStaticMesh::StaticClass},
        {"/Game/StarterContent/Shapes/Shape_Pipe", &UStaticMesh::StaticClass},
        {"/Game/StarterContent/Materials/M_Metal_Gold", &UMaterial::StaticClass},
        {"/Game/Meshes/sphere_small", &UStaticMesh::StaticClass},
        {"/Game/Meshes/sun_ring", &UStaticMesh::StaticClass},
        {"/Game/Meshes/asteroid", &UStaticMesh::StaticClass},
        {"/Game/Materials/M_Spit", &UMaterial::StaticClass},
        {"/Game/Materials/M_planet_001", &UMaterial::StaticClass},
        {"/Game/Materials/M_translucent", &UMaterial::StaticClass},
        {"/Game/Materials/M_mars", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_jupiter", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_merkur", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_sonne", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_sun_sad", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_sun_ring_Inst", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Materials/M_Orbit_Inst", &UMaterialInstanceConstant::StaticClass},
        {"/Game/Textures/eye_left_idle", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/eye_right_idle", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/eye_spit_left", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/eye_spit_right", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/eye_sad_left", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/eye_sad_right", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/mouth_idle", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/mouth_sad_idle", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/spit", &UPaperFlipbook::StaticClass},
        {"/Game/Textures/font-awesome_4-7-0_stop-circle_256_0_ffffff_none", &UTexture2D::StaticClass},
        {"/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none", &UTexture2D::StaticClass},
        {"/Game/UI/Title", &UTexture2D::StaticClass},
        {"/Game/UI/Button2", &UTexture2D::StaticClass},
        {"/Game/VFX/PS_Circles_final", &UParticleSystem::StaticClass},
        {"/Game/VFX/PS_sunglowfinal", &UParticleSystem::StaticClass},
        {"/Game/VFX/PS_forcefield_final", &UParticleSystem::StaticClass},
        {"/Game/VFX/PS_wormhole", &UParticleSystem::StaticClass},
        {"/Game/sound/BG_01", &USoundWave::StaticClass},
    };
    for (const FExpectedAsset& Case : Expected)
    {
        SCOPED_TRACE(Case.Path);
        UObject* Asset = LoadAsset(Case.Path);
        ASSERT_NE(Asset, nullptr);
        // Compares for the same class, so a derived class does not pass: a material instance fails
        // where a Material is expected.
        EXPECT_EQ(Asset->GetClass(), Case.Class());
    }
}

// An object path repeats the asset's name after a dot. Comparing pointers shows that both
// spellings share one object and that nothing is loaded twice.
TEST(AssetRegistryTest, APackagePathAndItsObjectPathGiveTheSameAssetLoadedOnce)
{
    UObject* ByPackage = LoadAsset("/Game/Materials/M_Spit");
    ASSERT_NE(ByPackage, nullptr);
    EXPECT_EQ(LoadAsset("/Game/Materials/M_Spit.M_Spit"), ByPackage);
    EXPECT_EQ(LoadAsset<UMaterial>("/Game/Materials/M_Spit"), ByPackage);
    // Asking for the wrong type gives null even though the asset is loaded.
    EXPECT_EQ(LoadAsset<UTexture2D>("/Game/Materials/M_Spit"), nullptr) << "the typed load is a soft cast";
}

// Both spellings must share one record of the failure, or the second load would report it again.
// The path must stay unique to this test: an earlier attempt elsewhere in the run would have used
// up the single report.
TEST(AssetRegistryTest, AMissingRecipeIsReportedOnceAndYieldsNull)
{
    FScopedEngineServices Services;
    EXPECT_EQ(LoadAsset("/Game/Nowhere/NoSuchAsset"), nullptr);
    EXPECT_EQ(LoadAsset("/Game/Nowhere/NoSuchAsset.NoSuchAsset"), nullptr);
    EXPECT_EQ(MessagesContaining(Services, "Game/Nowhere/NoSuchAsset.json"), 1) << "named by its file, once";
    EXPECT_TRUE(FAssetRegistry::Get().HasFailed("/Game/Nowhere/NoSuchAsset"));
}

TEST(AssetRegistryTest, BadPathsAreRefusedBeforeAnyFileIsOpened)
{
    // Covers relative paths, steps to a parent folder, an object name that differs from the
    // package, a missing leading slash, a root without an asset, a doubled slash, a space, a
    // second dot and a backslash.
    const char* BadPaths[] = {"../x", "/Game/../Secrets", "/Game/Materials/M_Spit.Other", "Game/Materials/M_Spit",
        "/Game", "/Game//M_Spit", "/Game/M Spit", "/Game/M_Spit.M_Spit.M_Spit", "/Game/a\\b", ""};
    for (const char* Path : BadPaths)
    {
        SCOPED_TRACE(Path);
        // New services for each path, so the error count below belongs to this path alone.
        FScopedEngineServices Services;
        std::string Reason;
        EXPECT_EQ(FAssetRegistry::ValidatePath(Path, Reason), "");
        EXPECT_FALSE(Reason.empty());
        EXPECT_EQ(LoadAsset(Path), nullptr);
        EXPECT_LE(Services.Get().Messages.Count(EScriptMessageKind::Error), 1);
    }
    // The other side of the rule: hyphens, digits and underscores are allowed and the path comes
    // back unchanged. A stricter check would lock out the shipped icons.
    std::string Reason;
    EXPECT_EQ(FAssetRegistry::ValidatePath("/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none", Reason),
        "/Game/Textures/font-awesome_4-7-0_play-circle_256_0_ffffff_none");
}

struct FBadRecipe
{
    const char* Json;
    const char* Field;  // the field the error must name
    const char* Value;  // and the value
};

// Writes each faulty recipe, loads it twice and looks for the file, field and value in the last
// message. Nested fields are named by their full place, such as voices[0].notes[0].
TEST(AssetRegistryTest, ABadRecipeIsReportedWithItsFileFieldAndValue)
{
    const FBadRecipe Cases[] = {
        {R"({"class": "Gizmo"})", "class", "Gizmo"},
        {R"({"class": "Material", "baseColor": "red"})", "baseColor", "red"},
        {R"({"class": "Material", "colour": [1, 0, 0]})", "colour", ""},
        {R"({"class": "StaticMesh", "shape": "blob"})", "shape", "blob"},
        {R"({"class": "StaticMesh", "shape": "sphere", "size": -5})", "size", ""},
        {R"({"class": "Texture2D", "width": 100000, "height": 4})", "width", "100000"},
        {R"({"class": "Texture2D", "width": 4, "height": 4, "shapes": [{"kind": "text", "text": "a~b"}]})", "shapes[0].text", "a~b"},
        {R"({"class": "PaperFlipbook", "frames": []})", "frames", ""},
        {R"({"class": "MaterialInstanceConstant", "parent": "/Game/Tests/NoParentHere"})", "parent", "/Game/Tests/NoParentHere"},
        {R"({"class": "SoundWave", "voices": [{"notes": [[0, 1, "H4"]]}]})", "voices[0].notes[0]", "H4"},
        {R"({"class": "Font", "typefaces": [{"name": "Light", "file": "NoSuchFont-Light.ttf"}]})", "typefaces[0].file", "fonts-roboto"},
        {R"({"class": "Material", "baseColor": [1, 0, 0)", "", "JSON"},
    };
    // Declared outside the loop so that the variable points at the same folder for all cases.
    FScratchContent Content;
    int32 Index = 0;
    for (const FBadRecipe& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        FScopedEngineServices Services;
        // The number gives each case a package of its own, BadRecipe0, BadRecipe1 and so on; with
        // a shared name the remembered failure of the first would answer for the rest.
        const std::string Package = "/Game/Tests/BadRecipe" + std::to_string(Index++);
        Content.Write(Package, Case.Json);
        EXPECT_EQ(LoadAsset(Package), nullptr);
        const int32 Reported = Services.Get().Messages.Count(EScriptMessageKind::Error);
        // More than one error is allowed, but at least one is required, which also makes the call
        // to back() below valid.
        ASSERT_GE(Reported, 1);
        const std::string& Text = Services.Get().Messages.All().back().Text;
        EXPECT_NE(Text.find(Package.substr(1) + ".json"), std::string::npos) << Text;
        // A case may leave the field out, as when the text is not valid JSON and no field can be
        // blamed.
        if (*Case.Field)
        {
            // The quotes are part of the search, so a field name that merely occurs within another
            // word or in the path does not count.
            EXPECT_NE(Text.find(std::string("\"") + Case.Field + "\""), std::string::npos) << Text;
        }
        EXPECT_NE(Text.find(Case.Value), std::string::npos) << Text;
        // The second load must fail again without adding to the count taken above.
        EXPECT_EQ(LoadAsset(Package), nullptr);
        EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), Reported) << "reported once";
    }
}

TEST(AssetRegistryTest, TheContentFolderCanBeMovedWithTheEnvironment)
{
    FScratchContent Content;
    Content.Write("/Game/Tests/MovedMaterial", R"({"class": "Material", "baseColor": [0.1, 0.2, 0.3]})");
    // Compared while Content is alive, since the variable points at the scratch folder only during
    // that scope.
    EXPECT_EQ(FAssetRegistry::GetContentDirectory(), Content.Root.string());
    const UMaterial* Material = LoadAsset<UMaterial>("/Game/Tests/MovedMaterial");
    ASSERT_NE(Material, nullptr);
    // The last of the three numbers is blue; a distinct value for each channel would reveal a
    // mixed-up order.
    EXPECT_FLOAT_EQ(Material->Parameters.BaseColor.B, 0.3f);
}

// Registers a class whose dependency list names one asset and one type, then checks that
// preloading the class loads the asset.
TEST(AssetRegistryTest, ThePreloaderLoadsWhatARegisteredDependencyListNames)
{
    FScratchContent Content;
    Content.Write("/Game/Tests/PreloadProbe", R"({"class": "Material"})");
    FClassRegistry::Get().RegisterConvertedClass("/Game/Tests/PreloadProbeClass", [](TArray<FBlueprintDependencyData>& Out) {
        FBlueprintDependencyData Record;
        // An asset reference: package, object name, then the package and name of its class. The
        // package is the one just written to the scratch folder.
        Record.ObjectRef = {"/Game/Tests/PreloadProbe", "PreloadProbe", "/Script/Engine", "Material", ""};
        Record.ClassDependency = BDB_Used;
        Out.Add(Record);
        // The second record names a class, not an asset, so the preloader also meets an entry for
        // which no recipe was written.
        FBlueprintDependencyData Type;
        Type.ObjectRef = {"/Script/Engine", "Actor", "/Script/CoreUObject", "Class", ""};
        Type.ClassDependency = BDB_Declaration;
        Out.Add(Type);
    });
    // Must be null first; otherwise the check after preloading would prove nothing. The probe's
    // path therefore may not be loaded anywhere else.
    EXPECT_EQ(FAssetRegistry::Get().FindLoaded("/Game/Tests/PreloadProbe"), nullptr);
    FClassRegistry::Get().PreloadDependencies("/Game/Tests/PreloadProbeClass");
    EXPECT_NE(FAssetRegistry::Get().FindLoaded("/Game/Tests/PreloadProbe"), nullptr);
}

// Separates two outcomes: an engine type that is known but has no equivalent here, and a name that
// is not known at all.
TEST(AssetRegistryTest, KnownEngineTypesWithoutACounterpartAreNamedNotMissing)
{
    const FResolvedDependency Resolved =
        ResolveDependency({"/Script/AIModule", "AIController", "/Script/CoreUObject", "Class", ""});
    EXPECT_EQ(Resolved.Kind, EDependencyResolution::NoCounterpart);
    const FResolvedDependency Unknown = ResolveDependency({"/Script/Engine", "NoSuchThing", "/Script/CoreUObject", "Class", ""});
    EXPECT_EQ(Unknown.Kind, EDependencyResolution::Missing);
    // A default-constructed reference names nothing and has to resolve as missing too.
    EXPECT_EQ(ResolveDependency({}).Kind, EDependencyResolution::Missing);
}
} // namespace
