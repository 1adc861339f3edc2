#pragma once

#include <string>

namespace Qev::Extensions {

class StringExtension {
public:
    StringExtension() = delete;

    // Every non-overlapping occurrence, scanned from the left. Nothing to remove (empty toRemove)
    // gives the text back as it is.
    static std::string Remove(const std::string& text, const std::string& toRemove);
    // ASCII letters in capitals, for labels drawn in the display face; other bytes are kept.
    static std::string ToUpper(std::string text);
};

}  // namespace Qev::Extensions
