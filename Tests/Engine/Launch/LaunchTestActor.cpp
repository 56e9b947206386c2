/*
 * Registers a test struct and actor with the reflection system, so maps can set their fields by
 * name and dumps can list them. Each property's group flag matters: the map tests expect Tuning,
 * the one in the class default group, to be refused on an instance.
 */
#include "LaunchTestActor.h"

#include "Engine/Object/CoreStructs.h"

BEGIN_STRUCT(FLaunchTestEntry, "/Game/Tests/LaunchTestEntry", "LaunchTestEntry")
    UFIELD(Class)
    UFIELD(Index)
END_STRUCT()

BEGIN_GAME_CLASS(LaunchTestActor, "/Game/Tests/LaunchTestActor", "Engine", CLASS_Config)
    UPROP(Count, CPF_GroupPerInstance)
    UPROP(Tuning, CPF_GroupClassDefault)
    UPROP(Small, CPF_GroupPerInstance)
    UPROP(Tag, CPF_GroupPerInstance)
    UPROP(Words, CPF_GroupPerInstance)
    UPROP(Shown, CPF_GroupPerInstance)
    UPROP(Offset, CPF_GroupPerInstance)
    UPROP(Mobility, CPF_GroupPerInstance)
    UPROP(Entries, CPF_GroupPerInstance)
    UPROP(Partner, CPF_GroupInstanceReference)
    UPROP(Root, CPF_GroupComponent)
END_CLASS()

LaunchTestActor::LaunchTestActor()
{
    Root = CreateDefaultSubobject<USceneComponent>("Root");
    SetRootComponent(Root.Get());
}

std::vector<std::string>& LaunchTestActor::EndPlayLog()
{
    // One log serves all instances for the life of the process, so a test clears it before relying
    // on its contents.
    static std::vector<std::string> Log;
    return Log;
}

void LaunchTestActor::EndPlay(EEndPlayReason Reason)
{
    Super::EndPlay(Reason);
    const FEnumEntry* Entry = StaticEnum<EEndPlayReason>()->FindByValue(int64(Reason));
    EndPlayLog().push_back(GetName() + ":" + (Entry ? Entry->Name.ToString() : "?"));
}
