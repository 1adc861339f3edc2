#pragma once

#include <cstddef>
#include <cstdint>

namespace RenderTesting {

// Counts the heap allocations this thread makes while it is alive (the programs that link this
// counter have their global operator new replaced to do so).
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

// Every heap allocation the program has made so far, on any thread.
std::uint64_t AllocationsInAllThreads();

}  // namespace RenderTesting
