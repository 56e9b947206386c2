/*
 * Registers and implements the string helpers, which work from their arguments and hold no state
 * here. Parsing walks the bytes by index and tests the bound before each read. IsNumeric must
 * accept the whole string, while Conv_StringToInt stops at the first byte that does not fit, so
 * "12ab" fails the one and gives 12 in the other.
 */
#include "Engine/Framework/KismetStringLibrary.h"

#include "Engine/Object/Reflection.h"

#include <algorithm>
#include <limits>
#include <string>

namespace
{
// Adds the pure flag, as these calls change nothing but their result.
constexpr uint32 FUNC_StaticPure = FUNC_GroupStatic | FUNC_BlueprintPure;

// Plain ASCII comparisons do not depend on the locale, and a byte above 127, negative where char
// is signed, is simply no digit.
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsSpace(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; }
} // namespace

BEGIN_ENGINE_CLASS(UKismetStringLibrary, "KismetStringLibrary", "/Script/Engine", CLASS_None)
    UFUNC(Len, FUNC_StaticPure, "S")
    UFUNC(GetCharacterArrayFromString, FUNC_StaticPure, "SourceString")
    UFUNC(IsNumeric, FUNC_StaticPure, "SourceString")
    UFUNC(GetSubstring, FUNC_StaticPure, "SourceString", "StartIndex", "Length")
    UFUNC(Conv_StringToInt, FUNC_StaticPure, "InString")
    UFUNC(Conv_IntToString, FUNC_StaticPure, "InInt")
    UFUNC(Conv_StringToName, FUNC_StaticPure, "InString")
    UFUNC(Concat_StrStr, FUNC_StaticPure, "A", "B")
END_CLASS()

int32 UKismetStringLibrary::Len(const FString& S) { return static_cast<int32>(S.size()); }

TArray<FString> UKismetStringLibrary::GetCharacterArrayFromString(const FString& SourceString)
{
    TArray<FString> Characters;
    Characters.reserve(SourceString.size());
    // Splits by byte, so a character encoded in several bytes would become several entries.
    for (char C : SourceString)
        Characters.push_back(FString(1, C));
    return Characters;
}

bool UKismetStringLibrary::IsNumeric(const FString& SourceString)
{
    size_t Index = 0;
    if (Index < SourceString.size() && (SourceString[Index] == '-' || SourceString[Index] == '+'))
        ++Index;
    bool bSeenDigit = false;
    bool bSeenPoint = false;
    for (; Index < SourceString.size(); ++Index)
    {
        const char C = SourceString[Index];
        // Only the first point passes: "1.2.3" fails at its second one, while "5." is accepted. A
        // space fails anywhere, even in front.
        if (IsDigit(C))
            bSeenDigit = true;
        else if (C == '.' && !bSeenPoint)
            bSeenPoint = true;
        else
            return false;
    }
    return bSeenDigit;
}

FString UKismetStringLibrary::GetSubstring(const FString& SourceString, int32 StartIndex, int32 Length)
{
    // 64-bit ends, so StartIndex + Length cannot overflow for any pair of int32.
    const int64 Size = static_cast<int64>(SourceString.size());
    // For "Level", start -2 and length 4 give the range 0 to 2, "Le"; start 3 and length 9 give 3
    // to 5, "el".
    const int64 Begin = std::clamp<int64>(StartIndex, 0, Size);
    // Begin as the lower bound turns a negative length into an empty range; otherwise the count
    // would wrap to a huge size_t.
    const int64 End = std::clamp<int64>(static_cast<int64>(StartIndex) + Length, Begin, Size);
    return SourceString.substr(static_cast<size_t>(Begin), static_cast<size_t>(End - Begin));
}

int32 UKismetStringLibrary::Conv_StringToInt(const FString& InString)
{
    size_t Index = 0;
    while (Index < InString.size() && IsSpace(InString[Index]))
        ++Index;
    bool bNegative = false;
    // The increment steps past either sign, but only '-' sets the flag.
    if (Index < InString.size() && (InString[Index] == '-' || InString[Index] == '+'))
        bNegative = InString[Index++] == '-';
    // Accumulated as a magnitude and stopped at the int32 range, so a long run of digits
    // saturates instead of overflowing.
    constexpr int64 Limit = static_cast<int64>(std::numeric_limits<int32>::max()) + 1;
    // Capped at 2147483648 after each digit, so the next Magnitude * 10 + 9 stays far inside
    // int64.
    int64 Magnitude = 0;
    for (; Index < InString.size() && IsDigit(InString[Index]); ++Index)
        Magnitude = std::min<int64>(Magnitude * 10 + (InString[Index] - '0'), Limit);
    // The negative side may use the whole limit, giving -2147483648; the positive side below stops
    // one lower, at 2147483647.
    if (bNegative)
        return static_cast<int32>(-Magnitude);
    return static_cast<int32>(std::min<int64>(Magnitude, Limit - 1));
}

FString UKismetStringLibrary::Conv_IntToString(int32 InInt) { return std::to_string(InInt); }

FName UKismetStringLibrary::Conv_StringToName(const FString& InString) { return FName(InString); }

FString UKismetStringLibrary::Concat_StrStr(const FString& A, const FString& B) { return A + B; }
