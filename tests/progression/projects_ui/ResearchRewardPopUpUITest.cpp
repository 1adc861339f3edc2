/*
 * Opens the research reward popup in a test world and checks three things: when a bundle is paid,
 * what the slots show and when the caller's completion runs. A call to AnimateResearchReward pays
 * a success at once, then RewardsOpen starts the icon flights and RewardsClosed ends the opening,
 * runs the completion and lets a waiting opening follow. The fixture plays both animation events
 * by hand, so the tests decide how far an opening has got. Payments are seen through listeners on
 * the grant and reputation variables, which record each change in order.
 */
#include "progression/projects_ui/ResearchRewardPopUpUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/rewards/RewardVisualController.h"
#include "progression/projects_ui/ProjectsUiTemplates.h"
#include "progression/rewards/QuestRewardData.h"
#include "progression/quests/QuestFixture.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using Qev::Variables::FloatVariable;
using Vornel::Quests::ProjectsUiTemplates;
using Vornel::Quests::QuestRewardData;
using Vornel::Quests::QuestRewardDisplayType;
using Vornel::Quests::ResearchRewardPopUpUI;
using Vornel::UI::RewardVisualController;

// The quest manager allows the next claim only from this completion.
TEST(ResearchRewardPopUpUITest, TheCallersCompletionRunsForSuccessAndFailure) {
    // A bare component without the template's widgets, given no reward data. Nothing steps the
    // world or fires a closing event after the calls, so a count of 2 means the completion ran
    // inside the call itself. The third call shows that an empty completion is accepted.
    Testing::TestWorld tw;
    auto* popup = tw.World().CreateNode("RewardPopup")->AddComponent<Vornel::Quests::ResearchRewardPopUpUI>();
    tw.Step();
    int closed = 0;
    popup->AnimateResearchReward(nullptr, false, [&] { ++closed; });
    popup->AnimateResearchReward(nullptr, true, [&] { ++closed; });
    popup->AnimateResearchReward(nullptr, true, nullptr);
    EXPECT_EQ(closed, 2);
}

// The popup as the lab builds it, its animation held still so the test fires its events, over
// the game's variables and a HUD with a grant and a reputation counter.
class RewardPopupTest : public ::testing::Test {
protected:
    // The order matters: the shared variables exist before the popup, and the step lets the new
    // components start before a test uses them. Later expectations count from the values set here,
    // a grant of 100 and a reputation and productivity of 0.1.
    void SetUp() override {
        Engine::World& w = tw.World();
        w.CreateNode("Variables")->AddComponentWith<Vornel::SharedVariablesManager>(QuestTests::WireCoreVariables);
        visuals = w.CreateNode("Rewards")->AddComponentWith<RewardVisualController>([&](RewardVisualController& c) {
            c.doNotDestoryOnLoad = false;
            c.grantsUIObject = &Engine::RectTransform::Of(*w.CreateNode("GrantCounter"));
            c.reputationObject = &Engine::RectTransform::Of(*w.CreateNode("ReputationGauge"));
        });
        popup = w.Instantiate(ProjectsUiTemplates::kResearchRewardPopup)->GetComponent<ResearchRewardPopUpUI>();
        tw.Step();
        popup->anim->speed = 0.0f;
        Var("GRANT")->Value(100.0f);
        Var("LAB_REPUTATION")->Value(0.1f);
        Var("LAB_PRODUCTIVITY")->Value(0.1f);
        // Added after the starting values are set, so those writes do not land in the paid list
        // and a test sees just the changes its own popup calls cause.
        grantWatch = Var("GRANT")->onChange.Add([this](float) { paid.push_back("grant"); });
        reputationWatch = Var("LAB_REPUTATION")->onChange.Add([this](float) { paid.push_back("reputation"); });
    }

