/*
 * Turns JSON text into a table of collision channels and a mapping from trace types to those
 * channels, and decides which such configuration is in force. Parsing fills a local configuration
 * and hands it over only once everything has been accepted, with channels read before trace types
 * because the latter refer to channels by name. The current configuration is the one installed by
 * a scope object if there is one, otherwise the project's, which is loaded on first need and then
 * kept. Separately, names of missing channels can be gathered into a shared list between a begin
 * and an end call.
 */
#include "Engine/Physics/CollisionConfig.h"

#include "Engine/Core/Assert.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonFields.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Core/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace
{
// Null means no scope has installed a configuration, so Get falls back to the project's.
const FCollisionConfig* GCurrentConfig = nullptr;
bool GCollectMissingChannels = false;
std::vector<std::string> GMissingChannels;

// Compares with the LexToString spellings exactly, so case matters. Out is untouched when nothing
// matches.
bool ParseResponse(const std::string& Text, ECollisionResponse& Out)
{
    for (ECollisionResponse R : {ECR_Ignore, ECR_Overlap, ECR_Block})
        if (Text == LexToString(R))
        {
            Out = R;
            return true;
        }
    return false;
}
} // namespace

// Engine slots start out named and blocking. The remaining slots start as NAME_None, which is how
// Parse recognises a slot that is still free.
FCollisionConfig::FCollisionConfig()
{
    for (int32 I = 0; I < NumEngineCollisionChannels; ++I)
        Channels[I] = {FName(CollisionChannelSlotNames[I]), ECR_Block};
    for (int32 I = NumEngineCollisionChannels; I < NumCollisionChannels; ++I)
        Channels[I] = {NAME_None, ECR_Ignore};
}

// Out is written only on success; after a failure it still holds what the caller had in it.
bool FCollisionConfig::Parse(const std::string& Text, const std::string& Source, FCollisionConfig& Out, std::string& OutError)
{
    FJsonFields Fields(Source, OutError);
    nlohmann::json Root;
    if (!Fields.Parse(Text, Root, "(file)"))
        return false;
    if (!Root.is_object())
        return Fields.Fail("(file)", "expected a JSON object with 'channels' and 'traceTypes'");
    if (!Fields.KnownFields(Root, {}, {"channels", "traceTypes"}))
        return false;

    const std::string GameSlots = std::string(CollisionChannelSlotNames[NumEngineCollisionChannels]) + ".."
        + CollisionChannelSlotNames[NumCollisionChannels - 1];
    FCollisionConfig Config;
    if (const nlohmann::json* List = FJsonFields::Find(Root, "channels"))
    {
        if (!Fields.Array(List, {}, "channels", "an array of channels"))
            return false;
        for (size_t I = 0; I < List->size(); ++I)
        {
            const nlohmann::json& Entry = (*List)[I];
            const std::string Field = "channels[" + std::to_string(I) + "]";
            if (!Fields.Object(&Entry, {}, Field, "an object")
                || !Fields.KnownFields(Entry, FJsonFields::FieldName(Field), {"name", "slot", "defaultResponse"}))
                return false;
            const nlohmann::json* NameValue = FJsonFields::Find(Entry, "name");
            const nlohmann::json* SlotValue = FJsonFields::Find(Entry, "slot");
            std::string Name, Slot;
            if (!NameValue)
                return Fields.Missing({}, Field + ".name", "a non-empty string");
            if (!Fields.String(NameValue, {}, Field + ".name", "a non-empty string", Name, true))
                return false;
            if (!SlotValue)
                return Fields.Missing({}, Field + ".slot", "one of " + GameSlots);
            ECollisionChannel SlotChannel = ECC_WorldStatic;
            // The slot must exist and lie past the engine's own, so a file cannot redefine an
            // engine channel.
            if (!SlotValue->is_string() || !FindCollisionChannelSlot(SlotValue->get_ref<const std::string&>(), SlotChannel)
                || SlotChannel < NumEngineCollisionChannels)
                return Fields.Expected({}, Field + ".slot", "one of " + GameSlots, SlotValue);
            // Config already contains the engine channels, so this refuses an engine channel's
            // name as well as one repeated within the file.
            ECollisionChannel Existing;
            if (Config.FindChannel(FName(Name), Existing))
                return Fields.Expected({}, Field + ".name", "a name no other channel has", NameValue);
            if (!Config.Channels[SlotChannel].Name.IsNone())
                return Fields.Expected({}, Field + ".slot",
                    "a slot no other channel uses ('" + Config.Channels[SlotChannel].Name.ToString() + "' is in it)", SlotValue);
            // Stays Ignore when the entry has no defaultResponse.
            ECollisionResponse Response = ECR_Ignore;
            if (const nlohmann::json* R = FJsonFields::Find(Entry, "defaultResponse"))
                if (!R->is_string() || !ParseResponse(R->get<std::string>(), Response))
                    return Fields.Expected({}, Field + ".defaultResponse", "Ignore, Overlap or Block", R);
            Config.Channels[SlotChannel] = {FName(Name), Response};
        }
    }
    if (const nlohmann::json* Map = FJsonFields::Find(Root, "traceTypes"))
    {
        if (!Fields.Object(Map, {}, "traceTypes", "an object of trace types to channels"))
            return false;
        for (const auto& [Key, Value] : Map->items())
        {
            const std::string Field = "traceTypes." + Key;
            // Keys count from 1 and indices from 0: "TraceTypeQuery2" matches at T = 1 and is
            // stored in TraceChannels[1]. A key that matches nothing leaves -1 and is refused
            // below.
            int32 TraceIndex = -1;
            for (int32 T = 0; T < TraceTypeQuery_MAX; ++T)
                if (Key == "TraceTypeQuery" + std::to_string(T + 1))
                    TraceIndex = T;
            if (TraceIndex < 0)
                return Fields.Fail({}, FJsonFields::FieldName(Field) + ": unknown trace type (trace types: TraceTypeQuery1..TraceTypeQuery"
                    + std::to_string(int32(TraceTypeQuery_MAX)) + ")");
            ECollisionChannel Channel;
            // Searches the finished channel table, so engine channels and those just read are both
            // accepted, wherever "traceTypes" stands in the file.
            if (!Value.is_string() || !Config.FindChannel(FName(Value.get<std::string>()), Channel))
                return Fields.Expected({}, Field, "an engine channel or a channel of 'channels'", &Value);
            Config.TraceChannels[TraceIndex] = Channel;
        }
    }
    Out = Config;
    return true;
}

