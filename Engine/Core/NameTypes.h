// FName, FString and FText: the engine's three kinds of string.
//
// FName is an interned, case-insensitive identifier (class, property, function, component and
// level names); comparing two names compares two integers. FString is plain mutable text
// (std::string). FText is text meant for the screen, kept as its own type so that reflection
// and the state dump can tell it apart from identifiers and strings.
#pragma once

#include "Engine/Core/CoreTypes.h"

#include <functional>
#include <string>
#include <string_view>

using FString = std::string;

class FName
{
public:
    FName() = default;
    FName(const char* Text) : FName(std::string_view(Text ? Text : "")) {}
    FName(std::string_view Text);
    FName(const std::string& Text) : FName(std::string_view(Text)) {}

    bool IsNone() const { return Index == 0; }
    const std::string& ToString() const;
    const char* c_str() const { return ToString().c_str(); }

    bool operator==(const FName& Other) const { return Index == Other.Index; }
    bool operator!=(const FName& Other) const { return Index != Other.Index; }
    bool operator<(const FName& Other) const { return Index < Other.Index; }
    int32 GetIndex() const { return Index; }

private:
    int32 Index = 0; // 0 is None; names are never removed from the table
};

inline const FName NAME_None;

template <>
struct std::hash<FName>
{
    size_t operator()(const FName& Name) const noexcept { return std::hash<int32>()(Name.GetIndex()); }
};

struct FText
{
    std::string Text;

    FText() = default;
    static FText FromString(std::string S) { FText T; T.Text = std::move(S); return T; }
    const std::string& ToString() const { return Text; }
    bool IsEmpty() const { return Text.empty(); }
    bool operator==(const FText& Other) const { return Text == Other.Text; }
};
