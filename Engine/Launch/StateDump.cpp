/*
 * Builds one JSON tree from a running world and writes it to disk as a separate step.
 * BuildStateDump gathers the run's figures, then calls one helper per section: actors, which in
 * turn call the component helper, then viewport widgets, script messages and played sounds.
 * Reflected values go through ValueToJson and ObjectPropertiesToJson, so a new reflected property
 * shows up without a change here. WriteStateDump only turns a finished tree into text, so a caller
 * can inspect the tree without touching a file.
 */
#include "Engine/Launch/StateDump.h"

#include "Engine/Core/FileText.h"

#include "Engine/Assets/Sound.h"
#include "Engine/Core/Messages.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/Launch/ReflectionJson.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/UMG/WidgetViewport.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/World.h"

#include <fstream>

using nlohmann::json;

namespace
{
// ValueToJson reads raw memory as the type it is given, so the type and the address must match. A
// vector comes out as an array: X 1, Y 2, Z 3 gives three numbers in that order, not an object
// with field names.
json VectorJson(const FVector& V) { return ValueToJson(TypeOf<FVector>(), &V); }
json RotatorJson(const FRotator& R) { return ValueToJson(TypeOf<FRotator>(), &R); }

json ComponentJson(UActorComponent* Component)
{
    json Entry = json::object();
    Entry["name"] = Component->GetName();
    Entry["class"] = Component->GetClass()->GetName();
    // The key is present for both kinds of component, so a reader can tell a hidden scene
    // component (false) from one that has no visibility at all (null).
    if (const USceneComponent* Scene = Cast<USceneComponent>(Component))
        Entry["visible"] = Scene->IsVisible();
    else
        Entry["visible"] = nullptr; // not a scene component: nothing to see
    Entry["properties"] = ObjectPropertiesToJson(Component);
    return Entry;
}

json ActorJson(AActor* Actor)
{
    json Entry = json::object();
    Entry["name"] = Actor->GetName();
    Entry["class"] = Actor->GetClass()->GetName();
    Entry["location"] = VectorJson(Actor->GetActorLocation());
    Entry["rotation"] = RotatorJson(Actor->GetActorRotation());
    Entry["scale"] = VectorJson(Actor->GetActorScale3D());
    Entry["hidden"] = Actor->IsHidden();
    Entry["properties"] = ObjectPropertiesToJson(Actor);
    json Components = json::array();
    // The validity test comes first because ComponentJson dereferences its argument without a
    // check.
    for (UActorComponent* Component : Actor->GetComponents())
        if (IsValid(Component))
            Components.push_back(ComponentJson(Component));
    Entry["components"] = std::move(Components);
    return Entry;
}

json ViewportJson(UWorld* World)
{
    json Widgets = json::array();
    for (const FWidgetDescription& W : DescribeViewport(World))
    {
        // A local of exactly the enum type, because its address is handed over below and read as
        // an ESlateVisibility.
        const ESlateVisibility Visibility = W.Visibility;
        // The rect is position followed by size, not two corners: a widget at 10, 20 that is 300
        // wide and 40 high gives [10, 20, 300, 40].
        Widgets.push_back({
            {"name", W.Name},
            {"class", W.Class},
            {"owner", W.Owner},
            {"visibility", ValueToJson(TypeOf<ESlateVisibility>(), &Visibility)},
            {"painted", W.bPainted},
            {"rect", {W.Rect.Position.X, W.Rect.Position.Y, W.Rect.Size.X, W.Rect.Size.Y}},
            {"depth", W.Depth},
            {"zOrder", W.ZOrder},
        });
    }
    return Widgets;
}

json SoundsJson(const UWorld* World)
{
    json Sounds = json::array();
    for (const FPlayedSound& Played : World->PlayedSounds)
    {
        // The reference can come back null. The record is still listed, with a null name and no
        // "looping" key, so the count and order of played sounds stay intact.
        const USoundBase* Sound = Played.Sound.Get();
        json Entry = {
            {"sound", Sound ? json(Sound->GetName()) : json(nullptr)},
            {"spatial", !Played.b2D},
            {"location", VectorJson(Played.Location)},
            {"volume", Played.VolumeMultiplier},
            {"pitch", Played.PitchMultiplier},
            {"startTime", Played.StartTime},
            {"worldTime", Played.WorldTime},
        };
        if (Sound)
            Entry["looping"] = Sound->bLooping;
        Sounds.push_back(std::move(Entry));
    }
    return Sounds;
}

json MessagesJson()
{
    json Messages = json::array();
    for (const FScriptMessage& M : ScriptMessages().All())
        Messages.push_back({{"kind", LexToString(M.Kind)}, {"text", M.Text}, {"frame", M.Frame}});
    return Messages;
}
} // namespace

json BuildStateDump(UWorld* World, const FStateDumpInfo& Info)
{
    // This json type keeps object keys sorted, so the order of the assignments below does not
    // affect the written text.
    json Dump = json::object();
    Dump["frame"] = Info.Frame;
    Dump["time"] = Info.Time;
    Dump["level"] = World ? json(World->GetMapName().ToString()) : json(nullptr);
    Dump["build"] = GBuildName;
    AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    Dump["gameMode"] = GameMode ? json(GameMode->GetName()) : json(nullptr);
    json Actors = json::array();
    // Without a world the array stays empty but its key is still written, as with viewport and
    // sounds, so readers can loop over all three unconditionally.
    if (World)
        for (const TObjectPtr<AActor>& Ref : World->GetActors())
            if (AActor* Actor = Ref.Get(); IsValid(Actor))
                Actors.push_back(ActorJson(Actor));
    Dump["actors"] = std::move(Actors);
    Dump["viewport"] = World ? ViewportJson(World) : json::array();
    Dump["messages"] = MessagesJson();
    // The key exists only when something was dropped; its absence means the message list is
    // complete.
    if (const int64 Dropped = ScriptMessages().GetNumDropped(); Dropped > 0)
        Dump["messagesDropped"] = Dropped; // the oldest ones, beyond the history's bound
    Dump["sounds"] = World ? SoundsJson(World) : json::array();
    return Dump;
}

bool WriteStateDump(const std::string& Path, const json& Dump, std::string& OutError)
{
    // Asked before the stream is opened, because opening with trunc empties an existing file; it
    // also supplies a reason for the error text.
    if (const std::string Why = DescribeUnwritableFile(Path); !Why.empty())
    {
        OutError = Path + ": cannot write the state dump (it " + Why + ")";
        return false;
    }
    // Binary mode keeps each newline a single byte on every platform, so equal dumps give equal
    // files.
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    if (!File)
    {
        OutError = Path + ": cannot write the state dump";
        return false;
    }
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw and lose the whole dump over one bad string.
    File << Dump.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    // Output is buffered, so a full disk may only show when close flushes it. That is why the
    // stream is tested again afterwards; on failure a partial file can remain.
    File.close();
    if (!File)
    {
        OutError = Path + ": writing the state dump failed";
        return false;
    }
    return true;
}