bool FCollisionConfig::LoadFile(const std::string& Path, FCollisionConfig& Out, std::string& OutError)
{
    std::string Text, Why;
    if (!ReadRegularFile(Path, MaxJsonTextBytes, Text, Why))
        return FJsonFields(Path, OutError).Fail("(file)", Why.starts_with("cannot be read") ? "cannot be opened" : Why);
    return Parse(Text, Path, Out, OutError);
}

std::string FCollisionConfig::ProjectFilePath() { return FPaths::ConfigDir() + "/Collision.json"; }

namespace
{
// Holds the project's configuration together with the outcome of its one load, so later callers
// get the same result and error text.
struct FProjectConfig
{
    FCollisionConfig Config;
    bool bLoaded = false;
    bool bOk = false;
    std::string Error;

    void Load()
    {
        if (bLoaded)
            return;
        // Set before loading, so a failed load is remembered too and the file is not tried again.
        bLoaded = true;
        bOk = FCollisionConfig::LoadFile(FCollisionConfig::ProjectFilePath(), Config, Error);
    }
};

FProjectConfig& ProjectConfig()
{
    static FProjectConfig Project;
    return Project;
}
} // namespace

bool FCollisionConfig::LoadProject(std::string& OutError)
{
    FProjectConfig& Project = ProjectConfig();
    Project.Load();
    OutError = Project.Error;
    return Project.bOk;
}

// An installed configuration wins without the project file being touched. Without one, a project
// file that failed to load trips the check.
const FCollisionConfig& FCollisionConfig::Get()
{
    if (GCurrentConfig)
        return *GCurrentConfig;
    FProjectConfig& Project = ProjectConfig();
    Project.Load();
    checkf(Project.bOk, Project.Error.c_str());
    return Project.Config;
}

void FCollisionConfig::BeginCollectingMissingChannels()
{
    GCollectMissingChannels = true;
    GMissingChannels.clear();
}

void FCollisionConfig::EndCollectingMissingChannels()
{
    GCollectMissingChannels = false;
    GMissingChannels.clear();
}

// Empties the list but leaves collecting switched on, so names noted afterwards start a new list.
std::vector<std::string> FCollisionConfig::TakeMissingChannels() { return std::exchange(GMissingChannels, {}); }

// Returns true when the name was taken into account, even if already listed, and false when
// collecting is off. Each name is kept once, in the order first seen.
bool FCollisionConfig::NoteMissingChannel(FName Name)
{
    if (!GCollectMissingChannels)
        return false;
    const std::string Text = Name.ToString();
    if (std::find(GMissingChannels.begin(), GMissingChannels.end(), Text) == GMissingChannels.end())
        GMissingChannels.push_back(Text);
    return true;
}

bool FCollisionConfig::FindChannel(FName Name, ECollisionChannel& OutChannel) const
{
    // Free slots are named NAME_None, so without this test a None lookup would find the first free
    // slot.
    if (Name.IsNone())
        return false;
    for (int32 I = 0; I < NumCollisionChannels; ++I)
        if (Channels[I].Name == Name)
        {
            OutChannel = static_cast<ECollisionChannel>(I);
            return true;
        }
    return false;
}

bool FCollisionConfig::GetTraceChannel(ETraceTypeQuery TraceType, ECollisionChannel& OutChannel) const
{
    // A trace type the configuration did not map has no channel; OutChannel is then left alone.
    if (TraceType >= TraceTypeQuery_MAX || !TraceChannels[TraceType])
        return false;
    OutChannel = *TraceChannels[TraceType];
    return true;
}

// Remembering the previous pointer lets scopes nest, provided they end in reverse order: with B
// opened inside A, ending B brings A's configuration back, and ending A brings back whatever
// preceded it.
FScopedCollisionConfig::FScopedCollisionConfig(const FCollisionConfig& Config) : Previous(GCurrentConfig), Installed(Config)
{
    GCurrentConfig = &Installed;
}

FScopedCollisionConfig::~FScopedCollisionConfig() { GCurrentConfig = Previous; }
