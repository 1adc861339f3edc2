// The lab HUD's panels drawn in software at the reference size and written as PNGs for a person to
// look at (ui-pictures/hud_*.png): the stats and the reputation tapped open, and the clock's
// research panel with a project under way and with its goals met.
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "engine/render/RenderSystem.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/ActiveQuest.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/GrantAndRepUI.h"
#include "shell/hud/LabStatsUI.h"
#include "shell/hud/LabUIManager.h"
#include "support/LabOpening.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Lab::LabUIManager;
using Vornel::Quests::QuestManager;

// Opens the lab with a software renderer at 1080 by 1920. Where none is available, the skip in
// SetUp also keeps the test body from running.
class HudPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Swallows the log so that the lab's messages do not flood the test output. The sink is
        // shared by the whole process, so TearDown puts the default back; it runs even after a
        // skip.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // The tests step through several seconds of frames, and only the saved ones are looked at.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        ASSERT_TRUE(Testing::OpenTheLab(tw));
        ASSERT_TRUE(LabUIManager::Exist() && QuestManager::Exist());
    }
    void TearDown() override { Engine::Console::SetSink({}); }
    void Save(const char* name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures", name)) << name; }

    Testing::TestWorld tw;
};

TEST_F(HudPictures, TheStatsAndTheReputationTappedOpen) {
    // A reputation of 0.46 is shown as a whole number out of 100, hence the 46 below.
    Vornel::SharedVariablesManager::instance->LabReputation()->Value(0.46f);
    tw.Step();
    // With no project running, the prompt under the clock points at the research menu.
    LabUIManager::instance->clockUI->UpdateQuestData();
    LabUIManager::instance->labStatsUI->ViewTextOverviews();
    LabUIManager::instance->grantAndRepUI->ViewTextOverviews();
    // Lets the panels finish opening, so the picture does not catch them halfway.
    tw.StepSeconds(1.0);
    EXPECT_EQ(LabUIManager::instance->grantAndRepUI->reputationText->text, "46/ 100");
    Save("hud_1_stats_and_reputation_open.png");
}

TEST_F(HudPictures, TheClockPanelWithAProjectUnderWayAndDone) {
    QuestManager& quests = *QuestManager::instance;
    auto* project = Engine::Assets::Load<Vornel::Quests::BaseQuestData>(QuestManager::QuestLocation + "Q_EveryCellType");
    ASSERT_NE(project, nullptr);
    ASSERT_TRUE(quests.SelectQuest(project, true));
    Vornel::Quests::ActiveQuest& running = quests.ActiveResearchQuests()->front();
    // The share of each goal to fill in, by position: met, 60 percent, 25 percent and untouched. A
    // goal of 20 would get 20, 12, 5 or 0. The project may have no more than four requirements, or
    // the index would run past the end.
    const float done[] = {1.0f, 0.6f, 0.25f, 0.0f};
    for (std::size_t i = 0; i < running.RequirementProgressions().size(); ++i) {
        auto& goal = running.RequirementProgressions()[i].Requirement();
        goal.UpdateGoal(goal.Goal() * done[i]);
    }
    tw.StepSeconds(2.0);
    ASSERT_TRUE(LabUIManager::instance->clockUI->isRequirementsOpen);
    Save("hud_2_clock_project_under_way.png");

    // Its last day.
    Vornel::DaySimulator::instance->daysPassed += static_cast<int>(project->timeLimitToCompleteQuest) - 1;
    tw.Step();
    ASSERT_TRUE(quests.IsQuestActive()) << "not yet out of time";
    // UpdateGoal adds to the current value, so each goal gets only what is still missing: one of
    // 20 that stands at 12 gets 8.
    for (auto& goal : quests.ActiveResearchQuests()->front().RequirementProgressions())
        goal.Requirement().UpdateGoal(goal.Requirement().Goal() - goal.Requirement().CurrentValue());
    tw.StepSeconds(2.0);
    // With the goals met, the button to claim the reward is visible, while the timer still shows
    // the last day.
    EXPECT_TRUE(LabUIManager::instance->clockUI->claimRewardButton->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(LabUIManager::instance->clockUI->researchtimer->text, "LAST DAY!");
    Save("hud_3_clock_project_done.png");
}

}  // namespace
