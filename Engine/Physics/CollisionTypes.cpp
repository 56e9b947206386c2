/*
 * Describes the collision types to the reflection system and turns names, slots and profiles into
 * channels and responses. Channel names, trace types and the game channels' default responses are
 * read from the current FCollisionConfig at each call, while slot names come from a fixed table. A
 * settings object copies its values from a preset profile, and any later change to a single value
 * relabels it as custom.
 */
#include "Engine/Physics/CollisionTypes.h"

#include "Engine/Core/Assert.h"
#include "Engine/Physics/CollisionConfig.h"

#include <string>

namespace
{
// The enum's entries from the slot table, so the enum and the table cannot disagree.
const char* CollisionChannelEnumEntries()
{
    // Built once, on the first call, and kept for the life of the program because callers receive
    // a bare pointer into it. A slot named GameTraceChannel1 becomes ECC_GameTraceChannel1.
    static const std::string Entries = [] {
        std::string List;
        for (const char* Name : CollisionChannelSlotNames)
            List.append(List.empty() ? "ECC_" : ", ECC_").append(Name);
        return List;
    }();
    return Entries.c_str();
}
} // namespace

DEFINE_ENUM(ECollisionChannel, "/Script/Engine", CollisionChannelEnumEntries())
DEFINE_ENUM(ECollisionResponse, "/Script/Engine", "ECR_Ignore, ECR_Overlap, ECR_Block")
DEFINE_ENUM(ECollisionEnabled, "/Script/Engine", "NoCollision, QueryOnly, PhysicsOnly, QueryAndPhysics")
DEFINE_ENUM(ETraceTypeQuery, "/Script/Engine",
    "TraceTypeQuery1, TraceTypeQuery2, TraceTypeQuery3, TraceTypeQuery4, TraceTypeQuery5, TraceTypeQuery6, "
    "TraceTypeQuery7, TraceTypeQuery8, TraceTypeQuery9, TraceTypeQuery10, TraceTypeQuery11, TraceTypeQuery12, "
    "TraceTypeQuery13, TraceTypeQuery14, TraceTypeQuery15, TraceTypeQuery16")
DEFINE_ENUM(EDrawDebugTrace, "/Script/Engine", "None, ForOneFrame, ForDuration, Persistent")

BEGIN_STRUCT(FCollisionResponseContainer, "/Script/Engine", "CollisionResponseContainer")
    // std::array keeps its elements contiguous from the member's start.
    for (int32 I = 0; I < NumCollisionChannels; ++I)
        Builder.Field(CollisionChannelSlotNames[I], SOLVANTA_OFFSETOF(ThisStruct, Responses) + size_t(I) * sizeof(ECollisionResponse),
            TypeOf<ECollisionResponse>());
END_STRUCT()

BEGIN_STRUCT(FCollisionSettings, "/Script/Engine", "BodyInstance")
    UFIELD(ProfileName)
    UFIELD(CollisionEnabled)
    UFIELD(ObjectType)
    UFIELD(Responses)
    UFIELD(bGenerateOverlapEvents)
END_STRUCT()

const char* LexToString(ECollisionResponse Response)
{
    // These words are shorter than the reflected entries, Block for ECR_Block. A value outside the
    // three, such as ECR_MAX, gives Invalid.
    switch (Response)
    {
    case ECR_Ignore: return "Ignore";
    case ECR_Overlap: return "Overlap";
    case ECR_Block: return "Block";
    default: return "Invalid";
    }
}

const char* LexToString(ECollisionEnabled Enabled)
{
    switch (Enabled)
    {
    case ECollisionEnabled::NoCollision: return "NoCollision";
    case ECollisionEnabled::QueryOnly: return "QueryOnly";
    case ECollisionEnabled::PhysicsOnly: return "PhysicsOnly";
    case ECollisionEnabled::QueryAndPhysics: return "QueryAndPhysics";
    }
    return "Invalid";
}

// Prefers the project's name: Floor if the configuration gives that name to GameTraceChannel1,
// otherwise the slot's own name, so an unnamed slot still has something to show.
FName GetCollisionChannelName(ECollisionChannel Channel)
{
    checkf(Channel < ECC_MAX, "collision channel out of range");
    const FName Name = FCollisionConfig::Get().GetChannel(Channel).Name;
    if (!Name.IsNone())
        return Name;
    return FName(CollisionChannelSlotNames[Channel]);
}

// Looks only at the fixed slot table and needs no configuration. The match is exact, and
// OutChannel is left alone when nothing matches.
bool FindCollisionChannelSlot(std::string_view SlotName, ECollisionChannel& OutChannel)
{
    for (int32 I = 0; I < NumCollisionChannels; ++I)
        if (SlotName == CollisionChannelSlotNames[I])
        {
            OutChannel = static_cast<ECollisionChannel>(I);
            return true;
        }
    return false;
}

// For callers that can cope with an unknown name: it returns false where GetCollisionChannelByName
// notes the name or stops.
bool TryGetCollisionChannelByName(FName Name, ECollisionChannel& OutChannel)
{
    return FCollisionConfig::Get().FindChannel(Name, OutChannel);
}

