// StartWorld begins a built world in the one order the first level, a travel and the tests share.
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Messages.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/Platform/HeadlessPlatform.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Logs its begin and end play with what it finds around it at its begin play.
class WorldStartProbe : public AActor
{
    DECLARE_CLASS(WorldStartProbe, AActor)

public:
    // Every probe writes to this one static list, whichever world it lives in, so entries from two
    // levels land in the order they happened. It outlives a single world, which is why the test
    // clears it before each phase.
    static std::vector<std::string>& Log()
    {
        static std::vector<std::string> Events;
        return Events;
    }
    static inline UGameInstance* Instance = nullptr; // the game instance of the test

protected:
    void BeginPlay() override
    {
        Super::BeginPlay();
        UWorld* World = GetWorld();
        // Without an instance Current is null and can't equal the probe's own world, so Where
        // falls through to ", no instance". With an instance still pointing at another level it
        // reads ", instance elsewhere".
        const UWorld* Current = Instance ? Instance->CurrentWorld.Get() : nullptr;
        const char* Where = Current == World ? ", instance here" : Instance ? ", instance elsewhere" : ", no instance";
        Log().push_back("begin " + World->GetMapName().ToString() + Where + (World->OnSoundPlayed ? ", heard" : ", unheard"));
    }
    void EndPlay(EEndPlayReason Reason) override
    {
        Super::EndPlay(Reason);
        Log().push_back("end " + GetWorld()->GetMapName().ToString() + (Reason == EEndPlayReason::LevelTransition ? ", travel" : ", other"));
    }
};

BEGIN_GAME_CLASS(WorldStartProbe, "/Game/Tests/WorldStartProbe", "Engine", CLASS_Config)
END_CLASS()

namespace
{
// Stops short of starting play: the probe is spawned but its BeginPlay waits for StartWorld, so
// the log stays empty until then.
UWorld* BuiltWorld(const char* MapName)
{
    UWorld* World = UWorld::CreateWorld(MapName);
    World->InitGame(nullptr);
    World->SpawnActor(WorldStartProbe::StaticClass(), FTransform::Identity);
    return World;
}

TEST(WorldStart, ATravelEndsTheLeavingLevelBeforeTheNextOneIsHeardPointedAtPreparedAndBegun)
{
    // Locals are destroyed in reverse order, so the audio device goes before the platform it was
    // built on, and the services go last.
    FScopedEngineServices Services;
    FHeadlessPlatform Platform{FPlatformConfig{.Mode = EPlatformMode::Headless}};
    FAudioDevice Audio(Platform);
    UGameInstance* Instance = NewObject<UGameInstance>(nullptr, UGameInstance::StaticClass());
    WorldStartProbe::Instance = Instance;
    WorldStartProbe::Log().clear();
    // The callback writes to the same log as the probes, which fixes its place in the sequence:
    // ahead of the begin play of the level being started.
    const FWorldStart Start{Instance, &Audio, [] { WorldStartProbe::Log().push_back("before play"); }};

    UWorld* First = BuiltWorld("First");
    EXPECT_TRUE(WorldStartProbe::Log().empty()) << "a built world has not begun";
    StartWorld(First, Start);
    EXPECT_EQ(WorldStartProbe::Log(), (std::vector<std::string>{"before play", "begin First, instance here, heard"}));

    WorldStartProbe::Log().clear();
    // StartWorld frees First during the travel, so the raw pointer must not be followed
    // afterwards. This reference reads null instead and can be checked.
    const TObjectPtr<UWorld> Left = First;
    UWorld* Second = BuiltWorld("Second");
    StartWorld(Second, Start, First);
    EXPECT_EQ(WorldStartProbe::Log(), (std::vector<std::string>{"end First, travel", "before play", "begin Second, instance here, heard"}));
    EXPECT_EQ(Left.Get(), nullptr) << "the level left is freed";
    EXPECT_EQ(Instance->CurrentWorld.Get(), Second);

    // A test's world has nothing around it and still begins the same way.
    WorldStartProbe::Log().clear();
    WorldStartProbe::Instance = nullptr;
    UWorld* Bare = BuiltWorld("Bare");
    // With no start settings there is no callback either, so "before play" is absent from the
    // expected log.
    StartWorld(Bare);
    EXPECT_EQ(WorldStartProbe::Log(), (std::vector<std::string>{"begin Bare, no instance, unheard"}));

    // First is not destroyed here because the travel already freed it. Bare and Second are still
    // alive.
    UWorld::DestroyWorld(Bare);
    UWorld::DestroyWorld(Second);
    DestroyObject(Instance);
}
} // namespace
