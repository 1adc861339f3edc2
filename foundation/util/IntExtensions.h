#pragma once

#include <span>

namespace Qev::Extensions {

class IntExtensions {
public:
    IntExtensions() = delete;

    // Counts up from the first element (not the smallest), or from -1 for none, to the first value
    // not in the list; -1 when that would reach the largest int.
    static int GetNextAvailableID(std::span<const int> ints);
};

}  // namespace Qev::Extensions
