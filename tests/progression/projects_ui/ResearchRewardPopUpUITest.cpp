#include "progression/projects_ui/ResearchRewardPopUpUI.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

// The quest manager allows the next claim only from this completion.
TEST(ResearchRewardPopUpUITest, TheCallersCompletionRunsForSuccessAndFailure) {
    Testing::TestWorld tw;
    auto* popup = tw.World().CreateNode("RewardPopup")->AddComponent<Vornel::Quests::ResearchRewardPopUpUI>();
    tw.Step();
    int closed = 0;
    popup->AnimateResearchReward(nullptr, false, [&] { ++closed; });
    popup->AnimateResearchReward(nullptr, true, [&] { ++closed; });
    popup->AnimateResearchReward(nullptr, true, nullptr);
    EXPECT_EQ(closed, 2);
}

}  // namespace
