#include "Engine/Physics/CollisionConfig.h"

#include "Engine/Core/Assert.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Messages.h"
#include "Engine/Core/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>


namespace
{
const FCollisionConfig* GCurrentConfig = nullptr;
bool GCollectMissingChannels = false;
std::vector<std::string> GMissingChannels;

const char* const SlotNames[] = {"GameTraceChannel1", "GameTraceChannel2", "GameTraceChannel3", "GameTraceChannel4",
    "GameTraceChannel5", "GameTraceChannel6", "GameTraceChannel7", "GameTraceChannel8"};
static_assert(std::size(SlotNames) == NumCollisionChannels - NumEngineCollisionChannels);

const char* const EngineChannelNames[] = {
    "WorldStatic", "WorldDynamic", "Pawn", "Visibility", "Camera", "PhysicsBody", "Vehicle", "Destructible"};
static_assert(std::size(EngineChannelNames) == NumEngineCollisionChannels);

std::string Quote(const nlohmann::json& Value) { return DescribeJsonValue(Value, 80); }

bool Fail(std::string& OutError, const std::string& Source, const std::string& Field, const std::string& Problem)
{
    OutError = Source + ": " + Field + ": " + Problem;
    return false;
}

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

FCollisionConfig::FCollisionConfig()
{
    for (int32 I = 0; I < NumEngineCollisionChannels; ++I)
        Channels[I] = {FName(EngineChannelNames[I]), ECR_Block};
    for (int32 I = NumEngineCollisionChannels; I < NumCollisionChannels; ++I)
        Channels[I] = {NAME_None, ECR_Ignore};
}

bool FCollisionConfig::Parse(const std::string& Text, const std::string& Source, FCollisionConfig& Out, std::string& OutError)
{
    nlohmann::json Root;
    std::string ParseError;
    if (!ParseJsonText(Text, Root, ParseError))
        return Fail(OutError, Source, "(file)", ParseError);
    if (!Root.is_object())
        return Fail(OutError, Source, "(file)", "must be a JSON object with \"channels\" and \"traceTypes\"");
    for (const auto& [Key, Value] : Root.items())
        if (Key != "channels" && Key != "traceTypes")
            return Fail(OutError, Source, Key, "unknown field; expected \"channels\" or \"traceTypes\"");

    FCollisionConfig Config;
    if (Root.contains("channels"))
    {
        const nlohmann::json& List = Root["channels"];
        if (!List.is_array())
            return Fail(OutError, Source, "channels", "value " + Quote(List) + " must be an array");
        for (size_t I = 0; I < List.size(); ++I)
        {
            const nlohmann::json& Entry = List[I];
            const std::string Field = "channels[" + std::to_string(I) + "]";
            if (!Entry.is_object())
                return Fail(OutError, Source, Field, "value " + Quote(Entry) + " must be an object");
            for (const auto& [Key, Value] : Entry.items())
                if (Key != "name" && Key != "slot" && Key != "defaultResponse")
                    return Fail(OutError, Source, Field + "." + Key, "unknown field; expected name, slot, defaultResponse");
            if (!Entry.contains("name") || !Entry["name"].is_string() || Entry["name"].get<std::string>().empty())
                return Fail(OutError, Source, Field + ".name", "value " + (Entry.contains("name") ? Quote(Entry["name"]) : "missing") +
                    " must be a non-empty string");
            if (!Entry.contains("slot") || !Entry["slot"].is_string())
                return Fail(OutError, Source, Field + ".slot", "value " + (Entry.contains("slot") ? Quote(Entry["slot"]) : "missing") +
                    " must be one of GameTraceChannel1..GameTraceChannel8");
            const std::string Name = Entry["name"].get<std::string>();
            const std::string Slot = Entry["slot"].get<std::string>();
            int32 SlotIndex = -1;
            for (int32 S = 0; S < int32(std::size(SlotNames)); ++S)
                if (Slot == SlotNames[S])
                    SlotIndex = NumEngineCollisionChannels + S;
            if (SlotIndex < 0)
                return Fail(OutError, Source, Field + ".slot", "value " + Quote(Entry["slot"]) + " must be one of GameTraceChannel1..GameTraceChannel8");
            ECollisionChannel Existing;
            if (Config.FindChannel(FName(Name), Existing))
                return Fail(OutError, Source, Field + ".name", "value " + Quote(Entry["name"]) + " names a channel that already exists");
            if (!Config.Channels[SlotIndex].Name.IsNone())
                return Fail(OutError, Source, Field + ".slot", "value " + Quote(Entry["slot"]) + " is already used by \"" +
                    Config.Channels[SlotIndex].Name.ToString() + "\"");
            ECollisionResponse Response = ECR_Ignore;
            if (Entry.contains("defaultResponse"))
            {
                const nlohmann::json& R = Entry["defaultResponse"];
                if (!R.is_string() || !ParseResponse(R.get<std::string>(), Response))
                    return Fail(OutError, Source, Field + ".defaultResponse", "value " + Quote(R) + " must be Ignore, Overlap or Block");
            }
            Config.Channels[SlotIndex] = {FName(Name), Response};
        }
    }
    if (Root.contains("traceTypes"))
    {
        const nlohmann::json& Map = Root["traceTypes"];
        if (!Map.is_object())
            return Fail(OutError, Source, "traceTypes", "value " + Quote(Map) + " must be an object");
        for (const auto& [Key, Value] : Map.items())
        {
            const std::string Field = "traceTypes." + Key;
            int32 TraceIndex = -1;
            for (int32 T = 0; T < TraceTypeQuery_MAX; ++T)
                if (Key == "TraceTypeQuery" + std::to_string(T + 1))
                    TraceIndex = T;
            if (TraceIndex < 0)
                return Fail(OutError, Source, Field, "unknown trace type; expected TraceTypeQuery1..TraceTypeQuery" +
                    std::to_string(int32(TraceTypeQuery_MAX)));
            ECollisionChannel Channel;
            if (!Value.is_string() || !Config.FindChannel(FName(Value.get<std::string>()), Channel))
                return Fail(OutError, Source, Field, "value " + Quote(Value) + " must name an engine channel or a channel of \"channels\"");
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
        return Fail(OutError, Path, "(file)", Why.starts_with("cannot be read") ? "cannot be opened" : Why);
    return Parse(Text, Path, Out, OutError);
}

std::string FCollisionConfig::ProjectFilePath() { return FPaths::ConfigDir() + "/Collision.json"; }

namespace
{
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

std::vector<std::string> FCollisionConfig::TakeMissingChannels() { return std::exchange(GMissingChannels, {}); }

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
    if (TraceType >= TraceTypeQuery_MAX || !TraceChannels[TraceType])
        return false;
    OutChannel = *TraceChannels[TraceType];
    return true;
}

FScopedCollisionConfig::FScopedCollisionConfig(const FCollisionConfig& Config) : Previous(GCurrentConfig), Installed(Config)
{
    GCurrentConfig = &Installed;
}

FScopedCollisionConfig::~FScopedCollisionConfig() { GCurrentConfig = Previous; }
