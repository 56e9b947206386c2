/*
 * Declares a small set of reflected types and checks that what the macros register can be found,
 * read, written and called by name. UReflectedThing carries one property of each tested kind and
 * four functions of different shapes; UDerivedThing overrides one of them and UQuietThing
 * registers none. The classes are made on first use of StaticClass and shared by all the tests, so
 * checks on the class compare against it as it stands, while checks on instances make and destroy
 * their own objects. GInitRuns is the one counter shared between tests.
 */
#include "Engine/Object/Reflection.h"

#include <gtest/gtest.h>

namespace
{
// Busy takes the value 1 by counting on from Calm, while Lost jumps to 7. The gap makes a lookup
// by value differ from a lookup by position: 7 must find the third entry.
enum class ETestMood : uint8
{
    Calm,
    Busy,
    Lost = 7,
};

// The defaults matter to the equality check, where two untouched pairs both hold 1 and 2.0 and
// must compare equal.
struct FTestPair
{
    int32 A = 1;
    float B = 2.f;
};
} // namespace

// The entry list is spelled out as text, separate from the enum itself, so a change to the
// enumerators or to the explicit 7 has to be made in both places.
DECLARE_ENUM(ETestMood)
DEFINE_ENUM(ETestMood, "/Script/Tests", "Calm, Busy, Lost=7")
DECLARE_STRUCT(FTestPair)
BEGIN_STRUCT(FTestPair, "/Script/Tests", "TestPair")
    UFIELD(A)
    UFIELD(B)
END_STRUCT()

class UReflectedThing : public UObject
{
    DECLARE_CLASS(UReflectedThing, UObject)

    bool Flag = false;
    uint8 Small = 0;
    int32 Count = 0;
    float Amount = 0.f;
    FName Label;
    FString Words;
    FText Shown;
    FTestPair Pair;
    ETestMood Mood = ETestMood::Calm;
    TArray<int32> Numbers;
    TObjectPtr<UObject> Friend;
    TSubclassOf<UObject> Kind;

    // Not registered as a property, so tests read it directly through a typed pointer. It counts
    // what Poke did.
    int32 Calls = 0;

    // Adds 1 where the override in UDerivedThing adds 100, so the total tells which body ran.
    virtual void Poke() { ++Calls; }
    // Mixes a plain value, a const reference and two outputs in one signature. The names given at
    // registration follow this parameter order, and the tests index Params() by it.
    virtual void Measure(int32 In, const FTestPair& Ref, float& Out, bool& bOk)
    {
        Out = static_cast<float>(In) * Ref.B;
        bOk = true;
    }
    virtual int32 Twice(int32 In) const { return In * 2; }
    // Static, so it needs no object of its own, yet it is still called by name through an
    // instance. Context is registered under the name "__WorldContext", and Out comes back through
    // the reference.
    static void Fill(int32 Seed, UObject* Context, FString& Out) { Out = "seed " + std::to_string(Seed); }
};

// Overrides Poke but registers no function of its own, so looking up "Poke" here has to reach the
// entry of UReflectedThing.
class UDerivedThing : public UReflectedThing
{
    DECLARE_CLASS(UDerivedThing, UReflectedThing)
    void Poke() override { Calls += 100; }
};

class UQuietThing : public UObject
{
    DECLARE_CLASS(UQuietThing, UObject)
};

// Raised by the initialiser registered with UReflectedThing. It must stay at 1 for the whole run,
// whichever test asks for the class first.
int GInitRuns = 0;

// The parameter names after each function's flags are listed in the order of its C++ parameters; a
// swapped pair would mislabel the entries that Params() returns. Calls is left out on purpose of
// the property list, so it has no access by name.
BEGIN_GAME_CLASS(UReflectedThing, "/Game/Tests/ReflectedThing", "Engine", CLASS_Config)
    UPROP(Flag, CPF_GroupPerInstance)
    UPROP(Small, CPF_GroupPerInstance)
    UPROP(Count, CPF_GroupPerInstance)
    UPROP(Amount, CPF_GroupClassDefault)
    UPROP(Label, CPF_GroupPerInstance)
    UPROP(Words, CPF_GroupPerInstance)
    UPROP(Shown, CPF_GroupPerInstance)
    UPROP(Pair, CPF_GroupPerInstance)
    UPROP(Mood, CPF_GroupPerInstance)
    UPROP(Numbers, CPF_GroupPerInstance)
    UPROP(Friend, CPF_GroupPerInstance)
    UPROP(Kind, CPF_GroupPerInstance)
    UFUNC(Poke, FUNC_GroupCallable)
    UFUNC(Measure, FUNC_GroupCallableOut, "In", "Ref", "Out", "bOk")
    UFUNC(Twice, FUNC_GroupPure, "In")
    UFUNC(Fill, FUNC_GroupStatic, "Seed", "__WorldContext", "Out")
    UCLASS_INIT([](UClass*) { ++GInitRuns; })
