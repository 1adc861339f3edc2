#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Keyboard keys by their place, whatever the layout prints on them.
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Count
};

// Key names, lower case without spaces: "a", "7", "keypad4", "space", "escape", "up", "leftshift",
// "f5", "minus". Looking up is case-insensitive.
class KeyNames {
public:
    static std::optional<KeyCode> Find(std::string_view name);
    static std::string Name(KeyCode key);
};

}  // namespace Engine
