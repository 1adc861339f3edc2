#pragma once

#include <cstddef>

namespace RenderTesting {

// Counts the heap allocations this thread makes while it is alive (this test program replaces the
// global operator new to do so).
class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    std::size_t Made() const;

private:
    std::size_t before_;
    bool wasCounting_;
};

}  // namespace RenderTesting