ECollisionChannel GetCollisionChannelByName(FName Name)
{
    ECollisionChannel Channel = ECC_WorldStatic;
    if (!TryGetCollisionChannelByName(Name, Channel) && !FCollisionConfig::NoteMissingChannel(Name))
    {
        const std::string Message = "no collision channel named \"" + Name.ToString() + "\" (engine channels, or those of " +
            FCollisionConfig::ProjectFilePath() + ")";
        checkf(false, Message.c_str());
    }
    return Channel;
}

bool ConvertToCollisionChannel(ETraceTypeQuery TraceType, ECollisionChannel& OutChannel)
{
    return FCollisionConfig::Get().GetTraceChannel(TraceType, OutChannel);
}

FCollisionResponseContainer FCollisionResponseContainer::WithEngineChannels(ECollisionResponse EngineResponse)
{
    const FCollisionConfig& Config = FCollisionConfig::Get();
    FCollisionResponseContainer Result;
    // Engine channels come first in the numbering, so the index alone decides. With Block as the
    // argument and Floor set to Ignore in the configuration, the result blocks WorldStatic but
    // ignores Floor.
    for (int32 I = 0; I < NumCollisionChannels; ++I)
        Result.Responses[I] = I < NumEngineCollisionChannels ? EngineResponse
                                                             : Config.GetDefaultResponse(static_cast<ECollisionChannel>(I));
    return Result;
}

// The result points to one object per thread, which the next successful call on that thread
// overwrites. Copy what you need before looking up another profile. An unknown name gives nullptr.
const FCollisionProfile* FindCollisionProfile(FName ProfileName)
{
    // Built on each call from the current configuration: the game channels' defaults come from it,
    // and a test may install another one.
    thread_local FCollisionProfile Profile;
    struct FPreset
    {
        const char* Name;
        ECollisionEnabled Enabled;
        ECollisionChannel ObjectType;
        ECollisionResponse EngineResponse;
    };
    static const FPreset Presets[] = {
        {"NoCollision", ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore},
        {"BlockAll", ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block},
        {"BlockAllDynamic", ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block},
        {"OverlapAllDynamic", ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap},
    };
    for (const FPreset& Preset : Presets)
        if (ProfileName == FName(Preset.Name))
        {
            Profile.Name = ProfileName;
            Profile.CollisionEnabled = Preset.Enabled;
            Profile.ObjectType = Preset.ObjectType;
            // NoCollision ignores every channel, even a game channel whose default is Block. The
            // other presets set only the engine channels and leave the game channels to the
            // configuration.
            Profile.Responses = Preset.EngineResponse == ECR_Ignore ? FCollisionResponseContainer(ECR_Ignore)
                                                                    : FCollisionResponseContainer::WithEngineChannels(Preset.EngineResponse);
            return &Profile;
        }
    return nullptr;
}

bool FCollisionSettings::SetProfile(FName InProfileName)
{
    // Custom is a label and not a preset: the values already set stay as they are.
    if (InProfileName == CollisionProfileCustom)
    {
        ProfileName = CollisionProfileCustom;
        return true;
    }
    const FCollisionProfile* Profile = FindCollisionProfile(InProfileName);
    // Returns before anything is written, so an unknown name leaves the settings unchanged.
    if (!Profile)
        return false;
    ProfileName = Profile->Name;
    CollisionEnabled = Profile->CollisionEnabled;
    ObjectType = Profile->ObjectType;
    // A copy, so a configuration installed later does not alter settings made earlier.
    // bGenerateOverlapEvents is not part of a profile and keeps its value.
    Responses = Profile->Responses;
    return true;
}

void FCollisionSettings::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse Response)
{
    checkf(Channel < ECC_MAX && Response < ECR_MAX, "collision channel or response out of range");
    Responses.SetResponse(Channel, Response);
    // The values may no longer match the named preset. The label changes even if the new response
    // equals the old one.
    ProfileName = CollisionProfileCustom;
}

// Covers engine and game channels alike, unlike a preset, which takes the game channels' responses
// from the configuration.
void FCollisionSettings::SetResponseToAllChannels(ECollisionResponse Response)
{
    checkf(Response < ECR_MAX, "collision response out of range");
    Responses.SetAllChannels(Response);
    ProfileName = CollisionProfileCustom;
}

void FCollisionSettings::SetCollisionEnabled(ECollisionEnabled Enabled)
{
    CollisionEnabled = Enabled;
    ProfileName = CollisionProfileCustom;
}

// Changes what this object counts as, not how it responds to others; Responses stays as it was.
void FCollisionSettings::SetObjectType(ECollisionChannel Channel)
{
    checkf(Channel < ECC_MAX, "collision channel out of range");
    ObjectType = Channel;
    ProfileName = CollisionProfileCustom;
}

FCollisionSettings FCollisionSettings::FromProfile(FName InProfileName, bool bInGenerateOverlapEvents)
{
    FCollisionSettings Settings;
    // Starts from the struct's defaults and applies the profile. Code that may hold an unknown
    // name should call SetProfile and test its result, because here it is a failed check.
    const bool bKnown = Settings.SetProfile(InProfileName);
    checkf(bKnown, "FCollisionSettings::FromProfile needs one of the engine's profiles");
    Settings.bGenerateOverlapEvents = bInGenerateOverlapEvents;
    return Settings;
}

