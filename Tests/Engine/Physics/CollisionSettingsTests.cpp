// Collision vocabulary: the project's channel configuration, its loader's errors, the profiles and
// the settings a component builds from them, and when two primitives count as overlapping.
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/Physics/CollisionTypes.h"

#include <gtest/gtest.h>

TEST(CollisionConfig, ProjectFileNamesTheGameChannelsAndTraceTypes)
{
    std::string Error;
    // Asserted, because the lookups below read the loaded configuration and would fail one by one
    // without it.
    ASSERT_TRUE(FCollisionConfig::LoadProject(Error)) << Error;

    EXPECT_EQ(GetCollisionChannelByName("Floor"), ECC_GameTraceChannel1);
    EXPECT_EQ(GetCollisionChannelByName("OrbitCollision"), ECC_GameTraceChannel2);
    EXPECT_EQ(GetCollisionChannelByName("Visibility"), ECC_Visibility);
    EXPECT_EQ(GetCollisionChannelName(ECC_GameTraceChannel2), FName("OrbitCollision"));
    // Left unset, since a failed lookup is judged by its return value and this is not read
    // afterwards.
    ECollisionChannel Unknown;
    EXPECT_FALSE(TryGetCollisionChannelByName("Lava", Unknown));

    struct FCase
    {
        ETraceTypeQuery TraceType;
        ECollisionChannel Channel;
    };
    const FCase Cases[] = {{TraceTypeQuery1, ECC_Visibility}, {TraceTypeQuery2, ECC_Camera},
        {TraceTypeQuery3, ECC_GameTraceChannel1}, {TraceTypeQuery4, ECC_GameTraceChannel2}};
    for (const FCase& Case : Cases)
    {
        // Starts at a value no row expects, so a conversion that returned true without writing its
        // result would fail the comparison.
        ECollisionChannel Channel = ECC_MAX;
        // The enum counts from 0 and its names from 1, so one is added to make the message show
        // the number in the name.
        EXPECT_TRUE(ConvertToCollisionChannel(Case.TraceType, Channel)) << int32(Case.TraceType) + 1;
        EXPECT_EQ(Channel, Case.Channel) << "TraceTypeQuery" << int32(Case.TraceType) + 1;
    }
    ECollisionChannel Channel;
    EXPECT_FALSE(ConvertToCollisionChannel(TraceTypeQuery5, Channel)) << "an unmapped trace type stands for no channel";

    const FCollisionConfig& Config = FCollisionConfig::Get();
    EXPECT_EQ(Config.GetDefaultResponse(ECC_GameTraceChannel1), ECR_Ignore);
    EXPECT_EQ(Config.GetDefaultResponse(ECC_GameTraceChannel2), ECR_Ignore);
}

TEST(CollisionConfig, BadFilesAreRefusedNamingFileFieldAndValue)
{
    // Field and Value are fragments to be found somewhere in the error, not the whole message, so
    // the wording around them is free to change.
    struct FCase
    {
        const char* Text;
        const char* Field;
        const char* Value;
    };
    // Faults in the text as a whole are reported under "(file)", others under the path of the
    // field, such as channels[0].slot. When two entries clash, the later one is blamed: a second
    // "Floor" is reported at channels[1].name, and a slot used twice at channels[1].slot. A
    // project channel may not take the name of an engine channel either, as the "Visibility" row
    // shows.
    const FCase Cases[] = {
        {"{ not json", "(file)", "not valid JSON"},
        {"[]", "(file)", "JSON object"},
        {R"({"channel": []})", "channel", "unknown field"},
        {R"({"channels": {}})", "channels", "{}"},
        {R"({"channels": [{"slot": "GameTraceChannel1"}]})", "channels[0].name", "missing"},
        {R"({"channels": [{"name": "Floor", "slot": "GameTraceChannel9"}]})", "channels[0].slot", "\"GameTraceChannel9\""},
        {R"({"channels": [{"name": "Floor", "slot": "GameTraceChannel1", "defaultResponse": "Maybe"}]})",
            "channels[0].defaultResponse", "\"Maybe\""},
        {R"({"channels": [{"name": "Floor", "slot": "GameTraceChannel1"}, {"name": "Floor", "slot": "GameTraceChannel2"}]})",
            "channels[1].name", "\"Floor\""},
        {R"({"channels": [{"name": "Floor", "slot": "GameTraceChannel1"}, {"name": "Lava", "slot": "GameTraceChannel1"}]})",
            "channels[1].slot", "\"GameTraceChannel1\""},
        {R"({"channels": [{"name": "Visibility", "slot": "GameTraceChannel1"}]})", "channels[0].name", "\"Visibility\""},
        {R"({"traceTypes": {"TraceTypeQuery1": "Lava"}})", "traceTypes.TraceTypeQuery1", "\"Lava\""},
        {R"({"traceTypes": {"TraceTypeQuery99": "Visibility"}})", "traceTypes.TraceTypeQuery99", "unknown trace type"},
        {R"({"traceTypes": {"TraceTypeQuery1": 3}})", "traceTypes.TraceTypeQuery1", "3"},
    };
    for (const FCase& Case : Cases)
    {
        // Config and Error are new for each row, so text left by one bad file can't satisfy the
        // search made for the next.
        FCollisionConfig Config;
        std::string Error;
        EXPECT_FALSE(FCollisionConfig::Parse(Case.Text, "Collision.json", Config, Error)) << Case.Text;
        EXPECT_NE(Error.find("Collision.json"), std::string::npos) << Error;
        EXPECT_NE(Error.find(Case.Field), std::string::npos) << Error;
        EXPECT_NE(Error.find(Case.Value), std::string::npos) << Error;
    }
    FCollisionConfig Config;
    std::string Error;
    // A file that can't be opened has no field to name, so the check is that the error carries the
    // path.
    EXPECT_FALSE(FCollisionConfig::LoadFile("/nonexistent/Collision.json", Config, Error));
    EXPECT_NE(Error.find("/nonexistent/Collision.json"), std::string::npos) << Error;
}

