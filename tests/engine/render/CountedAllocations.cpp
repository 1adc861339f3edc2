/*
 * Replaces the program's global operator new and delete with ones built on malloc, aligned_alloc
 * and free that count each request. A request adds to a total for all threads, and also to a
 * counter of its own thread while that thread is counting. A CountedAllocations object switches
 * its thread's counting on and reports how far the counter has moved since the object was made.
 */
#include "CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Kept per thread, so work on other threads cannot disturb a measurement.
thread_local bool tCounting = false;
// Never set back to zero; readers take differences, which lets counters nest.
thread_local std::size_t tMade = 0;
std::atomic<std::uint64_t> gAll{0};

void Count() {
    // Relaxed is enough, as the total orders no other memory.
    gAll.fetch_add(1, std::memory_order_relaxed);
    if (tCounting) ++tMade;
}

void* Allocate(std::size_t size) {
    Count();
    // malloc may return null for zero bytes, which would look like a failure here, so at least one
    // is asked for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc may require: 100 bytes
    // at 64 become 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free takes blocks from both malloc and aligned_alloc, so every form of delete can ignore the
// size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms too (the standard library's temporary buffers use them), so that every block
// is freed the way it was allocated.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
// Passes the request on without counting, or it would be counted twice.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    Count();
    const auto a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace RenderTesting {

CountedAllocations::CountedAllocations() : before_(tMade), wasCounting_(tCounting) { tCounting = true; }
// Puts back what was there before, so the end of an inner counter leaves an outer one counting.
CountedAllocations::~CountedAllocations() { tCounting = wasCounting_; }
std::size_t CountedAllocations::Made() const { return tMade - before_; }

std::uint64_t AllocationsInAllThreads() { return gAll.load(std::memory_order_relaxed); }

}  // namespace RenderTesting
