// The table's rows, in index order; a row's package name is its folder and short name joined.
#include "Source/Game/AssetTable.h"

#include "Engine/Core/Assert.h"

#include <array>

namespace
{
// Holds plain string pointers so that the whole array can be constexpr: it is ready before any
// dynamic initialisation runs, and Table() can read it at any moment. The pointers refer to string
// literals, so nothing is owned or freed. Rows are filled by position, so reordering these fields
// changes the meaning of every row.
struct FTableRow
{
    // Has no trailing slash, because Table() puts one between the folder and the short name.
    const char* PackageFolder;     // "/Script", "/Game/Materials"
    // Last part of the package path. In a "/Script" row it names the module, so many rows share a
    // value: rows 0 and 1 both give /Script/Engine and differ in ObjectName.
    const char* ShortPackageName;  // "Engine", "M_Spit"
    // Name of the object inside its package. Content assets repeat the short name (row 13).
    // "/Script" rows name a type without its C++ class or struct prefix, as in Actor for AActor,
    // while enums keep their E (row 15). The DynamicClass rows add _C to the short name: row 81 is
    // Sun_C in /Game/Blueprints/Sun. Row 93 is a struct and has no suffix.
    const char* ObjectName;        // "SceneComponent", "M_Spit", "Sun_C"
    // Package of the object's class, not of the object itself; it is already a full path and is
    // used without joining. Row 47 shows the difference: PaperFlipbookComponent lives in
    // /Script/Paper2D, but its class is "Class", from /Script/CoreUObject.
    const char* ClassPackageName;
    // Read together with ClassPackageName. It tells apart rows with similar names: row 35 is the
    // engine's compiled HUD, a Class, and row 83 is the game's HUD_C, a DynamicClass.
    const char* ClassName;
};

// Goes with rows that describe types, since Class, DynamicClass, ScriptStruct and Enum are
// themselves defined in CoreUObject. A new row for a type takes this constant wherever the type
// itself lives.
constexpr const char* CoreUObject = "/Script/CoreUObject";
// Goes with assets whose type belongs to the engine module, such as StaticMesh, Material or
// SoundCue, whatever folder the asset is in.
constexpr const char* EngineScript = "/Script/Engine";
// Goes with the PaperFlipbook assets. That class is defined by Paper2D, so pairing its name with
// EngineScript would name a class that is not there.
constexpr const char* Paper2D = "/Script/Paper2D";

// A row's position is its index; the numbers in the comments are labels the compiler ignores.
// Class lists refer to rows by index, so inserting, removing or moving a row silently redirects
// references to the rows after it. A new row goes at the end, with NumEntries raised to match. Too
// many rows fail to compile, but too few leave null pointers at the tail, and Table() would then
// build a std::string from null, which is undefined.
constexpr FTableRow Rows[NativizedAssets_Dependencies::NumEntries] = {
    /*   0 */ {"/Script", "Engine", "SceneComponent", CoreUObject, "Class"},
    /*   1 */ {"/Script", "Engine", "SphereComponent", CoreUObject, "Class"},
    /*   2 */ {"/Script", "NavigationSystem", "NavArea_Obstacle", CoreUObject, "Class"},
    /*   3 */ {"/Script", "Engine", "PointerToUberGraphFrame", CoreUObject, "ScriptStruct"},
    /*   4 */ {"/Script", "Engine", "GameplayStatics", CoreUObject, "Class"},
    /*   5 */ {"/Script", "Engine", "KismetArrayLibrary", CoreUObject, "Class"},
    /*   6 */ {"/Script", "Engine", "Actor", CoreUObject, "Class"},
    /*   7 */ {"/Script", "Engine", "HitResult", CoreUObject, "ScriptStruct"},
    /*   8 */ {"/Script", "Engine", "SplineComponent", CoreUObject, "Class"},
    /*   9 */ {"/Script", "Engine", "KismetMathLibrary", CoreUObject, "Class"},
    /*  10 */ {"/Script", "Engine", "KismetSystemLibrary", CoreUObject, "Class"},
    /*  11 */ {"/Script", "Engine", "StaticMeshComponent", CoreUObject, "Class"},
    /*  12 */ {"/Game/StarterContent/Shapes", "Shape_Sphere", "Shape_Sphere", EngineScript, "StaticMesh"},
    /*  13 */ {"/Game/Materials", "M_Spit", "M_Spit", EngineScript, "Material"},
    /*  14 */ {"/Script", "Engine", "GameModeBase", CoreUObject, "Class"},
    /*  15 */ {"/Script", "Engine", "EEndPlayReason", CoreUObject, "Enum"},
    /*  16 */ {"/Game/Materials", "M_planet_001", "M_planet_001", EngineScript, "Material"},
    /*  17 */ {"/Script", "Engine", "LatentActionInfo", CoreUObject, "ScriptStruct"},
    /*  18 */ {"/Game/Materials", "M_sun_ring_Inst", "M_sun_ring_Inst", EngineScript, "MaterialInstanceConstant"},
    /*  19 */ {"/Script", "UMG", "TextBlock", CoreUObject, "Class"},
    /*  20 */ {"/Script", "Engine", "ChildActorComponent", CoreUObject, "Class"},
    /*  21 */ {"/Game/Materials", "M_mars", "M_mars", EngineScript, "MaterialInstanceConstant"},
    /*  22 */ {"/Game/Materials", "M_jupiter", "M_jupiter", EngineScript, "MaterialInstanceConstant"},
    /*  23 */ {"/Game/Materials", "M_merkur", "M_merkur", EngineScript, "MaterialInstanceConstant"},
    /*  24 */ {"/Script", "Engine", "BlueprintFunctionLibrary", CoreUObject, "Class"},
    /*  25 */ {"/Script", "Engine", "PhysicalMaterial", CoreUObject, "Class"},
    /*  26 */ {"/Script", "Engine", "PrimitiveComponent", CoreUObject, "Class"},
    /*  27 */ {"/Script", "Engine", "ServerStatReplicator", CoreUObject, "Class"},
    /*  28 */ {"/Script", "Engine", "PlayerController", CoreUObject, "Class"},
    /*  29 */ {"/Game/sound", "BG_01", "BG_01", EngineScript, "SoundWave"},
    /*  30 */ {"/Script", "UMG", "WidgetBlueprintLibrary", CoreUObject, "Class"},
    /*  31 */ {"/Script", "UMG", "UserWidget", CoreUObject, "Class"},
    /*  32 */ {"/Script", "Engine", "GameSession", CoreUObject, "Class"},
    /*  33 */ {"/Script", "Engine", "GameStateBase", CoreUObject, "Class"},
    /*  34 */ {"/Script", "Engine", "PlayerState", CoreUObject, "Class"},
    /*  35 */ {"/Script", "Engine", "HUD", CoreUObject, "Class"},
    /*  36 */ {"/Script", "Engine", "SpectatorPawn", CoreUObject, "Class"},
    /*  37 */ {"/Script", "InputCore", "Key", CoreUObject, "ScriptStruct"},
    /*  38 */ {"/Script", "Engine", "CheatManager", CoreUObject, "Class"},
    /*  39 */ {"/Game/Textures", "mouth_sad_idle", "mouth_sad_idle", Paper2D, "PaperFlipbook"},
    /*  40 */ {"/Game/Materials", "M_sonne", "M_sonne", EngineScript, "MaterialInstanceConstant"},
    /*  41 */ {"/Game/Textures", "mouth_idle", "mouth_idle", Paper2D, "PaperFlipbook"},
    /*  42 */ {"/Game/Meshes", "sun_ring", "sun_ring", EngineScript, "StaticMesh"},
    /*  43 */ {"/Game/StarterContent/Shapes", "Shape_Pipe", "Shape_Pipe", EngineScript, "StaticMesh"},
    /*  44 */ {"/Game/Materials", "M_Orbit_Inst", "M_Orbit_Inst", EngineScript, "MaterialInstanceConstant"},
    /*  45 */ {"/Game/StarterContent/Materials", "M_Metal_Gold", "M_Metal_Gold", EngineScript, "Material"},
    /*  46 */ {"/Script", "Engine", "SplineMeshComponent", CoreUObject, "Class"},
    /*  47 */ {"/Script", "Paper2D", "PaperFlipbookComponent", CoreUObject, "Class"},
    /*  48 */ {"/Game/Textures", "eye_sad_left", "eye_sad_left", Paper2D, "PaperFlipbook"},
    /*  49 */ {"/Game/Textures", "eye_sad_right", "eye_sad_right", Paper2D, "PaperFlipbook"},
    /*  50 */ {"/Game/Meshes", "sphere_small", "sphere_small", EngineScript, "StaticMesh"},
    /*  51 */ {"/Game/Materials", "M_sun_sad", "M_sun_sad", EngineScript, "MaterialInstanceConstant"},
    /*  52 */ {"/Script", "Engine", "SpringArmComponent", CoreUObject, "Class"},
    /*  53 */ {"/Script", "Engine", "CameraComponent", CoreUObject, "Class"},
    /*  54 */ {"/Engine/BasicShapes", "Plane", "Plane", EngineScript, "StaticMesh"},
    /*  55 */ {"/Engine/BasicShapes", "BasicShapeMaterial", "BasicShapeMaterial", EngineScript, "Material"},
    /*  56 */ {"/Script", "Engine", "ParticleSystemComponent", CoreUObject, "Class"},
    /*  57 */ {"/Game/VFX", "PS_sunglowfinal", "PS_sunglowfinal", EngineScript, "ParticleSystem"},
    /*  58 */ {"/Script", "Engine", "KismetStringLibrary", CoreUObject, "Class"},
    /*  59 */ {"/Script", "Engine", "Pawn", CoreUObject, "Class"},
    /*  60 */ {"/Script", "AIModule", "AIController", CoreUObject, "Class"},
    /*  61 */ {"/Game/VFX", "PS_Circles_final", "PS_Circles_final", EngineScript, "ParticleSystem"},
    /*  62 */ {"/Engine/BasicShapes", "Sphere", "Sphere", EngineScript, "StaticMesh"},
    /*  63 */ {"/Game/Textures", "eye_right_idle", "eye_right_idle", Paper2D, "PaperFlipbook"},
    /*  64 */ {"/Engine/EngineFonts", "Roboto", "Roboto", EngineScript, "Font"},
    /*  65 */ {"/Script", "UMG", "ESlateVisibility", CoreUObject, "Enum"},
    /*  66 */ {"/Script", "SlateCore", "SlateBrush", CoreUObject, "ScriptStruct"},
    /*  67 */ {"/Script", "SlateCore", "SlateColor", CoreUObject, "ScriptStruct"},
    /*  68 */ {"/Game/Textures", "font-awesome_4-7-0_stop-circle_256_0_ffffff_none", "font-awesome_4-7-0_stop-circle_256_0_ffffff_none", EngineScript, "Texture2D"},
    /*  69 */ {"/Game/Textures", "font-awesome_4-7-0_play-circle_256_0_ffffff_none", "font-awesome_4-7-0_play-circle_256_0_ffffff_none", EngineScript, "Texture2D"},
    /*  70 */ {"/Script", "SlateCore", "Margin", CoreUObject, "ScriptStruct"},
    /*  71 */ {"/Script", "UMG", "Border", CoreUObject, "Class"},
    /*  72 */ {"/Script", "UMG", "Button", CoreUObject, "Class"},
    /*  73 */ {"/Script", "UMG", "Image", CoreUObject, "Class"},
    /*  74 */ {"/Game/Textures", "eye_left_idle", "eye_left_idle", Paper2D, "PaperFlipbook"},
    /*  75 */ {"/Game/Materials", "M_translucent", "M_translucent", EngineScript, "Material"},
    /*  76 */ {"/Script", "Engine", "MaterialInterface", CoreUObject, "Class"},
    /*  77 */ {"/Game/Textures", "eye_spit_left", "eye_spit_left", Paper2D, "PaperFlipbook"},
    /*  78 */ {"/Game/Textures", "eye_spit_right", "eye_spit_right", Paper2D, "PaperFlipbook"},
    /*  79 */ {"/Game/Textures", "spit", "spit", Paper2D, "PaperFlipbook"},
    /*  80 */ {"/Game/Blueprints", "BaseOrbiter", "BaseOrbiter_C", CoreUObject, "DynamicClass"},
    /*  81 */ {"/Game/Blueprints", "Sun", "Sun_C", CoreUObject, "DynamicClass"},
    /*  82 */ {"/Game/Blueprints", "SpuckPlanet", "SpuckPlanet_C", CoreUObject, "DynamicClass"},
    /*  83 */ {"/Game/UI", "HUD", "HUD_C", CoreUObject, "DynamicClass"},
    /*  84 */ {"/Game/Blueprints", "SpitProjectile", "SpitProjectile_C", CoreUObject, "DynamicClass"},
    /*  85 */ {"/Game/Blueprints", "SolvantaController", "SolvantaController_C", CoreUObject, "DynamicClass"},
    /*  86 */ {"/Game/Blueprints", "SolvantaGameMode", "SolvantaGameMode_C", CoreUObject, "DynamicClass"},
    /*  87 */ {"/Game/Meshes", "earth", "earth_C", CoreUObject, "DynamicClass"},
    /*  88 */ {"/Game/Blueprints", "RadialCoordinateUtility", "RadialCoordinateUtility_C", CoreUObject, "DynamicClass"},
    /*  89 */ {"/Game/Meshes", "sun_BP", "sun_BP_C", CoreUObject, "DynamicClass"},
    /*  90 */ {"/Game/Meshes", "sun_sad_BP", "sun_sad_BP_C", CoreUObject, "DynamicClass"},
    /*  91 */ {"/Game/Blueprints", "OrbitParticle", "OrbitParticle_C", CoreUObject, "DynamicClass"},
    /*  92 */ {"/Game/Blueprints", "Orbit", "Orbit_C", CoreUObject, "DynamicClass"},
    /*  93 */ {"/Game/Blueprints", "OrbiterData", "OrbiterData", CoreUObject, "ScriptStruct"},
    /*  94 */ {"/Script", "Engine", "GameInstance", CoreUObject, "Class"},
    /*  95 */ {"/Game/UI", "Title", "Title", EngineScript, "Texture2D"},
    /*  96 */ {"/Game/UI", "Button2", "Button2", EngineScript, "Texture2D"},
    // 97..138: the engine's sample content classes carried by the module; no game class lists them.
    /*  97 */ {"/Game/StarterContent/Blueprints/Assets", "Skybox", "Skybox", EngineScript, "StaticMesh"},
    /*  98 */ {"/Game/StarterContent/Blueprints/Assets", "M_LightStage_Skybox_Master", "M_LightStage_Skybox_Master", EngineScript, "Material"},
    /*  99 */ {"/Game/StarterContent/Blueprints/Assets", "SM_Arrows", "SM_Arrows", EngineScript, "StaticMesh"},
    /* 100 */ {"/Game/StarterContent/Blueprints/Assets", "M_LightStage_Arrows", "M_LightStage_Arrows", EngineScript, "Material"},
    /* 101 */ {"/Game/StarterContent/Blueprints/Assets", "SunlightColorLUT", "SunlightColorLUT", EngineScript, "Texture2D"},
    /* 102 */ {"/Game/StarterContent/Blueprints/Assets", "FogBrightnessLUT", "FogBrightnessLUT", EngineScript, "Texture2D"},
    /* 103 */ {"/Game/StarterContent/HDRI", "HDRI_Epic_Courtyard_Daylight", "HDRI_Epic_Courtyard_Daylight", EngineScript, "TextureCube"},
    /* 104 */ {"/Game/StarterContent/Blueprints/Assets", "M_LightStage_Skybox_Black", "M_LightStage_Skybox_Black", EngineScript, "MaterialInstanceConstant"},
    /* 105 */ {"/Game/StarterContent/Blueprints/Assets", "M_LightStage_Skybox_HDRI", "M_LightStage_Skybox_HDRI", EngineScript, "MaterialInstanceConstant"},
    /* 106 */ {"/Script", "Engine", "ExponentialHeightFogComponent", CoreUObject, "Class"},
    /* 107 */ {"/Script", "Engine", "SkyLightComponent", CoreUObject, "Class"},
    /* 108 */ {"/Script", "Engine", "AtmosphericFogComponent", CoreUObject, "Class"},
    /* 109 */ {"/Script", "Engine", "DirectionalLightComponent", CoreUObject, "Class"},
    /* 110 */ {"/Script", "Engine", "CurveLinearColor", CoreUObject, "Class"},
    /* 111 */ {"/Script", "Engine", "MaterialInstanceDynamic", CoreUObject, "Class"},
    /* 112 */ {"/Script", "Engine", "KismetMaterialLibrary", CoreUObject, "Class"},
    /* 113 */ {"/Script", "Engine", "MaterialInstance", CoreUObject, "Class"},
    /* 114 */ {"/Script", "Engine", "Texture", CoreUObject, "Class"},
    /* 115 */ {"/Script", "Engine", "LightComponent", CoreUObject, "Class"},
    /* 116 */ {"/Script", "Engine", "CurveFloat", CoreUObject, "Class"},
    /* 117 */ {"/Script", "Engine", "ActorComponent", CoreUObject, "Class"},
    /* 118 */ {"/Game/StarterContent/Props", "SM_Lamp_Wall", "SM_Lamp_Wall", EngineScript, "StaticMesh"},
    /* 119 */ {"/Script", "Engine", "SpotLightComponent", CoreUObject, "Class"},
    /* 120 */ {"/Game/StarterContent/Props", "SM_Lamp_Ceiling", "SM_Lamp_Ceiling", EngineScript, "StaticMesh"},
    /* 121 */ {"/Script", "Engine", "PointLightComponent", CoreUObject, "Class"},
    /* 122 */ {"/Engine/EngineSky", "SM_SkySphere", "SM_SkySphere", EngineScript, "StaticMesh"},
    /* 123 */ {"/Engine/EngineSky", "M_Sky_Panning_Clouds2", "M_Sky_Panning_Clouds2", EngineScript, "Material"},
    /* 124 */ {"/Engine/EngineSky", "C_Sky_Horizon_Color", "C_Sky_Horizon_Color", EngineScript, "CurveLinearColor"},
    /* 125 */ {"/Engine/EngineSky", "C_Sky_Zenith_Color", "C_Sky_Zenith_Color", EngineScript, "CurveLinearColor"},
    /* 126 */ {"/Engine/EngineSky", "C_Sky_Cloud_Color", "C_Sky_Cloud_Color", EngineScript, "CurveLinearColor"},
    /* 127 */ {"/Script", "Engine", "DirectionalLight", CoreUObject, "Class"},
    /* 128 */ {"/Script", "Engine", "Light", CoreUObject, "Class"},
    /* 129 */ {"/Script", "Engine", "LightComponentBase", CoreUObject, "Class"},
    /* 130 */ {"/Game/StarterContent/Particles", "P_Steam_Lit", "P_Steam_Lit", EngineScript, "ParticleSystem"},
    /* 131 */ {"/Game/StarterContent/Audio", "Steam01_Cue", "Steam01_Cue", EngineScript, "SoundCue"},
    /* 132 */ {"/Script", "Engine", "AudioComponent", CoreUObject, "Class"},
    /* 133 */ {"/Game/StarterContent/Particles", "P_Sparks", "P_Sparks", EngineScript, "ParticleSystem"},
    /* 134 */ {"/Game/StarterContent/Audio", "Fire_Sparks01_Cue", "Fire_Sparks01_Cue", EngineScript, "SoundCue"},
    /* 135 */ {"/Game/StarterContent/Particles", "P_Smoke", "P_Smoke", EngineScript, "ParticleSystem"},
    /* 136 */ {"/Game/StarterContent/Audio", "Smoke01_Cue", "Smoke01_Cue", EngineScript, "SoundCue"},
    /* 137 */ {"/Game/StarterContent/Particles", "P_Fire", "P_Fire", EngineScript, "ParticleSystem"},
    /* 138 */ {"/Game/StarterContent/Audio", "Fire01_Cue", "Fire01_Cue", EngineScript, "SoundCue"},
    /* 139 */ {"/Game/VFX", "PS_wormhole", "PS_wormhole", EngineScript, "ParticleSystem"},
    /* 140 */ {"/Game/VFX", "PS_forcefield_final", "PS_forcefield_final", EngineScript, "ParticleSystem"},
    /* 141 */ {"/Game/Meshes", "asteroid", "asteroid", EngineScript, "StaticMesh"},
    /* 142 */ {"/Game/StarterContent/Particles", "P_Explosion", "P_Explosion", EngineScript, "ParticleSystem"},
    /* 143 */ {"/Game/StarterContent/Audio", "Explosion_Cue", "Explosion_Cue", EngineScript, "SoundCue"},
};

using FTable = std::array<FBlueprintDependencyObjectRef, NativizedAssets_Dependencies::NumEntries>;

// Gives the finished entries, built from Rows on the first call and shared by later ones. The
// array sits inside a function so that whoever asks first triggers the build, whatever order the
// source files are initialised in. The reference stays good until static destruction at program
// exit.
const FTable& Table()
{
    // The lambda is called on the spot and its result initialises Entries, so the array can be
    // const although a loop fills it. The language runs this initialiser once, and threads that
    // arrive meanwhile wait for it. Nothing inside may call Table() again, since re-entering the
    // initialisation of a local static is undefined.
    static const FTable Entries = [] {
        FTable Result;
        // Reads and writes at the same index, so a position in Rows carries over unchanged:
        // Rows[93] becomes entry 93.
        for (int32 Index = 0; Index < NativizedAssets_Dependencies::NumEntries; ++Index)
        {
            const FTableRow& Row = Rows[Index];
            // The first operand is made a std::string because two plain char pointers cannot be
            // added. Row 13 joins "/Game/Materials", "/" and "M_Spit" into /Game/Materials/M_Spit.
            // The values are matched by position to FBlueprintDependencyObjectRef, so a change of
            // order in that type has to be repeated here.
            Result[Index] = {std::string(Row.PackageFolder) + "/" + Row.ShortPackageName, Row.ObjectName,
                Row.ClassPackageName, Row.ClassName, ""};
        }
        return Result;
    }();
    return Entries;
}

// Filled before main, so the engine never waits on it; Table() also covers callers that run
// earlier in static initialisation.
const bool TableFilled = (Table(), true);
} // namespace

