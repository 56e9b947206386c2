// FCollisionConfig: the project's collision channels and trace types, from Content/Config/Collision.json.
//
// The file names the game channel slots ("Floor" in GameTraceChannel1 ...), gives each its default
// response, and maps trace types to channels (TraceTypeQuery1 Visibility ...). The project's copy is
// loaded once, on first use or when the launcher calls LoadProject at start; a bad file is refused
// with a message naming the file, the field and the value. Tests install their own with
// FScopedCollisionConfig.
//
// Format:
//   { "channels":   [ { "name": "Floor", "slot": "GameTraceChannel1", "defaultResponse": "Ignore" } ],
//     "traceTypes": { "TraceTypeQuery1": "Visibility", "TraceTypeQuery3": "Floor" } }
#pragma once

#include "Engine/Physics/CollisionTypes.h"

#include <optional>
#include <vector>
#include <string>

class FCollisionConfig
{
public:
    struct FChannel
    {
        FName Name;                                  // None for a slot the file leaves unnamed
        ECollisionResponse DefaultResponse = ECR_Ignore; // used by every profile and unlisted response
    };

    // Engine channels only, every game slot unnamed and ignored, no trace types.
    FCollisionConfig();

    // Parses a configuration; false with OutError naming SourceName, the field and the value.
    static bool Parse(const std::string& Text, const std::string& SourceName, FCollisionConfig& Out, std::string& OutError);
    static bool LoadFile(const std::string& Path, FCollisionConfig& Out, std::string& OutError);

    // The project's configuration (Content/Config/Collision.json). The first use loads it; a bad or
    // missing file is a broken installation and stops with the loader's message.
    static const FCollisionConfig& Get();
    // Loads the project's file now, for the launcher to refuse a bad installation cleanly.
    static bool LoadProject(std::string& OutError);
    static std::string ProjectFilePath();

    const FChannel& GetChannel(ECollisionChannel Channel) const { return Channels[Channel]; }
    bool FindChannel(FName Name, ECollisionChannel& OutChannel) const;
    ECollisionResponse GetDefaultResponse(ECollisionChannel Channel) const { return Channels[Channel].DefaultResponse; }
    bool GetTraceChannel(ETraceTypeQuery TraceType, ECollisionChannel& OutChannel) const;

    // While a run is on, a channel name a class asks for (GetCollisionChannelByName) that the
    // configuration lacks is collected instead of stopping the process inside a constructor (the
    // class gets WorldStatic meanwhile); the engine loop then refuses the start or the level with
    // the file and the names. Outside a run, it is a failed check.
    static void BeginCollectingMissingChannels();
    static void EndCollectingMissingChannels();
    // The names collected since the last call (each once).
    static std::vector<std::string> TakeMissingChannels();
    // True (and the name noted) while collecting; false: the caller stops with its check.
    static bool NoteMissingChannel(FName Name);

private:
    friend class FScopedCollisionConfig;
    FChannel Channels[NumCollisionChannels];
    std::optional<ECollisionChannel> TraceChannels[TraceTypeQuery_MAX];
};

// Replaces the current configuration for the lifetime of the scope.
class FScopedCollisionConfig
{
public:
    explicit FScopedCollisionConfig(const FCollisionConfig& Config);
    ~FScopedCollisionConfig();
    FScopedCollisionConfig(const FScopedCollisionConfig&) = delete;
    FScopedCollisionConfig& operator=(const FScopedCollisionConfig&) = delete;

private:
    const FCollisionConfig* Previous;
    FCollisionConfig Installed;
};
