/*
 * Maps key codes to lower-case names and back through one table indexed by the code's integer
 * value. The table is built on first use and both directions read it, so a name that Name gives
 * for a real key is one that Find accepts.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {
// Count comes last in the enum, so its value is the table size and follows the enum as keys are
// added.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

const std::array<std::string, kKeyCount>& Table() {
    // Built once, on the first call. A key added to the enum also needs a set call here, or its
    // entry stays an empty string.
    static const std::array<std::string, kKeyCount> table = [] {
        std::array<std::string, kKeyCount> t;
        auto set = [&](KeyCode k, std::string name) { t[static_cast<std::size_t>(k)] = std::move(name); };
        set(KeyCode::None, "none");
        // Relies on A to Z being consecutive in the enum: i = 2 gives KeyCode::C the name "c".
        for (int i = 0; i < 26; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, static_cast<char>('a' + i)));
        for (int i = 0; i < 10; ++i) {
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), std::string(1, static_cast<char>('0' + i)));
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i), "keypad" + std::to_string(i));
        }
        // The names count from 1 while i counts from 0: i = 4 gives F5 the name "f5".
        for (int i = 0; i < 12; ++i)
            set(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "f" + std::to_string(i + 1));
        set(KeyCode::KeypadPeriod, "keypadperiod");
        set(KeyCode::KeypadDivide, "keypaddivide");
        set(KeyCode::KeypadMultiply, "keypadmultiply");
        set(KeyCode::KeypadMinus, "keypadminus");
        set(KeyCode::KeypadPlus, "keypadplus");
        set(KeyCode::KeypadEnter, "keypadenter");
        set(KeyCode::Space, "space");
        set(KeyCode::Return, "return");
        set(KeyCode::Escape, "escape");
        set(KeyCode::Backspace, "backspace");
        set(KeyCode::Tab, "tab");
        set(KeyCode::Delete, "delete");
        set(KeyCode::Insert, "insert");
        set(KeyCode::Home, "home");
        set(KeyCode::End, "end");
        set(KeyCode::PageUp, "pageup");
        set(KeyCode::PageDown, "pagedown");
        set(KeyCode::UpArrow, "up");
        set(KeyCode::DownArrow, "down");
        set(KeyCode::LeftArrow, "left");
        set(KeyCode::RightArrow, "right");
        set(KeyCode::LeftShift, "leftshift");
        set(KeyCode::RightShift, "rightshift");
        set(KeyCode::LeftControl, "leftcontrol");
        set(KeyCode::RightControl, "rightcontrol");
        set(KeyCode::LeftAlt, "leftalt");
        set(KeyCode::RightAlt, "rightalt");
        set(KeyCode::Minus, "minus");
        set(KeyCode::Equals, "equals");
        set(KeyCode::LeftBracket, "leftbracket");
        set(KeyCode::RightBracket, "rightbracket");
        set(KeyCode::Backslash, "backslash");
        set(KeyCode::Semicolon, "semicolon");
        set(KeyCode::Quote, "quote");
        set(KeyCode::BackQuote, "backquote");
        set(KeyCode::Comma, "comma");
        set(KeyCode::Period, "period");
        set(KeyCode::Slash, "slash");
        return t;
    }();
    return table;
}
}  // namespace

std::optional<KeyCode> KeyNames::Find(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, so a char is made unsigned
    // first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto& table = Table();
    // Starts past None, so "none" is not found although Name returns it.
    for (std::size_t i = 1; i < kKeyCount; ++i)
        if (table[i] == lower) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string KeyNames::Name(KeyCode key) {
    // A negative value turns into a huge index here, so the one comparison below rejects both ends
    // of the range.
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount ? Table()[index] : std::string();
}

}  // namespace Engine
