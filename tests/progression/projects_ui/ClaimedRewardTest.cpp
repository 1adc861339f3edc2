// A claimed project's reward survives the game being closed while its icons are still flying.
#include <gtest/gtest.h>

#include "ProjectScreensFixture.h"
#include "progression/rewards/QuestRewardData.h"
#include "gameui/rewards/RewardVisualController.h"
#include "shell/hud/GrantAndRepUI.h"

namespace ProjectScreenTests {
namespace {

// The claim is cut short by an application quit, then the lab is loaded again and the totals are
// compared with sums worked out before the claim.
class ClaimedRewardTest : public ProjectScreens {
protected:
    static float Grant() { return Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(); }
    static float Reputation() { return Vornel::SharedVariablesManager::instance->LabReputation()->Value(); }
    // The icons fly to the HUD's grant and reputation readouts.
    void AimTheIconsAtTheHud() {
        auto* hud = tw.World().FindObjectOfType<Vornel::Lab::GrantAndRepUI>(true);
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(Vornel::UI::RewardVisualController::Exist());
        Vornel::UI::RewardVisualController& visuals = *Vornel::UI::RewardVisualController::instance;
        visuals.grantsUIObject = &Engine::RectTransform::Of(hud->grantText->GetNode());
        visuals.reputationObject = &Engine::RectTransform::Of(hud->reputationSlider->GetNode());
    }
};

TEST_F(ClaimedRewardTest, AQuitWhileTheIconsFlyLosesNothing) {
    AimTheIconsAtTheHud();
    // A project that pays both a grant and reputation.
    BaseQuestData* chosen = nullptr;
    // There is no break, so the last matching offer is the one chosen; offers without quest data
    // are passed over.
    for (const auto& offer : quests->availableQuests)
        if (offer.questData && offer.questData->completeRewards.grant > 0 && offer.questData->completeRewards.reputationChange > 0.0f)
            chosen = offer.questData.Get();
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(quests->SelectQuest(chosen, false));
    Advance(1.0f);
    tw.StepSeconds(1.0);
    ASSERT_TRUE(box->isButtonOnScreen);
    const Vornel::Quests::QuestRewardData& reward = *Running()[0].GetRewardData();
    // Both expected totals are worked out before the tap, because claiming takes the project, and
    // the reward record read here, off the running list. Reputation is capped at 1, so 0.98 plus
    // 0.05 is expected as 1.
    const float grant = Grant() + static_cast<float>(reward.grant);
    const float reputation = std::min(1.0f, Reputation() + reward.reputationChange);

    // No settling time is asked for, so the rewards are counted before any of them has left the
    // popup.
    TapOn(box->questCompleteButton->GetNode(), 0.0);
    ASSERT_TRUE(popup->IsOpen());
    const std::size_t items = popup->rewards.size();
    ASSERT_GE(items, 2u);
    // The first flight has set off: the game is closed now.
    for (int frame = 0; frame < 600 && popup->rewards.size() == items; ++frame) tw.Step();
    // The loop also ends after 600 frames, and this tells a departed reward from a timeout.
    ASSERT_LT(popup->rewards.size(), items);
    ASSERT_TRUE(popup->IsOpen());
    tw.World().SendAppQuit();

    tw.Restart();
    ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
    tw.Step(2);
    EXPECT_FLOAT_EQ(Grant(), grant);
    EXPECT_FLOAT_EQ(Reputation(), reputation);
    // The manager is fetched afresh, since the fixture's pointers were taken in the world before
    // the restart.
    EXPECT_TRUE(QuestManager::instance->ActiveResearchQuests()->empty()) << "claimed, and not paid twice";
}

}  // namespace
}  // namespace ProjectScreenTests
