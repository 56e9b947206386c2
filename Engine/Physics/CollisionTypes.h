// Collision vocabulary: channels, responses, profiles, trace types and a primitive's settings.
//
// A primitive component (Engine/World) holds one FCollisionSettings and hands it to the world's
// FPhysicsScene whenever it changes. The engine channels are fixed; the game channels are slots
// that Content/Config/Collision.json names ("Floor", "OrbitCollision") and gives a default
// response, which is what every profile and every unlisted channel of a "Custom" setting uses for
// them. Trace types are mapped to channels by the same file (FCollisionConfig).
#pragma once

#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Reflection.h"

#include <array>
#include <string_view>

enum ECollisionChannel : uint8
{
    ECC_WorldStatic = 0,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    // Game channel slots; Collision.json gives them names and default responses.
    ECC_GameTraceChannel1,
    ECC_GameTraceChannel2,
    ECC_GameTraceChannel3,
    ECC_GameTraceChannel4,
    ECC_GameTraceChannel5,
    ECC_GameTraceChannel6,
    ECC_GameTraceChannel7,
    ECC_GameTraceChannel8,
    ECC_MAX,
};

inline constexpr int32 NumEngineCollisionChannels = ECC_GameTraceChannel1;
inline constexpr int32 NumCollisionChannels = ECC_MAX;

// Every channel slot's name, in enum order: the one table of them. An engine channel's slot name
// is its channel name; a game slot's ("GameTraceChannel1") is what Collision.json puts a named
// channel in and what a slot the file leaves unnamed is called. The response container's fields
// carry these names, and the enum's entries are them after "ECC_".
inline constexpr const char* CollisionChannelSlotNames[NumCollisionChannels] = {"WorldStatic", "WorldDynamic", "Pawn",
    "Visibility", "Camera", "PhysicsBody", "Vehicle", "Destructible", "GameTraceChannel1", "GameTraceChannel2",
    "GameTraceChannel3", "GameTraceChannel4", "GameTraceChannel5", "GameTraceChannel6", "GameTraceChannel7",
    "GameTraceChannel8"};

enum ECollisionResponse : uint8
{
    ECR_Ignore = 0,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

enum class ECollisionEnabled : uint8
{
    NoCollision,
    QueryOnly,       // traces and overlaps, no simulation
    PhysicsOnly,     // simulation only: invisible to traces and overlaps
    QueryAndPhysics,
};

enum ETraceTypeQuery : uint8
{
    TraceTypeQuery1 = 0,
    TraceTypeQuery2,
    TraceTypeQuery3,
    TraceTypeQuery4,
    TraceTypeQuery5,
    TraceTypeQuery6,
    TraceTypeQuery7,
    TraceTypeQuery8,
    TraceTypeQuery9,
    TraceTypeQuery10,
    TraceTypeQuery11,
    TraceTypeQuery12,
    TraceTypeQuery13,
    TraceTypeQuery14,
    TraceTypeQuery15,
    TraceTypeQuery16,
    TraceTypeQuery_MAX,
};

// Debug drawing of a trace. Accepted for the callers' sake; traces are not drawn.
enum class EDrawDebugTrace : uint8
{
    None,
    ForOneFrame,
    ForDuration,
    Persistent,
};

DECLARE_ENUM(ECollisionChannel)
DECLARE_ENUM(ECollisionResponse)
DECLARE_ENUM(ECollisionEnabled)
DECLARE_ENUM(ETraceTypeQuery)
DECLARE_ENUM(EDrawDebugTrace)

const char* LexToString(ECollisionResponse Response);
const char* LexToString(ECollisionEnabled Enabled);

inline bool CollisionEnabledHasQuery(ECollisionEnabled Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// The slot SlotName names ("Camera", "GameTraceChannel3"); false for any other text.
bool FindCollisionChannelSlot(std::string_view SlotName, ECollisionChannel& OutChannel);

// The channel's name: the engine's ("WorldStatic") or the configured one ("Floor"); a game slot the
// configuration leaves unnamed reads as "GameTraceChannelN".
FName GetCollisionChannelName(ECollisionChannel Channel);
// Engine channel names and configured game channel names; false for anything else.
bool TryGetCollisionChannelByName(FName Name, ECollisionChannel& OutChannel);
// As above, for code that names a channel the project must have: an unknown name is a broken
// invariant (the configuration and the code disagree) and stops with the name in the message.
ECollisionChannel GetCollisionChannelByName(FName Name);
// The channel a trace type stands for in the configuration; false when the trace type is unmapped.
bool ConvertToCollisionChannel(ETraceTypeQuery TraceType, ECollisionChannel& OutChannel);

// One response per channel.
struct FCollisionResponseContainer
{
    std::array<ECollisionResponse, NumCollisionChannels> Responses{}; // all Ignore

    FCollisionResponseContainer() = default;
    explicit FCollisionResponseContainer(ECollisionResponse All) { SetAllChannels(All); }

    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return Responses[Channel]; }
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { Responses[Channel] = Response; }
    void SetAllChannels(ECollisionResponse Response) { Responses.fill(Response); }

    // Engine channels get EngineResponse, game channels their configured default.
    static FCollisionResponseContainer WithEngineChannels(ECollisionResponse EngineResponse);

    bool operator==(const FCollisionResponseContainer&) const = default;
};
// Reflected with one field per channel slot (WorldStatic ... GameTraceChannel8), so a component
// template's responses are copied with its other properties and appear by name in the dump.
DECLARE_STRUCT(FCollisionResponseContainer)

// A named preset of the settings below.
struct FCollisionProfile
{
    FName Name;
    ECollisionEnabled CollisionEnabled = ECollisionEnabled::NoCollision;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
};

// The engine's profiles: NoCollision, BlockAll, BlockAllDynamic, OverlapAllDynamic; null for any other
// name. "Custom" is no preset: it means "the settings are edited one by one" (FCollisionSettings).
// The result is built from the current configuration and stays valid until the next call.
const FCollisionProfile* FindCollisionProfile(FName ProfileName);

inline const FName CollisionProfileCustom{"Custom"};

// The collision settings of one primitive component.
struct FCollisionSettings
{
    // Made once: settings are made for every body the physics scene adds or clears.
    static FName NoCollisionProfileName()
    {
        static const FName Name{"NoCollision"};
        return Name;
    }

