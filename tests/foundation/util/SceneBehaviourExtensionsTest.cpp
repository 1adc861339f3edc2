/*
 * Tests the delayed call helper and the existence check. A call is tied to the component that
 * asked for it: it waits in scaled game time, fires once, and is dropped if that component is
 * destroyed, disabled or on an inactive node before the delay ends. The tests advance time by
 * stepping a world, so no real waiting is involved.
 */
#include "foundation/util/SceneBehaviourExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {

using Qev::SceneBehaviourExtensions;

class InvokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        node = test.World().CreateNode("Caller");
        caller = node->AddComponent<Engine::Component>();
    }
    // The time scale is global, so it is put back after each test, even one that failed halfway.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    Testing::TestWorld test{1.0 / 60.0};
    Engine::Node* node = nullptr;
    Engine::Component* caller = nullptr;
    std::vector<std::string> calls;
};

TEST_F(InvokeTest, CallsBackInTheOrderTheDelaysEnd) {
    std::vector<double> at;
    // Builds a callback that notes its name and the game time. The name is captured by copy
    // because the parameter is gone once this returns; the two lists are captured by reference.
    auto record = [&](const std::string& name) {
        return [&, name] {
            calls.push_back(name);
            at.push_back(Engine::Time::GameTime());
        };
    };
    // The longer delay is requested first, so the order of the results must come from the delays
    // and not from the order of the requests.
    SceneBehaviourExtensions::Invoke(caller, record("1 s"), 1.0f);
    SceneBehaviourExtensions::Invoke(caller, record("0.5 s"), 0.5f);

    // 0.45 s is short of both delays; the next second brings the total to 1.45 s, past both.
    test.StepSeconds(0.45);
    EXPECT_TRUE(calls.empty());
    test.StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"0.5 s", "1 s"}));
    ASSERT_EQ(at.size(), 2u);
    // A call can only happen on a frame, so it may be off by up to one frame length.
    EXPECT_NEAR(at[0], 0.5, test.FrameDelta() + 1e-6);
    EXPECT_NEAR(at[1], 1.0, test.FrameDelta() + 1e-6);
}

TEST_F(InvokeTest, ZeroDelayWaitsForTheNextFrameAndRunsOnce) {
    SceneBehaviourExtensions::Invoke(caller, [&] { calls.push_back("now"); }, 0.0f);
    EXPECT_TRUE(calls.empty());
    // Three frames pass, so a call that repeated would be counted more than once.
    test.Step(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InvokeTest, WaitsScaledGameTime) {
    // At half speed, 0.5 s of game time takes 1 s of stepped time: 0.9 s gives 0.45, too little,
    // and 1.1 s gives 0.55.
    Engine::Time::SetTimeScale(0.5f);
    SceneBehaviourExtensions::Invoke(caller, [&] { calls.push_back("late"); }, 0.5f);
    test.StepSeconds(0.9);
    EXPECT_TRUE(calls.empty());
    test.StepSeconds(0.2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(InvokeStopTest, CallerGoneOrOffBeforeTheDelayDropsTheCall) {
    const std::vector<std::pair<std::string, std::function<void(Testing::TestWorld&)>>> cases = {
        {"node destroyed", [](Testing::TestWorld& t) { t.World().Destroy(t.World().Find("Caller")); }},
        {"component disabled",
         [](Testing::TestWorld& t) { t.World().Find("Caller")->GetComponent<Engine::Component>()->SetEnabled(false); }},
        {"node deactivated", [](Testing::TestWorld& t) { t.World().Find("Caller")->SetActive(false); }},
    };
    for (const auto& [name, stop] : cases) {
        SCOPED_TRACE(name);
        Testing::TestWorld local;
        Engine::Component* own = local.World().CreateNode("Caller")->AddComponent<Engine::Component>();
        bool called = false;
        SceneBehaviourExtensions::Invoke(own, [&called] { called = true; }, 0.5f);
        local.StepSeconds(0.2);
        // The caller is stopped 0.2 s into a 0.5 s delay, and stepping then goes on well past its
        // end.
        stop(local);
        local.StepSeconds(1.0);
        EXPECT_FALSE(called);
    }
}

TEST_F(InvokeTest, ExistIsFalseForNoneAndForDestroyed) {
    Engine::Ref<Engine::Component> ref(caller);
    EXPECT_TRUE(SceneBehaviourExtensions::Exist(ref));
    EXPECT_TRUE(SceneBehaviourExtensions::Exist(caller));
    // The cast gives the null a type, so that the overload can be chosen.
    EXPECT_FALSE(SceneBehaviourExtensions::Exist(static_cast<const Engine::Object*>(nullptr)));
    test.World().Destroy(node);
    // The step lets the destruction complete before the reference is tested.
    test.Step();
    EXPECT_FALSE(SceneBehaviourExtensions::Exist(ref));
}

}  // namespace
