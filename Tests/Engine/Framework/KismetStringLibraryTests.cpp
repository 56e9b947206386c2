/*
 * Tests the string library's functions singly with tables of edge cases, and together in a helper
 * that works out the next level's name as a script would. That helper takes the characters of the
 * current name, chooses one or two trailing digits, parses and increments them, and builds the new
 * name. Script messages are checked as well, because reading a character outside the name is
 * reported as an error while odd text is not. The last test calls the library by name through
 * reflection.
 */
#include "Engine/Framework/KismetStringLibrary.h"

#include "Engine/Core/Messages.h"
#include "Engine/Object/Reflection.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using UStr = UKismetStringLibrary;

// The next level's name as a level script builds it from the current one: the level number is
// the last two characters when the second-to-last is numeric, else the last one.
struct FNextLevel
{
    // The number read from the current name, before one is added. It is kept so that tests can
    // tell a parsing mistake from a naming one.
    int32 Number;
    FName Next;
};

// MaxLevelNum is the last playable level: with 10, "Level9" leads to "Level10", and "Level10"
// leads to 11, which is past the limit and gives "Menu".
FNextLevel NextLevelAfter(const FString& Current, int32 MaxLevelNum)
{
    const int32 N = UStr::Len(Current);
    const TArray<FString> Characters = UStr::GetCharacterArrayFromString(Current);
    // The choice rests on one character, the second to last. In "Level10" that is "1", so "10" is
    // parsed; in "Level9" it is "l", so just "9" is. With fewer than two characters N - 2 is
    // negative and the array read is out of bounds.
    const int32 Number = UStr::IsNumeric(GetArrayItem(Characters, N - 2)) ? UStr::Conv_StringToInt(UStr::GetSubstring(Current, N - 2, 2))
                                                                         : UStr::Conv_StringToInt(UStr::GetSubstring(Current, N - 1, 1));
    const int32 Next = Number + 1;
    const FString Target = Next > MaxLevelNum ? FString("Menu") : UStr::Concat_StrStr("Level", UStr::Conv_IntToString(Next));
    return {Number, UStr::Conv_StringToName(Target)};
}

TEST(KismetStringLevelNumber, NextLevelNamesFromTheLastDigits)
{
    const struct
    {
        const char* Current;
        int32 MaxLevelNum;
        int32 Number;
        const char* Next;
    } Cases[] = {
        {"Level9", 10, 9, "Level10"},
        {"Level10", 10, 10, "Menu"},
        {"Level05", 10, 5, "Level6"},    // no leading zero in the next name
        {"Level100", 10, 0, "Level1"},   // only the last two digits, "00"
        {"Level12", 10, 12, "Menu"},
        {"Level1", 10, 1, "Level2"},
        {"Level3", 0, 3, "Menu"},
        {"LevelX", 10, 0, "Level1"},     // ends in a letter: one character, not a number
        {"Level1a", 10, 1, "Level2"},    // "1a" parses its leading digit
        {"Level", 10, 0, "Level1"},
        {"Menu", 10, 0, "Level1"},
    };
    for (const auto& Case : Cases)
    {
        FScopedEngineServices Services;
        const FNextLevel Result = NextLevelAfter(Case.Current, Case.MaxLevelNum);
        EXPECT_EQ(Result.Number, Case.Number) << Case.Current;
        EXPECT_EQ(Result.Next, FName(Case.Next)) << Case.Current;
        // The names in the table have at least two characters, so the array read stays in range
        // and must log nothing.
        EXPECT_EQ(ScriptMessages().All().size(), 0u) << Case.Current;
    }
}

TEST(KismetStringLevelNumber, OneCharacterNameReadsItsOnlyCharacter)
{
    // Position n - 2 is outside a one-character name: the array read reports its script error and
    // yields "", which is not numeric, so the number is the last (only) character.
    FScopedEngineServices Services;
    const FNextLevel Digit = NextLevelAfter("7", 10);
    EXPECT_EQ(Digit.Number, 7);
    EXPECT_EQ(Digit.Next, FName("Level8"));
    // Counted before the two calls below, whose names are also too short for the read at n - 2.
    EXPECT_EQ(ScriptMessages().Count(EScriptMessageKind::Error), 1);

    EXPECT_EQ(NextLevelAfter("x", 10).Number, 0);
    // Both positions are negative here; the substring from -1 of length 1 is empty, and an empty
    // string parses to 0.
    EXPECT_EQ(NextLevelAfter("", 10).Number, 0) << "an empty name reads nothing and gives 0";
}

TEST(KismetStringCharacters, OneOneCharacterStringPerCharacter)
{
    const TArray<FString> Characters = UStr::GetCharacterArrayFromString("Level05");
    // The loop below indexes seven entries, so a different count has to end the test first.
    ASSERT_EQ(Characters.Num(), 7);
    ASSERT_EQ(UStr::Len("Level05"), 7);
    const char* Expected[] = {"L", "e", "v", "e", "l", "0", "5"};
    for (int32 I = 0; I < 7; ++I)
        EXPECT_EQ(Characters[I], Expected[I]);
    EXPECT_EQ(UStr::GetCharacterArrayFromString("").Num(), 0);
    EXPECT_EQ(UStr::Len(""), 0);
}