// Turns an index from a class's list into its entry without copying it. Every path returns a
// reference to a lasting object, so the caller needs no null check, but one that must tell a
// missing entry from a real one has to look at the index or the entry's content. Index 0 gives the
// SceneComponent row and 143 the Explosion_Cue row.
const FBlueprintDependencyObjectRef& NativizedAssets_Dependencies::Get(int16 Index)
{
    // Static because the function returns a reference: an ordinary local would be gone by the time
    // the caller read it. Const because callers share the one object.
    static const FBlueprintDependencyObjectRef EmptyEntry; // made once, on first use (thread-safe)
    // Tested ahead of the range check because -1 is the accepted way to say "no entry"; it fails
    // Index >= 0 and would otherwise be reported as an error.
    if (Index == -1)
        return EmptyEntry;
    // ensure hands back the value of its condition, so the test picks the path even when nothing
    // is reported. 143 passes; 144 and -2 fail. The upper bound is written out as 144, the value
    // of NumEntries, so the two change together: with a larger table and the old bound, the added
    // rows would come back as the empty entry.
    if (!ensure((Index >= 0) && (Index < 144)))
        return EmptyEntry;
    // std::array does not check its subscript, so the test above is what keeps this read in
    // bounds; a negative int16 would convert to a huge unsigned index.
    return Table()[Index];
}
