#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qev::SaveLoad {

// Save files are UTF-8 on disk, but the cipher and the name hash work on 16-bit units.
class Utf16Text {
public:
    Utf16Text() = delete;

    // Strict: malformed UTF-8 (bad or cut-short sequences, overlong forms, encoded surrogates,
    // values past U+10FFFF) gives none.
    static std::optional<std::u16string> FromUtf8(std::string_view utf8);
    // A unit of a broken surrogate pair becomes U+FFFD; everything else is kept, U+0000 included.
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace Qev::SaveLoad