// At least one digit is needed, and a sign counts only at the front. The whole text must fit,
// which is stricter than the integer parse: " 1" and "12a" are not numeric, though a leading space
// or trailing letters do not stop parsing.
TEST(KismetStringIsNumeric, SignDigitsAndAtMostOnePoint)
{
    const struct
    {
        const char* Text;
        bool bNumeric;
    } Cases[] = {
        {"0", true}, {"9", true}, {"05", true}, {"-1", true}, {"+1", true}, {"1.5", true}, {".5", true},
        {"5.", true}, {"-0.25", true}, {"", false}, {"-", false}, {"+", false}, {".", false}, {"-.", false},
        {"1.2.3", false}, {"1e5", false}, {" 1", false}, {"1 ", false}, {"l", false}, {"L", false},
        {"--1", false}, {"1-", false}, {"12a", false}, {"a12", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(UStr::IsNumeric(Case.Text), Case.bNumeric) << '"' << Case.Text << '"';
}

// Start and length describe a window that may lie partly or wholly outside the text. From -1 with
// length 2 it covers positions -1 and 0, so "L" remains; the length is not moved along to start at
// 0.
TEST(KismetStringSubstring, TheOverlapWithTheStringOrEmpty)
{
    // The extreme values guard the end position: IntMax + IntMax does not fit in 32 bits, so the
    // sum must be made in a wider type or avoided. From -5 with length IntMax the window still
    // covers the whole text.
    constexpr int32 IntMax = std::numeric_limits<int32>::max();
    constexpr int32 IntMin = std::numeric_limits<int32>::min();
    const struct
    {
        int32 Start, Length;
        const char* Expected;
    } Cases[] = {
        {5, 2, "10"},
        {6, 1, "0"},
        {0, 7, "Level10"},
        {0, 100, "Level10"},
        {6, 5, "0"},          // runs past the end
        {-1, 2, "L"},         // starts before the beginning
        {-5, 3, ""},
        {7, 1, ""},
        {100, 2, ""},
        {2, 0, ""},
        {2, -1, ""},
        {-5, IntMax, "Level10"},
        {IntMax, IntMax, ""},
        {IntMin, IntMax, ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(UStr::GetSubstring("Level10", Case.Start, Case.Length), Case.Expected)
            << "start " << Case.Start << ", length " << Case.Length;
}

// Parsing skips a leading space, takes an optional sign and digits, and stops at the first other
// character, so "1.9" gives 1. Text without a leading number gives 0, and numbers too large for 32
// bits stop at the nearest limit instead of wrapping.
TEST(KismetStringToInt, ParsesTheLeadingDecimalNumber)
{
    constexpr int32 IntMax = std::numeric_limits<int32>::max();
    constexpr int32 IntMin = std::numeric_limits<int32>::min();
    const struct
    {
        const char* Text;
        int32 Expected;
    } Cases[] = {
        {"05", 5}, {"00", 0}, {"9", 9}, {"10", 10}, {"12", 12}, {"-12", -12}, {"+3", 3}, {" 7", 7},
        {"12ab", 12}, {"1.9", 1}, {"1a", 1}, {"", 0}, {"x", 0}, {"l", 0}, {"-", 0}, {"a12", 0},
        {"2147483647", IntMax}, {"99999999999999999999", IntMax}, {"-2147483648", IntMin},
        {"-99999999999999999999", IntMin},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(UStr::Conv_StringToInt(Case.Text), Case.Expected) << '"' << Case.Text << '"';
}

TEST(KismetStringFromInt, DecimalWithoutLeadingZeros)
{
    EXPECT_EQ(UStr::Conv_IntToString(6), "6");
    EXPECT_EQ(UStr::Conv_IntToString(10), "10");
    EXPECT_EQ(UStr::Conv_IntToString(0), "0");
    EXPECT_EQ(UStr::Conv_IntToString(-3), "-3");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that first
    // negates its input would overflow here.
    EXPECT_EQ(UStr::Conv_IntToString(std::numeric_limits<int32>::min()), "-2147483648");
}

TEST(KismetStringReflection, LibraryFunctionsAreCallableByName)
{
    FScopedEngineServices Services;
    UClass* Class = UKismetStringLibrary::StaticClass();
    EXPECT_EQ(Class->GetName(), "KismetStringLibrary");
    EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
    UObject* Library = Class->GetDefaultObject();
    ASSERT_NE(Library, nullptr);
    for (const char* Name : {"Len", "GetCharacterArrayFromString", "IsNumeric", "GetSubstring", "Conv_StringToInt",
             "Conv_IntToString", "Conv_StringToName", "Concat_StrStr"})
    {
        UFunction* Function = Library->FindFunction(Name);
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Static)) << Name;
    }

    // The block takes arguments of mixed types by position: text, start and length. Two characters
    // from position 5 of "Level05" are "05".
    UFunction* Substring = Library->FindFunction("GetSubstring");
    FParamBlock Block(Substring);
    Block.Get<FString>(0) = "Level05";
    Block.Get<int32>(1) = 5;
    Block.Get<int32>(2) = 2;
    Library->ProcessEvent(Substring, Block.Data());
    EXPECT_EQ(Block.ReturnValue<FString>(), "05");
    EXPECT_EQ(ScriptMessages().All().size(), 0u);
}
} // namespace
