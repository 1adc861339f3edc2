/*
 * Checks when reward flights and the work bubble run the callback that pays. The fixture builds
 * one controller in a test world, with plain rectangles as the source and the grant counter.
 * Callbacks add to the shared paid count, so a test learns from one number whether payment ran,
 * and how often. Both outcomes matter: a callback run twice pays double, and one run for a flight
 * that never started pays on top of the caller.
 */
#include "presentation/gameui/rewards/RewardVisualController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "presentation/gameui/rewards/WorkCompletedBubble.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Quests::RewardType;
using Vornel::UI::RewardVisualController;

// Stations and the reward popup pay in these callbacks: a reward that could fly must never lose
// its payment, and one that could not must not pay either.
class RewardVisualControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is shared by the whole process, so it swallows console output only until
        // TearDown resets it.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        controller = tw.World().CreateNode("Rewards")->AddComponent<RewardVisualController>();
        source = Rect("Source");
        target = Rect("Grant");
        // Only the grant counter is set, which is why the lookup for Reputation gives null later
        // on.
        controller->grantsUIObject = target;
        tw.Step();
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    Engine::RectTransform* Rect(const std::string& name) {
        return tw.World().CreateNode(name)->AddComponent<Engine::RectTransform>();
    }

    Testing::TestWorld tw{};
    RewardVisualController* controller = nullptr;
    Engine::RectTransform* source = nullptr;
    Engine::RectTransform* target = nullptr;
    int paid = 0;
};

TEST_F(RewardVisualControllerTest, AFlightThatCouldStartPaysOnceBeforeTheCallReturns) {
    controller->CreateRewardVisuals(source, target, 5, [this] { ++paid; });
    EXPECT_EQ(paid, 1);

    EXPECT_TRUE(controller->PlayWorkCompleted({0.0f, 0.0f, 10.0f}, nullptr, target, [this] { ++paid; }));
    EXPECT_EQ(paid, 2);
    // Gives the flights 120 frames to run on; the count staying at 2 shows that nothing later in a
    // flight pays again.
    tw.Step(120);
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardVisualControllerTest, AFlightWithNothingToFlyPaysNothing) {
    controller->CreateRewardVisuals(nullptr, target, 1, [this] { ++paid; });
    controller->CreateRewardVisuals(source, nullptr, 1, [this] { ++paid; });
    controller->CreateRewardVisuals(source, target, 0, [this] { ++paid; });
    EXPECT_FALSE(controller->PlayWorkCompleted({}, nullptr, nullptr, [this] { ++paid; }))
        << "so the station pays at once itself";
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardVisualControllerTest, RewardKindsFindTheirCounters) {
    EXPECT_EQ(controller->GetMoveTo(RewardType::Grant), target);
    EXPECT_EQ(controller->GetMoveTo(RewardType::Reputation), nullptr);
}

TEST_F(RewardVisualControllerTest, AWorkBubbleRunsItsCallbackOnceAndGoes) {
    Engine::Node* node = tw.World().CreateNode("Bubble");
    auto* bubble = node->AddComponent<Vornel::UI::WorkCompletedBubble>();
    tw.Step();
    bubble->Initialize(nullptr, [this] { ++paid; });
    // The reference turns false once the node is destroyed, so the end of the test can ask about
    // the node without touching a dangling pointer.
    Engine::Ref<Engine::Node> alive(node);

    bubble->Complete();
    EXPECT_EQ(paid, 1);
    tw.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
