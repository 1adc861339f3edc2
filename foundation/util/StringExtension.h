#pragma once

#include <string>

namespace Qev::Extensions {

class StringExtension {
public:
    StringExtension() = delete;

    // Every non-overlapping occurrence, scanned from the left. Nothing to remove (empty toRemove)
    // gives the text back as it is.
    static std::string Remove(const std::string& text, const std::string& toRemove);
};

}  // namespace Qev::Extensions
