#include "foundation/util/IntExtensions.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Qev::Extensions {

int IntExtensions::GetNextAvailableID(std::span<const int> ints) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int start = ints.empty() ? -1 : ints.front();
    // Sorted once, so a long run of taken ids costs a search per candidate instead of a scan.
    std::vector<int> taken(ints.begin(), ints.end());
    std::sort(taken.begin(), taken.end());
    for (int candidate = start; candidate < kLargest - 1;) {
        ++candidate;
        if (!std::binary_search(taken.begin(), taken.end(), candidate)) return candidate;
    }
    return -1;
}

}  // namespace Qev::Extensions