TEST(CollisionProfile, EngineProfilesSetEnabledStateObjectTypeAndResponses)
{
    // One row holds the whole expected outcome of a profile. Visibility and WorldDynamic stand for
    // the engine channels, Floor for the channels that come from the project's configuration.
    struct FCase
    {
        const char* Profile;
        ECollisionEnabled Enabled;
        ECollisionChannel ObjectType;
        ECollisionResponse Visibility;
        ECollisionResponse WorldDynamic;
        ECollisionResponse Floor; // a game channel: its configured default, whatever the profile
    };
    // OverlapAllDynamic differs from BlockAllDynamic in two ways: it answers with overlap instead
    // of block, and it is query only. Floor stays at ignore even for BlockAll, because a profile
    // leaves game channels at their configured default.
    const FCase Cases[] = {
        {"NoCollision", ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, ECR_Ignore, ECR_Ignore},
        {"BlockAll", ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, ECR_Block, ECR_Ignore},
        {"BlockAllDynamic", ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, ECR_Block, ECR_Ignore},
        {"OverlapAllDynamic", ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, ECR_Overlap, ECR_Ignore},
    };
    for (const FCase& Case : Cases)
    {
        // Made anew per profile so that no response carries over from the row before.
        FCollisionSettings Settings;
        ASSERT_TRUE(Settings.SetProfile(Case.Profile)) << Case.Profile;
        EXPECT_EQ(Settings.ProfileName, FName(Case.Profile));
        EXPECT_EQ(Settings.CollisionEnabled, Case.Enabled) << Case.Profile;
        EXPECT_EQ(Settings.ObjectType, Case.ObjectType) << Case.Profile;
        EXPECT_EQ(Settings.GetResponse(ECC_Visibility), Case.Visibility) << Case.Profile;
        EXPECT_EQ(Settings.GetResponse(ECC_WorldDynamic), Case.WorldDynamic) << Case.Profile;
        EXPECT_EQ(Settings.GetResponse(GetCollisionChannelByName("Floor")), Case.Floor) << Case.Profile;
    }
    // Starts from a known profile so that the refusal below can be told from a reset: the name
    // must still be the one set here.
    FCollisionSettings Settings = FCollisionSettings::FromProfile("BlockAllDynamic", false);
    EXPECT_FALSE(Settings.SetProfile("BlockSomething")) << "an unknown profile is refused";
    EXPECT_EQ(Settings.ProfileName, FName("BlockAllDynamic")) << "and changes nothing";
}

TEST(CollisionProfile, CustomResponsesApplyInOrderOverTheDefaults)
{
    // A ring's pipe: the static mesh default, then "Custom", query only and its response list.
    FCollisionSettings Pipe = FCollisionSettings::FromProfile("BlockAllDynamic", false);
    // Switching to "Custom" keeps the object type the previous profile gave, which is why the base
    // profile has to be applied first. The calls that follow then adjust the enabled state and
    // single channels.
    ASSERT_TRUE(Pipe.SetProfile("Custom"));
    Pipe.SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    for (const char* Name : {"Camera", "WorldStatic", "WorldDynamic", "Pawn", "PhysicsBody", "Vehicle", "Destructible", "Visibility"})
        Pipe.SetResponseToChannel(GetCollisionChannelByName(Name), ECR_Ignore);
    // The one channel set to block, by its project name. The checks below read it back through its
    // slot, ECC_GameTraceChannel2.
    Pipe.SetResponseToChannel(GetCollisionChannelByName("OrbitCollision"), ECR_Block);

    EXPECT_EQ(Pipe.ProfileName, CollisionProfileCustom);
    EXPECT_EQ(Pipe.ObjectType, ECC_WorldDynamic) << "the object type stays the component's default";
    EXPECT_TRUE(Pipe.BlocksTraceChannel(ECC_GameTraceChannel2));
    EXPECT_FALSE(Pipe.BlocksTraceChannel(ECC_Visibility));
    EXPECT_EQ(Pipe.GetResponse(ECC_GameTraceChannel1), ECR_Ignore) << "an unlisted game channel keeps its default";
    // Goes through the engine channels by number, so an engine channel missing from the list of
    // names above would show here with the block response it kept from BlockAllDynamic.
    for (int32 C = 0; C < NumEngineCollisionChannels; ++C)
        EXPECT_EQ(Pipe.GetResponse(ECollisionChannel(C)), ECR_Ignore) << GetCollisionChannelName(ECollisionChannel(C)).ToString();

    // The same list in another order ends elsewhere when it names a channel twice: the last wins.
    FCollisionSettings Twice = FCollisionSettings::FromProfile("BlockAllDynamic", false);
    Twice.SetResponseToChannel(ECC_Visibility, ECR_Ignore);
    Twice.SetResponseToChannel(ECC_Visibility, ECR_Overlap);
    EXPECT_EQ(Twice.GetResponse(ECC_Visibility), ECR_Overlap);

    // A copy, so Pipe keeps its own state. The block response on the orbit channel is still in
    // place here; the enabled state alone makes the trace answer false, so blocking a trace takes
    // both a block response and queries switched on.
    FCollisionSettings NoQueries = Pipe;
    NoQueries.SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
    EXPECT_FALSE(NoQueries.BlocksTraceChannel(ECC_GameTraceChannel2)) << "physics-only bodies are invisible to traces";
}