END_CLASS()

BEGIN_GAME_CLASS(UDerivedThing, "/Game/Tests/DerivedThing", "Engine", CLASS_Config)
END_CLASS()

BEGIN_GAME_CLASS(UQuietThing, "/Game/Tests/QuietThing", "Engine", CLASS_None)
END_CLASS()

namespace
{
// Destroys its object at the end of the scope, also when an ASSERT leaves the test early. An
// object belongs in one holder at most, and a test that destroys an object itself must not put it
// in one.
struct FOwnedObject
{
    UObject* Object;
    ~FOwnedObject() { DestroyObject(Object); }
};

TEST(ReflectionTest, ClassAccessorMakesTheClassOnceAndRunsItsInitialisationOnce)
{
    UClass* First = UReflectedThing::StaticClass();
    // Read between the two accessor calls, so a second initialisation would show as a difference
    // between this and the later count.
    const int RunsAfterFirst = GInitRuns;
    UClass* Second = UReflectedThing::StaticClass();
    EXPECT_EQ(First, Second);
    EXPECT_EQ(RunsAfterFirst, 1);
    EXPECT_EQ(GInitRuns, 1);
    // The registered name is the C++ name with "_C" added, and the path joins the package, a dot
    // and that name.
    EXPECT_EQ(First->GetName(), "UReflectedThing_C");
    EXPECT_EQ(First->GetPathName(), "/Game/Tests/ReflectedThing.UReflectedThing_C");
    EXPECT_EQ(First->ConfigName, FName("Engine"));
    EXPECT_TRUE(First->ClassFlags & CLASS_Config);
    EXPECT_EQ(First->GetSuperClass(), UObject::StaticClass());
}

TEST(ReflectionTest, ConstructingAFullyConstructedClassAgainChangesNothing)
{
    UClass* Class = UReflectedThing::StaticClass();
    ASSERT_TRUE(Class->bFullyConstructed);
    const size_t Functions = Class->Functions.size();
    const size_t Natives = Class->NativeFunctionTable.size();
    const size_t Properties = Class->Properties.size();
    const size_t Classes = FClassRegistry::Get().AllClasses().size();
    const int Runs = GInitRuns;
    // Runs the construction step by hand on a class that is already complete. The sizes saved
    // above must all survive it; a second pass that appended again would grow the function and
    // property lists.
    FinishConstructingClass(Class, &UReflectedThing::DeclareReflection);
    EXPECT_EQ(Class->Functions.size(), Functions);
    EXPECT_EQ(Class->NativeFunctionTable.size(), Natives);
    EXPECT_EQ(Class->Properties.size(), Properties);
    EXPECT_EQ(FClassRegistry::Get().AllClasses().size(), Classes) << "registered once";
    EXPECT_EQ(GInitRuns, Runs) << "initialised once";
}

TEST(ReflectionTest, AClassRecordsItsObjectLayoutAndEachFunctionRunsItsRegisteredEntry)
{
    UClass* Class = UReflectedThing::StaticClass();
    EXPECT_EQ(Class->ObjectSize, sizeof(UReflectedThing));
    EXPECT_EQ(Class->ObjectAlign, alignof(UReflectedThing));
    ASSERT_EQ(Class->Functions.size(), Class->NativeFunctionTable.size());
    for (size_t I = 0; I < Class->Functions.size(); ++I)
    {
        EXPECT_EQ(Class->Functions[I]->GetFName(), Class->NativeFunctionTable[I].first);
        EXPECT_EQ(Class->Functions[I]->Native, Class->NativeFunctionTable[I].second);
        EXPECT_EQ(Class->FindNativeFunction(Class->NativeFunctionTable[I].first), Class->NativeFunctionTable[I].second);
    }
    EXPECT_EQ(Class->FindNativeFunction("NoSuchFunction"), nullptr);
}

TEST(ReflectionTest, AClassWithoutFunctionsStillRegistersUnderItsPackagePath)
{
    UClass* Quiet = UQuietThing::StaticClass();
    EXPECT_TRUE(Quiet->Functions.empty());
    EXPECT_TRUE(Quiet->NativeFunctionTable.empty());
    // Three spellings lead to the same class: the package path alone, the full path with the class
    // name, and the class name alone.
    EXPECT_EQ(FClassRegistry::Get().FindClass("/Game/Tests/QuietThing"), Quiet);
    EXPECT_EQ(FClassRegistry::Get().FindClass("/Game/Tests/QuietThing.UQuietThing_C"), Quiet);
    EXPECT_EQ(FClassRegistry::Get().FindClass("UQuietThing_C"), Quiet);
    const auto& Packages = FClassRegistry::Get().DynamicPackages();
    ASSERT_TRUE(Packages.count("/Game/Tests/QuietThing"));
    EXPECT_EQ(Packages.at("/Game/Tests/QuietThing").front(), "UQuietThing_C");
}

TEST(ReflectionTest, PropertiesOfEveryKindAreSetAndReadByName)
{
    FOwnedObject Owner{NewObject<UReflectedThing>(nullptr)};
    auto* Thing = static_cast<UReflectedThing*>(Owner.Object);
    // Declared after Owner and therefore destroyed before it, while Friend still refers to it.
    // That works because an object reference reads null once its target is freed.
    FOwnedObject Other{NewObject<UQuietThing>(nullptr)};

    EXPECT_TRUE(SetPropertyByName(Thing, "Flag", true));
    // The C++ type of the argument has to match the property's type, so the value is made a uint8
    // here. The next test shows the refusal: a float offered to the int32 Count returns false.
    EXPECT_TRUE(SetPropertyByName(Thing, "Small", uint8(200)));
    EXPECT_TRUE(SetPropertyByName(Thing, "Count", int32(-7)));
    EXPECT_TRUE(SetPropertyByName(Thing, "Amount", 2.5f));
    EXPECT_TRUE(SetPropertyByName(Thing, "Label", FName("Tag")));
    EXPECT_TRUE(SetPropertyByName(Thing, "Words", FString("hello")));
    EXPECT_TRUE(SetPropertyByName(Thing, "Shown", FText::FromString("Shown text")));
    EXPECT_TRUE(SetPropertyByName(Thing, "Pair", FTestPair{5, 6.f}));
    EXPECT_TRUE(SetPropertyByName(Thing, "Mood", ETestMood::Lost));
    EXPECT_TRUE(SetPropertyByName(Thing, "Numbers", TArray<int32>{1, 2, 3}));
    // Takes a plain UObject pointer where the property itself is a TObjectPtr, so object
    // properties have their own setter.
    EXPECT_TRUE(SetObjectPropertyByName(Thing, "Friend", Other.Object));
    EXPECT_TRUE(SetPropertyByName(Thing, "Kind", TSubclassOf<UObject>(UQuietThing::StaticClass())));

    EXPECT_TRUE(Thing->Flag);
    EXPECT_EQ(Thing->Small, 200);
    EXPECT_EQ(*GetPropertyValuePtr<int32>(Thing, "Count"), -7);
    EXPECT_EQ(*GetPropertyValuePtr<float>(Thing, "Amount"), 2.5f);
    EXPECT_EQ(Thing->Label, FName("tag")) << "names compare without case";
    EXPECT_EQ(Thing->Words, "hello");
    EXPECT_EQ(Thing->Shown.ToString(), "Shown text");
    EXPECT_EQ(Thing->Pair.A, 5);
    EXPECT_EQ(Thing->Mood, ETestMood::Lost);
    EXPECT_EQ(Thing->Numbers.Num(), 3);
    EXPECT_EQ(Thing->Friend.Get(), Other.Object);
    EXPECT_EQ(Thing->Kind.Get(), UQuietThing::StaticClass());
}

TEST(ReflectionTest, SettingByNameRefusesWrongTypesAndMissingProperties)
{
    FOwnedObject Owner{NewObject<UReflectedThing>(nullptr)};
    FOwnedObject Other{NewObject<UReflectedThing>(nullptr)};
    EXPECT_FALSE(SetPropertyByName(Owner.Object, "Count", 2.f)) << "float into int32";
    EXPECT_FALSE(SetPropertyByName(Owner.Object, "NoSuchProperty", 1));
    EXPECT_FALSE(SetObjectPropertyByName(Owner.Object, "Count", Other.Object)) << "an object into an int";
    // Asking for the wrong type gives null rather than a reinterpreted value; the same property
    // asked for as int32 gives a usable pointer.
    EXPECT_EQ(GetPropertyValuePtr<float>(Owner.Object, "Count"), nullptr);
}

TEST(ReflectionTest, EnumAndStructReflectionDescribeTheirMembers)
{
    UEnum* Mood = StaticEnum<ETestMood>();
    ASSERT_EQ(Mood->Entries.size(), 3u);
    EXPECT_EQ(Mood->FindByName("Busy")->Value, 1);
    EXPECT_EQ(Mood->FindByValue(7)->Name, FName("Lost"));
    const UScriptStruct* Pair = TStructReflection<FTestPair>::Get();
    ASSERT_EQ(Pair->GetOwnProperties().size(), 2u);
    EXPECT_EQ(Pair->FindProperty("B")->Type, TypeOf<float>());
    FTestPair X, Y;
    // Compares through the type's own Equal on untyped addresses. Both pairs start as 1 and 2.0,
    // so they match; once B of one becomes 3.0 they no longer do.
    EXPECT_TRUE(TypeOf<FTestPair>()->Equal(&X, &Y));
    Y.B = 3.f;
    EXPECT_FALSE(TypeOf<FTestPair>()->Equal(&X, &Y));
}

TEST(ReflectionTest, FunctionsAreCalledByNameWithOutParametersAndResults)
{
    FOwnedObject Owner{NewObject<UReflectedThing>(nullptr)};
    UObject* Thing = Owner.Object;
    float Out = 0.f;
    bool bOk = false;
    // Out and bOk are passed as variables because the call writes back into them. Measure
    // multiplies In by Ref.B, so 3 times 1.5 gives 4.5, and the 0 in Ref.A plays no part.
    ASSERT_TRUE(Thing->CallFunctionByName("Measure", int32(3), FTestPair{0, 1.5f}, Out, bOk));
    EXPECT_FLOAT_EQ(Out, 4.5f);
    EXPECT_TRUE(bOk);

    UFunction* Measure = Thing->FindFunction("Measure");
    ASSERT_NE(Measure, nullptr);
    EXPECT_TRUE(Measure->HasAnyFunctionFlags(FUNC_HasOutParms));
    ASSERT_EQ(Measure->Params().size(), 4u);
    // Index 1 is Ref, the const reference, and index 0 is In, passed by value and so without the
    // output flag.
    EXPECT_TRUE(Measure->Params()[1].HasAnyFlags(CPF_ReferenceParm | CPF_ConstParm));
    EXPECT_FALSE(Measure->Params()[0].HasAnyFlags(CPF_OutParm));

    UFunction* Twice = Thing->FindFunction("Twice");
    // The longer route to a call: the block is laid out for this function, arguments are written
    // by index, ProcessEvent runs it, and the result is read from the same block afterwards. With
    // 21 written in, 42 comes out.
    FParamBlock Block(Twice);
    Block.Get<int32>(0) = 21;
    Thing->ProcessEvent(Twice, Block.Data());
    EXPECT_EQ(Block.ReturnValue<int32>(), 42);

    FString Filled;
    ASSERT_TRUE(Thing->CallFunctionByName("Fill", int32(9), Thing, Filled));
    EXPECT_EQ(Filled, "seed 9");
    EXPECT_EQ(Thing->FindFunction("Fill")->Params()[1].Name, FName("__WorldContext"));
}

TEST(ReflectionTest, CallingTheBaseFunctionByNameRunsTheOverride)
{
    FOwnedObject Owner{NewObject<UDerivedThing>(nullptr)};
    auto* Thing = static_cast<UDerivedThing*>(Owner.Object);
    // The lookup ends at the base class entry, but the call still goes through the virtual
    // function. Calls ends at 100, so the override ran alone; the base body would have left 1 and
    // both together 101.
    EXPECT_EQ(Thing->FindFunction("Poke")->OwnerClass, UReflectedThing::StaticClass());
    ASSERT_TRUE(Thing->CallFunctionByName("Poke"));
    EXPECT_EQ(Thing->Calls, 100);
}

TEST(ReflectionTest, BadCallsReportAScriptErrorAndChangeNothing)
{
    // Errors are counted in these scoped services, so the total below covers this test's calls.
    // They are declared before Owner so that they outlive it.
    FScopedEngineServices Services;
    FOwnedObject Owner{NewObject<UReflectedThing>(nullptr)};
    // Three separate ways to fail: an unknown name, a missing argument, and a float where Twice
    // takes an int32. Each returns false and adds one error, which makes the 3 checked at the end.
    EXPECT_FALSE(Owner.Object->CallFunctionByName("Missing"));
    EXPECT_FALSE(Owner.Object->CallFunctionByName("Twice"));
    EXPECT_FALSE(Owner.Object->CallFunctionByName("Twice", 2.f));
    EXPECT_EQ(Services.Get().Messages.Count(EScriptMessageKind::Error), 3);
}

TEST(ReflectionTest, ObjectReferencesReadNullOnceTheirObjectIsFreed)
{
    // Kept as a raw pointer because the test destroys it midway; a holder would destroy it a
    // second time. Part needs no destruction of its own, since it goes with its outer.
    UObject* Owner = NewObject<UReflectedThing>(nullptr);
    UObject* Part = NewObject<UQuietThing>(Owner, nullptr, "Part");
    TObjectPtr<UObject> OwnerRef = Owner;
    TObjectPtr<UObject> PartRef = Part;
    EXPECT_EQ(Part->GetOuter(), Owner);
    EXPECT_EQ(Owner->GetOwnedObjects().size(), 1u);
    DestroyObject(Owner);
    EXPECT_EQ(OwnerRef.Get(), nullptr);
    EXPECT_EQ(PartRef.Get(), nullptr) << "owned objects are destroyed with their owner";
    EXPECT_TRUE(OwnerRef == nullptr);

    // Made right after two objects were freed, so it may take over one of their slots. The old
    // reference must stay null even then.
    UObject* Reused = NewObject<UQuietThing>(nullptr);
    EXPECT_EQ(OwnerRef.Get(), nullptr) << "a reused slot does not revive an old reference";
    DestroyObject(Reused);
}

TEST(ReflectionTest, CastsAndValidity)
{
    FOwnedObject Owner{NewObject<UDerivedThing>(nullptr)};
    UObject* Thing = Owner.Object;
    EXPECT_NE(Cast<UReflectedThing>(Thing), nullptr);
    EXPECT_EQ(Cast<UQuietThing>(Thing), nullptr);
    EXPECT_EQ(Cast<UQuietThing>(static_cast<UObject*>(nullptr)), nullptr);
    EXPECT_TRUE(IsValid(Thing));
    // Marking changes validity but frees nothing: IsValid turns false while the memory stays until
    // Owner's holder destroys the object. Code that follows a reference therefore can't take a
    // non-null result as proof of validity.
    Thing->MarkPendingKill();
    EXPECT_FALSE(IsValid(Thing));
    TObjectPtr<UObject> Ref = Thing;
    EXPECT_EQ(Ref.Get(), Thing) << "a pending object still resolves until it is freed";
}

TEST(ReflectionTest, ObjectsWithoutANameGetOnePerClassWithinTheirOuter)
{
    FOwnedObject Owner{NewObject<UQuietThing>(nullptr)};
    // Numbering starts at 0 and rises per class within one outer. Neither object needs a holder,
    // as both are destroyed with the outer.
    UObject* A = NewObject<UReflectedThing>(Owner.Object);
    UObject* B = NewObject<UReflectedThing>(Owner.Object);
    EXPECT_EQ(A->GetName(), "UReflectedThing_C_0");
    EXPECT_EQ(B->GetName(), "UReflectedThing_C_1");
}
} // namespace
