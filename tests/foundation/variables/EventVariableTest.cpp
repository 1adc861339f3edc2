/*
 * Raising an event asset runs its bool listeners if there are some, and its void listeners
 * otherwise; the result tells whether anyone was listening. Callbacks append names to the
 * fixture's shared log, so one comparison checks both who ran and in what order.
 */
#include "foundation/variables/EventVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "support/TestWorld.h"

namespace {

using Qev::EventVariable;

class EventVariableTest : public ::testing::Test {
protected:
    Testing::TestWorld world;
    EventVariable* event = Engine::Assets::Create<EventVariable>("EV_TEST");
    std::vector<std::string> calls;
};

TEST_F(EventVariableTest, NoListenersReturnsFalse) { EXPECT_FALSE(event->Invoke()); }

TEST_F(EventVariableTest, VoidListenersRunInOrder) {
    auto a = event->onEventVoid.Add([&] { calls.push_back("a"); });
    auto b = event->onEventVoid.Add([&] { calls.push_back("b"); });
    EXPECT_TRUE(event->Invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventVariableTest, ABoolListenerSilencesTheVoidList) {
    auto v = event->onEventVoid.Add([&] { calls.push_back("void"); });
    auto b = event->onEventBool.Add(EventVariable::OnEvent([&] {
        calls.push_back("bool");
        return false;
    }));
    // True although the listener returned false: the result reports that a listener ran, not what
    // it answered.
    EXPECT_TRUE(event->Invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"bool"}));

    // Once the bool listener leaves, the void list is heard again.
    b.Reset();
    calls.clear();
    EXPECT_TRUE(event->Invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"void"}));
}

TEST_F(EventVariableTest, ListenerLeavingDuringARaiseFinishesItAndMissesTheNext) {
    // Declared before it is assigned because the callback captures it by reference and resets it
    // from inside the raise.
    Engine::Subscription self;
    self = event->onEventVoid.Add([&] {
        self.Reset();
        // Runs after the reset, so the callback must stay alive until its body ends. The first
        // raise logs self and other, the second logs other alone.
        calls.push_back("self");
    });
    auto other = event->onEventVoid.Add([&] { calls.push_back("other"); });
    EXPECT_TRUE(event->Invoke());
    EXPECT_TRUE(event->Invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "other"}));
}

TEST_F(EventVariableTest, RemoveAllListenersEmptiesBothLists) {
    auto v = event->onEventVoid.Add([&] { calls.push_back("void"); });
    auto b = event->onEventBool.Add([&] { calls.push_back("bool"); });
    // Both handles are still held here, so the lists are emptied from the event's side.
    event->RemoveAllListeners();
    EXPECT_FALSE(event->Invoke());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
