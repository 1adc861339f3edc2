/*
 * Converts between UTF-8 and UTF-16 one code point at a time. FromUtf8 gives up at the first
 * malformed sequence and returns none, while ToUtf8 always yields text by replacing broken
 * surrogates. Text that FromUtf8 accepts comes back from ToUtf8 byte for byte.
 */
#include "foundation/saveload/Utf16Text.h"

#include <cstdint>

namespace Qev::SaveLoad {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Expects cp to be at most 0x10FFFF and not a surrogate, which ToUtf8 ensures. Each continuation
// byte carries six bits: U+20AC becomes E2 82 AC.
void AppendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::optional<std::u16string> Utf16Text::FromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t cp = 0;
        std::uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // i is below n here, so the subtraction cannot wrap, and the loop below never reads past
        // the end.
        if (n - i < length) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if (!IsContinuation(c)) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 leaves 0xF600 here: its top ten bits give D83D and its low ten give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        i += length;
    }
    return out;
}

std::string Utf16Text::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const std::uint32_t unit = utf16[i];
        // A high surrogate with no low one after it falls through to U+FFFD, and the next unit is
        // then handled by itself. The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            const std::uint32_t low = utf16[++i];
            AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendCodePoint(out, 0xFFFD);
        } else {
            AppendCodePoint(out, unit);
        }
    }
    return out;
}

}  // namespace Qev::SaveLoad