    static FloatVariable* Var(const std::string& name) { return QuestTests::Var(name); }
    static QuestRewardDisplayType* Display(const char* name) { return QuestRewardDisplayType::Load(name); }
    // The three display kinds are listed whatever the amounts are. A kind whose amount is zero or
    // negative takes no slot, so Bundle(40, 0.0f) shows the single text "40".
    QuestRewardData Bundle(int grant, float reputation) {
        QuestRewardData bundle;
        bundle.grant = grant;
        bundle.reputationChange = reputation;
        bundle.displayRewards = {Display("QRT_GRANT"), Display("QRT_BOOST"), Display("QRT_REPUTATION")};
        return bundle;
    }
    // The opening animation's event, then time for the icons to fly.
    void Fly() {
        // With the animation speed at 0 this event would not come by itself, so it is called
        // directly.
        popup->RewardsOpen();
        tw.StepSeconds(6.0);
    }
    // Walks the slots in their own order and skips those whose image is switched off, so a
    // comparison checks both which rewards show and in what order, and text left in a hidden slot
    // does not count.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& slot : popup->displayItems)
            if (slot.displayImage->GetNode().IsActiveSelf()) texts.push_back(slot.displayText->GetText());
        return texts;
    }

    // Members are destroyed in reverse order. The subscriptions go first, while the list they
    // write to and the world still exist, and the console capture outlasts the world so that
    // messages from its teardown still have a place to go.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    RewardVisualController* visuals = nullptr;
    ResearchRewardPopUpUI* popup = nullptr;
    std::vector<std::string> paid{};
    Engine::Subscription grantWatch{};
    Engine::Subscription reputationWatch{};
};

// A quit while the icons flew once lost the grant and the reputation, paid only as they landed.
TEST_F(RewardPopupTest, ASuccessPaysItsWholeBundleAtOnceAndTheIconsOnlyShowIt) {
    QuestRewardData bundle = Bundle(100, 0.05f);
    bundle.labProducitivityChange = 0.1f;
    int closed = 0;
    popup->AnimateResearchReward(&bundle, false, [&] { ++closed; });
    // From here to the call to Fly no time passes, so these checks prove that the payment is made
    // inside AnimateResearchReward. The grant goes from 100 to 200, the reputation from 0.1 to
    // 0.15 and the productivity from 0.1 to 0.2. The slot shows the reputation in hundredths, 0.05
    // as "5".
    EXPECT_EQ(popup->titleText->GetText(), "RESEARCH COMPLETE");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"100", "5"}));
    EXPECT_FLOAT_EQ(Var("LAB_PRODUCTIVITY")->Value(), 0.2f);
    EXPECT_EQ(paid, (std::vector<std::string>{"grant", "reputation"}));
    EXPECT_EQ(Var("GRANT")->Value(), 200.0f);
    EXPECT_FLOAT_EQ(Var("LAB_REPUTATION")->Value(), 0.15f);

    Fly();
    EXPECT_EQ(paid.size(), 2u) << "the flights pay nothing more";
    EXPECT_EQ(Var("GRANT")->Value(), 200.0f);
    EXPECT_EQ(closed, 0) << "not before the closing animation ends";
    EXPECT_TRUE(popup->IsOpen());
    popup->RewardsClosed();
    // The repeated closing event is deliberate: with no opening left to close, it must not run the
    // completion a second time.
    popup->RewardsClosed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(RewardPopupTest, AnOpeningWhileOpenWaitsItsTurnPaidAlreadyAndEachBundleIsPaidOnce) {
    // Both bundles are paid in their own calls, 100 + 100 + 40 = 240, though the popup can show
    // just one at a time.
    QuestRewardData first = Bundle(100, 0.0f);
    QuestRewardData second = Bundle(40, 0.0f);
    std::vector<std::string> closed;
    popup->AnimateResearchReward(&first, false, [&] { closed.push_back("first"); });
    popup->AnimateResearchReward(&second, false, [&] { closed.push_back("second"); });
    // Counts the openings still queued, without the one on show.
    EXPECT_EQ(popup->WaitingOpenings(), 1u);
    EXPECT_EQ(Var("GRANT")->Value(), 240.0f) << "a waiting opening is paid too";
    Fly();
    popup->RewardsClosed();
    EXPECT_EQ(closed, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(popup->IsOpen()) << "the second opening follows";
    // The closing event of the first opening fills the slots for the second in the same call, with
    // no step between.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"40"}));
    Fly();
    popup->RewardsClosed();
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    // The sum is checked again at the end, since showing a queued bundle and flying its icons must
    // not pay it a second time.
    EXPECT_EQ(Var("GRANT")->Value(), 240.0f);
}

TEST_F(RewardPopupTest, AKindWithoutAHudCounterIsSkippedWithAWarningAndStillPaid) {
    // Taken away after the fixture is set up, so the grant still has a counter to fly to and the
    // reputation alone lacks one. The skipped flight must not hold up the closing either, as the
    // completion count at the end shows.
    visuals->reputationObject = nullptr;
    QuestRewardData bundle = Bundle(100, 0.05f);
    int closed = 0;
    popup->AnimateResearchReward(&bundle, false, [&] { ++closed; });
    Fly();
    EXPECT_EQ(console.Count("The reputation reward has no HUD counter to fly to"), 1u);
    EXPECT_FLOAT_EQ(Var("LAB_REPUTATION")->Value(), 0.15f);
    popup->RewardsClosed();
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopupTest, GrantAndReputationArePaidWhetherShownOrNotPenaltiesToo) {
    QuestRewardData bundle = Bundle(-50, 0.05f);
    // Three cell rewards fill the slots before the reputation gets its turn, and the negative
    // grant takes none. Payment goes by the bundle and not by the slots: 100 - 50 = 50 and 0.1 +
    // 0.05 = 0.15.
    bundle.rewardCells = {{nullptr, 10}, {nullptr, 20}, {nullptr, 30}};
    popup->AnimateResearchReward(&bundle, false, {});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "20", "30"})) << "the reputation comes fourth";
    EXPECT_EQ(Var("GRANT")->Value(), 50.0f) << "a negative grant is paid on opening";
    EXPECT_FLOAT_EQ(Var("LAB_REPUTATION")->Value(), 0.15f) << "the unshown reputation too";
    Fly();
    EXPECT_EQ(Var("GRANT")->Value(), 50.0f);
    EXPECT_FLOAT_EQ(Var("LAB_REPUTATION")->Value(), 0.15f);
}

