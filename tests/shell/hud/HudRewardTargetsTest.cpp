// Rewards earned in the lab fly to the HUD piece that counts them, so the player sees them land.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "gameui/rewards/RewardType.h"
#include "gameui/rewards/RewardVisualController.h"
#include "shell/hud/LabUIManager.h"
#include "staff/roster/StaffMemberActivity.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Quests::RewardType;
using Vornel::Staff::StaffMemberActivity;
using Vornel::UI::RewardVisualController;

// Climbs from the rect's node to the root and succeeds on meeting the LabUIManager's node, which
// counts itself. A null target answers false, so a reward without a destination fails its
// expectation instead of crashing. LabUIManager::instance must exist, hence the assertion at the
// start of the test.
bool OnTheHud(const Engine::RectTransform* rect) {
    if (rect == nullptr) return false;
    for (const Engine::Node* n = &rect->GetNode(); n != nullptr; n = n->Parent())
        if (n == &Vornel::Lab::LabUIManager::instance->GetNode()) return true;
    return false;
}

TEST(HudRewardTargets, GrantReputationAndEveryStationsWorkFlyToTheHudAndLand) {
    Testing::TestWorld tw{};
    ASSERT_TRUE(Testing::OpenTheLab(tw));
    ASSERT_TRUE(RewardVisualController::Exist());
    ASSERT_TRUE(Vornel::Lab::LabUIManager::Exist());
    RewardVisualController& visuals = *RewardVisualController::instance;

    EXPECT_TRUE(OnTheHud(visuals.GetMoveTo(RewardType::Grant)));
    EXPECT_TRUE(OnTheHud(visuals.GetMoveTo(RewardType::Reputation)));
    EXPECT_TRUE(OnTheHud(visuals.GetMoveTo(RewardType::Cell)));
    for (StaffMemberActivity station : {StaffMemberActivity::FeedCellsStation, StaffMemberActivity::StemCellStation,
                                        StaffMemberActivity::DifferentiationStation, StaffMemberActivity::SocialStation})
        EXPECT_TRUE(OnTheHud(visuals.GetMoveTo(station))) << Vornel::Staff::StaffMemberActivityName(station);

    // Icons launched from the medium gauge's picture fly to the grant, call back, and all land.
    bool called = false;
    // The callback writes to a local by reference, so the flight has to finish while the test is
    // still running; the waits below see to that.
    visuals.CreateRewardVisuals(visuals.GetMoveTo(StaffMemberActivity::FeedCellsStation), visuals.GetMoveTo(RewardType::Grant), 3,
                                [&] { called = true; });
    // Short enough to catch icons in the air. Without this look, the zero at the end would also
    // hold if nothing had ever been launched.
    tw.StepSeconds(0.2);
    EXPECT_GT(visuals.IconsInFlight(), 0);
    tw.StepSeconds(4.0);
    EXPECT_TRUE(called);
    EXPECT_EQ(visuals.IconsInFlight(), 0);
}

}  // namespace
