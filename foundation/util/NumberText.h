#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Qev::Extensions {

// How the game writes a number for a person to read, on screen and in reports alike. A value
// that rounds to zero never shows a minus sign ("-0.000"), and float noise never shows
// (0.080000006 reads 0.08). The forms with a buffer allocate nothing: the text lives in it.
class NumberText {
public:
    NumberText() = delete;

    using Buffer = std::array<char, 64>;

    // Rounded to that many decimals (halves to the even neighbour), then the shortest text of at
    // most 7 significant digits, whole numbers written out in full: 0.08, 2, 12.5, 12345678.
    static std::string_view Rounded(float value, int decimals, Buffer& into);
    static std::string Rounded(float value, int decimals = 2);
    // Fixed point with exactly that many decimals: 2.500.
    static std::string_view Fixed(float value, int decimals, Buffer& into);
    static std::string Fixed(float value, int decimals);
};

}  // namespace Qev::Extensions