TEST_F(RewardPopupTest, AFailureOnlyShows) {
    // The amounts are not zero, so the empty paid list at the end shows that the failure flag
    // stops the payment. The same -50 on a success is taken off at once.
    QuestRewardData bundle = Bundle(-50, -0.02f);
    int closed = 0;
    popup->AnimateResearchReward(&bundle, true, [&] { ++closed; });
    EXPECT_EQ(popup->titleText->GetText(), "RESEARCH FAILED");
    EXPECT_EQ(popup->bgCircle->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(popup->rays->GetColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(popup->rotation->RotationSpeed(), 5.0f);
    EXPECT_TRUE(Shown().empty());
    Fly();
    popup->RewardsClosed();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopupTest, HowManyIconsEachItemSendsAndWhatItSays) {
    struct Case {
        int cells;
        int grant;
        float reputation;
        int boost;
        std::vector<std::string> texts;
        std::vector<int> icons;
    };
    // Icon counts stay between 1 and 10: 5 cells still send one, while 250 cells and 12 boosts
    // both send 10. Reputation is rounded to the nearest whole hundredth with halves going to the
    // even number, so 12.5 reads "12" and 13.5 reads "14".
    const Case cases[] = {{5, 0, 0.0f, 0, {"5"}, {1}},          {25, 0, 0.0f, 0, {"25"}, {2}},   {250, 0, 0.0f, 0, {"250"}, {10}},
                          {0, 30, 0.0f, 0, {"30"}, {1}},        {0, 1000, 0.0f, 0, {"1000"}, {10}},
                          {0, 0, 0.125f, 0, {"12"}, {1}},       {0, 0, 0.135f, 0, {"14"}, {1}},
                          {0, 0, 0.0f, 3, {"BOOST"}, {3}},      {0, 0, 0.0f, 12, {"BOOST"}, {10}}};
    for (const Case& c : cases) {
        QuestRewardData bundle = Bundle(c.grant, c.reputation);
        bundle.boost = c.boost;
        if (c.cells > 0) bundle.rewardCells = {{nullptr, c.cells}};
        // Opened as a failure, which fills the slots the same way but pays nothing, so no case
        // changes the variables for the next.
        popup->AnimateResearchReward(&bundle, true, {});
        EXPECT_EQ(Shown(), c.texts);
        std::vector<int> icons;
        // Here ammount holds the number of icons to send, not the amount written in the slot.
        for (const auto& item : popup->rewards) icons.push_back(item.ammount);
        EXPECT_EQ(icons, c.icons) << c.texts.front();
        // Emptied so that no icons are sent, then opened and closed at once. Without the closing,
        // the next case would wait in the queue and the checks would read this case's slots.
        popup->rewards.clear();
        popup->RewardsOpen();
        popup->RewardsClosed();
    }
}

}  // namespace
