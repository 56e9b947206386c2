// UKismetStringLibrary: the string helpers game code calls the way scripts do.
//
// Static and reflected, like the maths library. Indices and lengths count bytes of the string;
// the game's strings (level names, numbers) are plain ASCII. Nothing here fails loudly: an index
// outside the string gives the part of the string that is there, a string that is not a number
// converts to 0.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Framework/BlueprintFunctionLibrary.h"

class UKismetStringLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UKismetStringLibrary, UBlueprintFunctionLibrary)

    static int32 Len(const FString& S);
    // One one-character string per character, in order.
    static TArray<FString> GetCharacterArrayFromString(const FString& SourceString);
    // True for an optional sign followed by digits with at most one decimal point ("-1.5", "7",
    // "+.5"); false for anything else, including "", "-" and ".".
    static bool IsNumeric(const FString& SourceString);
    // The part of [StartIndex, StartIndex + Length) that lies inside the string; empty when
    // none does or Length is not positive.
    static FString GetSubstring(const FString& SourceString, int32 StartIndex, int32 Length);

    // The leading decimal integer, after optional whitespace and sign ("05" is 5, "12ab" is 12);
    // 0 when the string does not start with one. Values beyond int32 saturate.
    static int32 Conv_StringToInt(const FString& InString);
    // Decimal, no leading zeros.
    static FString Conv_IntToString(int32 InInt);
    static FName Conv_StringToName(const FString& InString);
    static FString Concat_StrStr(const FString& A, const FString& B);
};
