/*
 * Holds the list of known keys and answers questions about a key by comparing it with that list or
 * with the EKeys constants.
 */
#include "Engine/Input/Keys.h"

BEGIN_STRUCT(FKey, "/Script/InputCore", "Key")
    UFIELD(KeyName)
END_STRUCT()

const TArray<FKey>& EKeys::AllKeys()
{
    // Built on the first call by copying the EKeys constants, which must be initialised by then. A
    // key added to EKeys but not here fails IsValid and cannot be found by name.
    static const TArray<FKey> Keys = {
        MouseX, MouseY, MouseWheelAxis, LeftMouseButton, RightMouseButton, MiddleMouseButton,
        MouseScrollUp, MouseScrollDown,
        BackSpace, Tab, Enter, Pause, CapsLock, Escape, SpaceBar, PageUp, PageDown, End, Home,
        Left, Up, Right, Down, Insert, Delete,
        Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
        A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
        LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    };
    return Keys;
}

FKey EKeys::FindKey(std::string_view Name)
{
    if (Name.empty())
        return Invalid;
    const FKey Candidate{FName(Name)};
    return AllKeys().Contains(Candidate) ? Candidate : Invalid;
}

bool FKey::IsValid() const
{
    return !KeyName.IsNone() && EKeys::AllKeys().Contains(*this);
}

bool FKey::IsAxis1D() const
{
    return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}

bool FKey::IsMouseButton() const
{
    // The wheel appears in both groups: its scroll steps count as buttons here, while
    // MouseWheelAxis is an axis.
    return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton
        || *this == EKeys::MouseScrollUp || *this == EKeys::MouseScrollDown;
}
