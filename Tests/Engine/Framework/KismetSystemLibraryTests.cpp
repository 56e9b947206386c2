/*
 * Runs the system library and gameplay statics against a test world, using a small actor as the
 * context object. Results are read from the actor's fields, from the script messages, and from the
 * travel and sound records that the world keeps. The tests also separate calls that do nothing
 * quietly, such as a missing property or a null sound, from those that report an error.
 */
#include "Engine/Framework/GameplayStatics.h"
#include "Engine/Framework/KismetSystemLibrary.h"
#include "Tests/Engine/World/WorldTestFixture.h"

// Has one property each of float, object and integer type, so every setter by name has a match and
// a mismatch can be provoked.
class AWorldPropertyProbe : public AActor
{
    DECLARE_CLASS(AWorldPropertyProbe, AActor)

    float Radius = 0.f;
    TObjectPtr<AActor> Spiter;
    int32 Count = 0;
};

BEGIN_GAME_CLASS(AWorldPropertyProbe, "/Game/Tests/WorldPropertyProbe", "Engine", CLASS_Config)
    UPROP(Radius, CPF_GroupSpawnParameter)
    UPROP(Spiter, CPF_GroupSpawnParameter)
    UPROP(Count, CPF_GroupPerInstance)
END_CLASS()

namespace
{
class KismetSystemLibraryTest : public FWorldTest
{
};

TEST_F(KismetSystemLibraryTest, PrintStringShowsAndLogsOnlyInTheDevelopmentBuild)
{
    auto* Actor = Spawn<AWorldPropertyProbe>();
    UKismetSystemLibrary::PrintString(Actor, "Failed to load level!", true, true, FLinearColor(0.f, 0.66f, 1.f), 2.f);
    if constexpr (GIsShipping)
    {
        EXPECT_TRUE(ScriptMessages().All().empty());
    }
    else
    {
        // An assertion rather than an expectation, because back() on an empty list would be
        // undefined.
        ASSERT_EQ(ScriptMessages().Count(EScriptMessageKind::Print, "Failed to load level!"), 1);
        const FScriptMessage& Message = ScriptMessages().All().back();
        EXPECT_TRUE(Message.bToScreen);
        EXPECT_EQ(Message.Duration, 2.f);
        EXPECT_EQ(Message.Color, FLinearColor(0.f, 0.66f, 1.f));
    }
}

TEST_F(KismetSystemLibraryTest, SettersByNameSetTheNamedPropertyAndIgnoreAMissingObjectOrProperty)
{
    auto* Actor = Spawn<AWorldPropertyProbe>();
    auto* Other = Spawn<AWorldPropertyProbe>();
    UKismetSystemLibrary::SetFloatPropertyByName(Actor, "Radius", 400.f);
    UKismetSystemLibrary::SetObjectPropertyByName(Actor, "Spiter", Other);
    UKismetSystemLibrary::SetIntPropertyByName(Actor, "Count", 3);
    EXPECT_EQ(Actor->Radius, 400.f);
    EXPECT_EQ(Actor->Spiter.Get(), Other);
    EXPECT_EQ(Actor->Count, 3);

    UKismetSystemLibrary::SetFloatPropertyByName(nullptr, "Radius", 1.f);
    UKismetSystemLibrary::SetFloatPropertyByName(Actor, "NoSuchThing", 1.f);
    UKismetSystemLibrary::SetObjectPropertyByName(Actor, "NoSuchThing", Other);
    // Checked before the mismatched call below, which does log an error.
    EXPECT_TRUE(ScriptMessages().All().empty()) << "missing objects and properties are not errors";

    // The name exists but belongs to an integer, so the float is refused and Count keeps its 3.
    UKismetSystemLibrary::SetFloatPropertyByName(Actor, "Count", 1.f);
    EXPECT_EQ(Actor->Count, 3);
    EXPECT_EQ(ErrorCount(), 1) << "a property of another type is";
}

TEST_F(KismetSystemLibraryTest, LevelTravelAndSoundsAreRecordedInTheWorld)
{
    auto* Actor = Spawn<AWorldPropertyProbe>();
    EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Actor, true), "TestMap");
    UGameplayStatics::OpenLevel(Actor, "Level2", true, "");
    ASSERT_TRUE(World->PendingTravel.has_value());
    EXPECT_EQ(*World->PendingTravel, FName("Level2"));

    UGameplayStatics::PlaySound2D(Actor, nullptr, 1.f, 1.f, 0.f, nullptr, nullptr);
    EXPECT_TRUE(World->PlayedSounds.IsEmpty()) << "a null sound plays nothing";
    // Created without an outer object, so the test destroys it itself at the end.
    auto* Sound = NewObject<USoundWave>(nullptr);
    int32 Heard = 0;
    // The callback refers to the local Heard, so it must not run after this test's body has
    // returned.
    World->OnSoundPlayed = [&Heard](const FPlayedSound&) { ++Heard; };
    UGameplayStatics::PlaySoundAtLocation(
        Actor, Sound, FVector(1.f, 2.f, 3.f), FRotator::ZeroRotator, 0.5f, 2.f, 0.f, nullptr, nullptr, nullptr);
    // The index below needs an entry, and a count of exactly one means the sound was recorded
    // once.
    ASSERT_EQ(World->PlayedSounds.Num(), 1);
    EXPECT_FALSE(World->PlayedSounds[0].b2D);
    EXPECT_EQ(World->PlayedSounds[0].Location, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(World->PlayedSounds[0].VolumeMultiplier, 0.5f);
    EXPECT_EQ(Heard, 1);
    DestroyObject(Sound);
}
} // namespace
