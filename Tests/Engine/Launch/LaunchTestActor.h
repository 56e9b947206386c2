// A placeable test actor with a root and a property of every kind a map or a dump handles, and
// a record of the end-play reasons its instances received.
#pragma once

#include "Engine/World/SceneComponent.h"
#include "Engine/World/Actor.h"

#include <string>
#include <vector>

struct FLaunchTestEntry
{
    TSubclassOf<AActor> Class;
    int32 Index = -1;

    bool operator==(const FLaunchTestEntry&) const = default;
};
DECLARE_STRUCT(FLaunchTestEntry)

class LaunchTestActor : public AActor
{
    DECLARE_CLASS(LaunchTestActor, AActor)

public:
    LaunchTestActor();

    int32 Count = 0;                         // per instance
    float Tuning = 1.5f;                     // class default: not editable on instances
    uint8 Small = 0;
    FName Tag;
    FString Words;
    FText Shown;
    FVector Offset = FVector::ZeroVector;
    EComponentMobility Mobility = EComponentMobility::Movable;
    TArray<FLaunchTestEntry> Entries;
    TObjectPtr<AActor> Partner;
    TObjectPtr<USceneComponent> Root;

    // "Name:Reason" per end play, across instances.
    static std::vector<std::string>& EndPlayLog();

protected:
    void EndPlay(EEndPlayReason Reason) override;
};
