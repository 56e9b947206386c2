// FKey and EKeys: the engine's names for keyboard keys, mouse buttons and mouse axes.
//
// A key is only its name ("SpaceBar", "LeftMouseButton", "MouseWheelAxis"), so bindings, the
// input script and the state dump all speak the same vocabulary. EKeys lists every key the
// engine knows; a name outside that list is not a key (FindKey answers an invalid one), which
// is how the input script rejects typos instead of binding nothing.
#pragma once

#include "Engine/Core/Containers.h"
#include "Engine/Core/NameTypes.h"
#include "Engine/Object/Reflection.h"

#include <functional>
#include <string_view>

struct FKey
{
    FName KeyName;  // None for "no key"

    FKey() = default;
    FKey(FName InName) : KeyName(InName) {}
    FKey(const char* InName) : KeyName(InName) {}

    // A key the engine knows (listed in EKeys).
    bool IsValid() const;
    // A key that reports a float every frame instead of presses and releases.
    bool IsAxis1D() const;
    bool IsMouseButton() const;
    FName GetFName() const { return KeyName; }
    const std::string& ToString() const { return KeyName.ToString(); }

    bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
    bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }
};
DECLARE_STRUCT(FKey)

template <>
struct std::hash<FKey>
{
    size_t operator()(const FKey& Key) const noexcept { return std::hash<FName>()(Key.KeyName); }
};

struct EKeys
{
    static inline const FKey Invalid{};

    static inline const FKey MouseX{"MouseX"};
    static inline const FKey MouseY{"MouseY"};
    static inline const FKey MouseWheelAxis{"MouseWheelAxis"};
    static inline const FKey LeftMouseButton{"LeftMouseButton"};
    static inline const FKey RightMouseButton{"RightMouseButton"};
    static inline const FKey MiddleMouseButton{"MiddleMouseButton"};
    static inline const FKey MouseScrollUp{"MouseScrollUp"};
    static inline const FKey MouseScrollDown{"MouseScrollDown"};

    static inline const FKey BackSpace{"BackSpace"};
    static inline const FKey Tab{"Tab"};
    static inline const FKey Enter{"Enter"};
    static inline const FKey Pause{"Pause"};
    static inline const FKey CapsLock{"CapsLock"};
    static inline const FKey Escape{"Escape"};
    static inline const FKey SpaceBar{"SpaceBar"};
    static inline const FKey PageUp{"PageUp"};
    static inline const FKey PageDown{"PageDown"};
    static inline const FKey End{"End"};
    static inline const FKey Home{"Home"};
    static inline const FKey Left{"Left"};
    static inline const FKey Up{"Up"};
    static inline const FKey Right{"Right"};
    static inline const FKey Down{"Down"};
    static inline const FKey Insert{"Insert"};
    static inline const FKey Delete{"Delete"};

    static inline const FKey Zero{"Zero"};
    static inline const FKey One{"One"};
    static inline const FKey Two{"Two"};
    static inline const FKey Three{"Three"};
    static inline const FKey Four{"Four"};
    static inline const FKey Five{"Five"};
    static inline const FKey Six{"Six"};
    static inline const FKey Seven{"Seven"};
    static inline const FKey Eight{"Eight"};
    static inline const FKey Nine{"Nine"};

    static inline const FKey A{"A"}, B{"B"}, C{"C"}, D{"D"}, E{"E"}, F{"F"}, G{"G"}, H{"H"}, I{"I"},
        J{"J"}, K{"K"}, L{"L"}, M{"M"}, N{"N"}, O{"O"}, P{"P"}, Q{"Q"}, R{"R"}, S{"S"}, T{"T"},
        U{"U"}, V{"V"}, W{"W"}, X{"X"}, Y{"Y"}, Z{"Z"};

    static inline const FKey F1{"F1"}, F2{"F2"}, F3{"F3"}, F4{"F4"}, F5{"F5"}, F6{"F6"}, F7{"F7"},
        F8{"F8"}, F9{"F9"}, F10{"F10"}, F11{"F11"}, F12{"F12"};

    static inline const FKey LeftShift{"LeftShift"};
    static inline const FKey RightShift{"RightShift"};
    static inline const FKey LeftControl{"LeftControl"};
    static inline const FKey RightControl{"RightControl"};
    static inline const FKey LeftAlt{"LeftAlt"};
    static inline const FKey RightAlt{"RightAlt"};

    // Every key above except Invalid, in declaration order.
    static const TArray<FKey>& AllKeys();
    // The key of that name (names compare without case); Invalid when there is none.
    static FKey FindKey(std::string_view Name);
};
