#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/ReportCapture.h"

namespace {

using Engine::Time;
using Engine::World;

// Worlds made and dropped in any order: the current one is always a live one, and each keeps
// its own clock.
TEST(WorldCurrent, DroppedOutOfOrderNeverLeavesADanglingCurrent) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    EXPECT_EQ(World::TryCurrent(), third.get());
    second.reset();
    EXPECT_EQ(World::TryCurrent(), third.get());
    third.reset();
    // Not the dropped second: the one still alive.
    EXPECT_EQ(World::TryCurrent(), first.get());
    EXPECT_EQ(&World::Current(), first.get());
    first.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

TEST(WorldCurrent, CurrentWithoutAWorldIsAnIdleStandIn) {
    ASSERT_EQ(World::TryCurrent(), nullptr);
    Testing::ReportCapture reports;
    World& standIn = World::Current();
    EXPECT_EQ(&World::Current(), &standIn);
    EXPECT_TRUE(standIn.Roots().empty());
    EXPECT_TRUE(reports.Has("no world"));
    // A real world takes over from it.
    auto real = std::make_unique<World>();
    EXPECT_EQ(&World::Current(), real.get());
    real.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

TEST(WorldCurrent, ANewWorldLeavesAnotherWorldsClockAlone) {
    auto first = std::make_unique<World>();
    for (int i = 0; i < 10; ++i) first->Step(0.1);
    EXPECT_EQ(Time::FrameCount(), 10u);
    Time::SetTimeScale(2.0f);

    auto second = std::make_unique<World>();
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    second->Step(0.5);
    EXPECT_EQ(Time::FrameCount(), 1u);

    // Stepping the older world runs on its own clock, and leaves the newer one's as it was.
    first->Step(0.1);
    EXPECT_EQ(Time::FrameCount(), 1u);
    second.reset();
    EXPECT_EQ(Time::FrameCount(), 11u);
    EXPECT_NEAR(Time::RealTimeSinceStartup(), 1.1, 1e-9);
    EXPECT_NEAR(Time::GameTime(), 1.2, 1e-9);
    EXPECT_EQ(Time::TimeScale(), 2.0f);
}

}  // namespace
