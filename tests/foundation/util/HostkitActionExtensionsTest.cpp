/*
 * Checks that clearing an event removes its listeners, both for an event without arguments and for
 * one that passes a value.
 */
#include "foundation/util/HostkitActionExtensions.h"

#include <gtest/gtest.h>

namespace {

using Qev::Extensions::HostkitActionExtensions;

TEST(HostkitActionExtensionsTest, ClearAllListenersLeavesNoneOnEitherKind) {
    int calls = 0;
    Engine::Event<> plain;
    Engine::Event<int> withValue;
    // The subscriptions stay in scope until the end, so it cannot be their destruction that
    // silences the events.
    Engine::Subscription a = plain.Add([&] { ++calls; });
    Engine::Subscription b = withValue.Add([&](int) { ++calls; });
    Engine::Subscription c = withValue.Add([&](int) { ++calls; });

    HostkitActionExtensions::ClearAllListeners(plain);
    HostkitActionExtensions::ClearAllListeners(withValue);
    plain.Raise();
    withValue.Raise(3);

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(plain.HasListeners());
    EXPECT_FALSE(withValue.HasListeners());
}

}  // namespace
