#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace {

using Ring = Engine::BlockRing<int>;

struct Step {
    const char* what;
    // A block of this many bytes for owner `owner`; with `release`, that owner's block let go instead.
    std::size_t bytes = 0;
    int owner = 0;
    bool release = false;
    // Where the block lands (none when it cannot be had), and whose blocks gave way for it.
    bool taken = true;
    std::size_t offset = 0;
    std::vector<int> gaveWay{};
};

// A ring of 100 bytes and four blocks, taken and let go in turn.
TEST(BlockRing, BlocksComeInTurnAndTheOldestGiveWay) {
    const std::vector<Step> steps = {
        {"first", 40, 1, false, true, 0, {}},
        {"after it", 40, 2, false, true, 40, {}},
        {"no room at the end: wraps past the oldest", 30, 3, false, true, 0, {1}},
        {"let go", 0, 2, true},
        {"a let-go block makes room without a word", 50, 4, false, true, 30, {}},
        {"more than the ring holds", 101, 5, false, false},
        {"up to the very end", 20, 5, false, true, 80, {}},
        {"none left at the end, none before the oldest", 1, 6, false, true, 0, {3}},
        {"between the newest and the oldest", 1, 8, false, true, 1, {}},
        {"every slot in use: the oldest gives way though bytes are free", 1, 9, false, true, 2, {4}},
        {"the whole ring: all give way", 100, 7, false, true, 0, {5, 6, 8, 9}},
    };
    Ring ring(100, 4);
    std::map<int, std::int32_t> slots;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.release) {
            if (step.owner) ring.Release(slots.at(step.owner));
            continue;
        }
        std::vector<int> gaveWay;
        std::size_t offset = 0;
        std::int32_t slot = -1;
        const bool taken = ring.Take(step.bytes, step.owner, offset, slot, [&](int owner) { gaveWay.push_back(owner); });
        EXPECT_EQ(taken, step.taken);
        if (!taken) continue;
        EXPECT_EQ(offset, step.offset);
        EXPECT_EQ(gaveWay, step.gaveWay);
        slots[step.owner] = slot;
    }
}

// However blocks come and go, those held never overlap, and each gives way at most once, only while
// held.
TEST(BlockRing, HeldBlocksNeverOverlap) {
    Ring ring(4096, 64);
    std::map<int, std::pair<std::size_t, std::size_t>> held;
    std::map<int, std::int32_t> slots;
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int owner = 1; owner <= 5000; ++owner) {
        if (!held.empty() && next() % 3 == 0) {
            auto it = held.begin();
            std::advance(it, static_cast<long>(next() % held.size()));
            ring.Release(slots.at(it->first));
            held.erase(it);
        }
        const std::size_t bytes = 1 + next() % 700;
        std::size_t offset = 0;
        std::int32_t slot = -1;
        ASSERT_TRUE(ring.Take(bytes, owner, offset, slot, [&](int gone) { ASSERT_EQ(held.erase(gone), 1u) << gone; }));
        ASSERT_LE(offset + bytes, ring.Capacity());
        for (const auto& [other, block] : held)
            ASSERT_TRUE(offset + bytes <= block.first || block.first + block.second <= offset) << owner << " over " << other;
        held[owner] = {offset, bytes};
        slots[owner] = slot;
    }
}

}  // namespace