    FName ProfileName = NoCollisionProfileName();                        // last profile applied, or "Custom"
    ECollisionEnabled CollisionEnabled = ECollisionEnabled::NoCollision; // what the primitive takes part in
    ECollisionChannel ObjectType = ECC_WorldStatic;                      // how others see it
    FCollisionResponseContainer Responses;                               // how it answers each channel
    bool bGenerateOverlapEvents = false;                                 // raises begin/end overlap on its actor

    // Settings of a named profile (overlap generation is left as is). "Custom" keeps the current
    // values and only marks them as edited. False, with nothing changed, for an unknown name.
    bool SetProfile(FName InProfileName);
    // Editing a single value makes the settings "Custom", as an engine programmer expects.
    void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse Response);
    void SetResponseToAllChannels(ECollisionResponse Response);
    void SetCollisionEnabled(ECollisionEnabled Enabled);
    void SetObjectType(ECollisionChannel Channel);

    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }
    bool IsQueryEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }
    // A query on Channel stops here: the primitive takes part in queries and blocks the channel.
    bool BlocksTraceChannel(ECollisionChannel Channel) const
    {
        return IsQueryEnabled() && Responses.GetResponse(Channel) == ECR_Block;
    }

    static FCollisionSettings FromProfile(FName InProfileName, bool bInGenerateOverlapEvents);

    bool operator==(const FCollisionSettings&) const = default;
};
// The engine's struct "BodyInstance": a primitive reflects its settings under that name, so copies
// made from a component template keep them.
DECLARE_STRUCT(FCollisionSettings)

// Whether two primitives touch for overlap events: both generate them, both take part in queries and
// neither ignores the other's object type (overlap or block both count as touching).
// Inline: the overlap refresh asks it of every body near a moving one.
inline bool ShouldReportOverlap(const FCollisionSettings& A, const FCollisionSettings& B)
{
    return A.bGenerateOverlapEvents && B.bGenerateOverlapEvents && A.IsQueryEnabled() && B.IsQueryEnabled() &&
        A.GetResponse(B.ObjectType) != ECR_Ignore && B.GetResponse(A.ObjectType) != ECR_Ignore;
}