TEST(CollisionProfile, OverlapNeedsEventsOnBothAndNoIgnoreEitherWay)
{
    const FCollisionSettings Sphere = FCollisionSettings::FromProfile("OverlapAllDynamic", true);
    const FCollisionSettings Mesh = FCollisionSettings::FromProfile("BlockAllDynamic", true);
    // Each variant is the plain sphere with a single change, so a false result points to that
    // change.
    FCollisionSettings Quiet = Sphere;
    Quiet.bGenerateOverlapEvents = false;
    FCollisionSettings IgnoresDynamic = Sphere;
    // WorldDynamic is the object type that OverlapAllDynamic gives, so this sphere ignores the
    // other one. The plain sphere still answers it with overlap, which shows that an ignore on one
    // side is enough.
    IgnoresDynamic.SetResponseToChannel(ECC_WorldDynamic, ECR_Ignore);
    FCollisionSettings NoCollision = FCollisionSettings::FromProfile("NoCollision", true);

    struct FCase
    {
        const char* What;
        FCollisionSettings A, B;
        bool bOverlap;
    };
    const FCase Cases[] = {
        {"two overlap spheres", Sphere, Sphere, true},
        {"block counts as touching", Sphere, Mesh, true},
        {"one without overlap events", Sphere, Quiet, false},
        {"one ignores the other's object type", Sphere, IgnoresDynamic, false},
        {"no collision", Sphere, NoCollision, false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(ShouldReportOverlap(Case.A, Case.B), Case.bOverlap) << Case.What;
        // Asked both ways round because the rule has to be symmetric: which of the two moved or
        // was tested first must not matter.
        EXPECT_EQ(ShouldReportOverlap(Case.B, Case.A), Case.bOverlap) << Case.What << " (swapped)";
    }
}

namespace
{
// A minimal object with the settings as a member, so they can be copied the way an object's
// registered properties are.
class UCollisionSettingsHolder : public UObject
{
    DECLARE_CLASS(UCollisionSettingsHolder, UObject)
public:
    FCollisionSettings BodyInstance = FCollisionSettings::FromProfile("BlockAllDynamic", false);
};
} // namespace

// BodyInstance has to be registered here for the copy by reflection to reach it.
BEGIN_ENGINE_CLASS(UCollisionSettingsHolder, "CollisionSettingsHolder", "/Script/Tests", 0)
    UPROP(BodyInstance, CPF_GroupPerInstance)
END_CLASS()

TEST(CollisionProfile, SettingsAreReflectedSoTemplateCopiesKeepThem)
{
    const UScriptStruct* Struct = TypeOf<FCollisionSettings>()->GetStruct();
    ASSERT_NE(Struct, nullptr);
    // The struct is reflected under the name "BodyInstance", not under its C++ name, so a search
    // by name has to use that.
    EXPECT_EQ(Struct->Name, FName("BodyInstance"));

    auto* Template = NewObject<UCollisionSettingsHolder>(nullptr);
    // Template is moved well away from the BlockAllDynamic default that Copy is created with. A
    // copy that did nothing would then fail the comparison.
    Template->BodyInstance.SetProfile("Custom");
    Template->BodyInstance.SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Template->BodyInstance.SetResponseToAllChannels(ECR_Ignore);
    // Must follow the call for all channels, which would otherwise overwrite this block with
    // ignore.
    Template->BodyInstance.SetResponseToChannel(ECC_GameTraceChannel2, ECR_Block);
    auto* Copy = NewObject<UCollisionSettingsHolder>(nullptr);
    CopyReflectedProperties(Template, Copy);
    EXPECT_EQ(Copy->BodyInstance, Template->BodyInstance);
    EXPECT_TRUE(Copy->BodyInstance.BlocksTraceChannel(ECC_GameTraceChannel2));
    // Both were made without an outer, so nothing else destroys them.
    DestroyObject(Template);
    DestroyObject(Copy);
}
