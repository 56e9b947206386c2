/*
 * Translates SDL key and button codes into engine names. Runs of consecutive codes index a table
 * by their distance from the first code; the rest go through a switch. The results are string
 * literals, so they are never null and callers must not free them.
 */
#include "Engine/Platform/SDLKeyNames.h"

const char* EngineKeyName(SDL_Keycode Key)
{
    static const char* const Letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const Digits[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    static const char* const Functions[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    static const char* const NumPad[] = {"NumPadOne", "NumPadTwo", "NumPadThree", "NumPadFour", "NumPadFive",
                                         "NumPadSix", "NumPadSeven", "NumPadEight", "NumPadNine", "NumPadZero"};
    // SDL's letter codes are the lower-case ASCII values, whether or not Shift is held: SDLK_c
    // minus SDLK_a is 2, which gives "C".
    if (Key >= SDLK_a && Key <= SDLK_z)
    {
        return Letters[Key - SDLK_a];
    }
    if (Key >= SDLK_0 && Key <= SDLK_9)
    {
        return Digits[Key - SDLK_0];
    }
    if (Key >= SDLK_F1 && Key <= SDLK_F12)
    {
        return Functions[Key - SDLK_F1];
    }
    // SDL numbers the keypad 1 to 9 and then 0, so the table ends with NumPadZero: SDLK_KP_0 is
    // index 9. Putting zero first would shift every name.
    if (Key >= SDLK_KP_1 && Key <= SDLK_KP_0)
    {
        return NumPad[Key - SDLK_KP_1];
    }
    switch (Key)
    {
    case SDLK_SPACE: return "SpaceBar";
    case SDLK_RETURN: return "Enter";
    // Shares its name with the main Enter key, so a binding cannot tell the two apart.
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "BackSpace";
    case SDLK_DELETE: return "Delete";
    case SDLK_INSERT: return "Insert";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_PAGEUP: return "PageUp";
    case SDLK_PAGEDOWN: return "PageDown";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_LSHIFT: return "LeftShift";
    case SDLK_RSHIFT: return "RightShift";
    case SDLK_LCTRL: return "LeftControl";
    case SDLK_RCTRL: return "RightControl";
    case SDLK_LALT: return "LeftAlt";
    case SDLK_RALT: return "RightAlt";
    case SDLK_CAPSLOCK: return "CapsLock";
    case SDLK_PAUSE: return "Pause";
    case SDLK_MINUS: return "Hyphen";
    case SDLK_EQUALS: return "Equals";
    case SDLK_COMMA: return "Comma";
    case SDLK_PERIOD: return "Period";
    case SDLK_SLASH: return "Slash";
    case SDLK_SEMICOLON: return "Semicolon";
    case SDLK_BACKSLASH: return "Backslash";
    case SDLK_LEFTBRACKET: return "LeftBracket";
    case SDLK_RIGHTBRACKET: return "RightBracket";
    case SDLK_QUOTE: return "Apostrophe";
    case SDLK_BACKQUOTE: return "Tilde";
    // Unlisted keys, such as the keypad operators, end here; FSDLPlatform::PollEvents drops events
    // whose name is empty.
    default: return "";
    }
}

// Takes SDL's button number, which starts at 1 for the left button, not a bit mask of held
// buttons.
const char* EngineMouseButtonName(uint8_t Button)
{
    switch (Button)
    {
    case SDL_BUTTON_LEFT: return "LeftMouseButton";
    case SDL_BUTTON_RIGHT: return "RightMouseButton";
    case SDL_BUTTON_MIDDLE: return "MiddleMouseButton";
    case SDL_BUTTON_X1: return "ThumbMouseButton";
    case SDL_BUTTON_X2: return "ThumbMouseButton2";
    default: return "";
    }
}
