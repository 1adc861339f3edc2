/*
 * Drives the engine's event type through adding, raising and clearing while listeners append short
 * tags to a vector, so one comparison checks both who was called and in what order. Subscriptions
 * returned by Add are held in locals or containers, because dropping one removes its listener. The
 * harder cases change the event from inside a running raise: they add, remove, clear, raise again
 * or destroy the event itself.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Event;
using Engine::Subscription;

std::string Tag(const char* name, int value) {
    std::string out = name;
    out += std::to_string(value);
    return out;
}

TEST(Event, ListenersRunInTheOrderAdded) {
    Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Add([&](int v) { calls.push_back(Tag("a", v)); });
    auto b = event.Add([&](int v) { calls.push_back(Tag("b", v)); });
    auto c = event.Add([&](int v) { calls.push_back(Tag("c", v)); });
    event.Raise(1);
    b.Reset();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ARaiseWalksTheListenersItStartedWith) {
    Event<> event;
    std::vector<std::string> calls;
    std::vector<Subscription> added;
    Subscription second;
    auto first = event.Add([&] {
        calls.push_back("first");
        // The vector keeps the new subscription alive after this call returns. Being non-empty
        // from then on, it also stops the second raise from adding another listener.
        if (added.empty()) added.push_back(event.Add([&] { calls.push_back("added"); }));
        second.Reset();  // removed during the raise: skipped, its owner may be gone
    });
    second = event.Add([&] { calls.push_back("second"); });
    auto third = event.Add([&] { calls.push_back("third"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Raise();
    // The listener added during the first raise missed that one and now runs last, behind those
    // added before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(Event, ARaiseInsideARaiseSeesTheSameRules) {
    Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Add([&](int depth) {
        calls.push_back(Tag("a", depth));
        // The depth check ends the recursion after one level. The inner raise runs in full, giving
        // a1 and b1, before the outer one reaches b with 0.
        if (depth == 0) event.Raise(1);
    });
    auto b = event.Add([&](int depth) { calls.push_back(Tag("b", depth)); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Event, ADroppedSubscriptionRemovesItsListener) {
    Event<> event;
    int calls = 0;
    {
        auto sub = event.Add([&] { ++calls; });
        Subscription moved = std::move(sub);
        sub.Reset();  // the moved-from one holds nothing
        event.Raise();
        EXPECT_TRUE(moved.IsActive());
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasListeners());

    Engine::Subscriptions group;
    group += event.Add([&] { ++calls; });
    group.Add(event.Add([&] { ++calls; }));
    event.Raise();
    group.Clear();
    event.Raise();
    // One call came from the first block, and the two grouped listeners add one each before Clear,
    // which makes 3.
    EXPECT_EQ(calls, 3);
}

TEST(Event, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> event;
        sub = event.Add([] {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
    sub.Reset();
}

TEST(Event, AnEventDestroyedByItsOwnListenerFinishesTheRaise) {
    auto event = std::make_unique<Event<>>();
    std::vector<std::string> calls;
    auto a = event->Add([&] {
        calls.push_back("a");
        // Destroys the event while its own Raise is still on the stack. Listener b still runs,
        // unlike after Clear, which skips the rest.
        event.reset();
    });
    auto b = event->Add([&] { calls.push_back("b"); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(Event, RaiseAndClearCallsOnceThenForgets) {
    Event<int> event;
    std::vector<std::string> calls;
    std::vector<Subscription> again;
    auto a = event.Add([&](int v) {
        calls.push_back(Tag("a", v));
        // This listener joins while RaiseAndClear(1) is under way, so it is neither called with 1
        // nor cleared with the others.
        again.push_back(event.Add([&](int w) { calls.push_back(Tag("again", w)); }));
    });
    auto b = event.Add([&](int v) { calls.push_back(Tag("b", v)); });
    event.RaiseAndClear(1);
    EXPECT_EQ(event.Count(), 1u) << "only the listener added meanwhile, for the next use";
    event.RaiseAndClear(2);
    event.RaiseAndClear(3);
    // The call with 2 uses up the listener added meanwhile, so the call with 3 finds nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "again2"}));
    a.Reset();  // the old subscriptions point at a list that is gone: harmless
}

TEST(Event, RaiseAndClearFromInsideARaiseCallsEachListenerOnce) {
    Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Add([&](int v) {
        calls.push_back(Tag("a", v));
        if (v == 0) event.RaiseAndClear(1);
    });
    auto b = event.Add([&](int v) { calls.push_back(Tag("b", v)); });
    event.Raise(0);
    event.Raise(2);
    // The inner RaiseAndClear calls a and b with 1 and forgets them. The outer raise then skips b,
    // so there is no b0, and Raise(2) finds nothing to call.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1"}));
}

TEST(Event, ClearDuringARaiseSkipsTheRest) {
    Event<> event;
    std::vector<std::string> calls;
    auto a = event.Add([&] {
        calls.push_back("a");
        event.Clear();
    });
    auto b = event.Add([&] { calls.push_back("b"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
