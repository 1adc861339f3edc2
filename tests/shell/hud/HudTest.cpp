// The lab HUD's panels in the lab scene they are built for: clock, grant and reputation, stats,
// and the station progress bar's label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/ActiveQuest.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/ClockUIController.h"
#include "shell/hud/GrantAndRepUI.h"
#include "gameui/InteractionBlocker.h"
#include "staff/placement/RoomHoverText.h"
#include "shell/hud/LabStatsUI.h"
#include "shell/hud/LabUIManager.h"
#include "lab/stations/ProgressBar.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab;
using Vornel::DaySimulator;

// Opens the real lab scene for each test and keeps the HUD's clock at hand. A failed assertion in
// SetUp keeps the test body from running, so the tests can use clock and the singletons checked
// here without asking again.
class LabHud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Testing::OpenTheLab(tw));
        ASSERT_TRUE(LabUIManager::Exist());
        ASSERT_TRUE(DaySimulator::Exist());
        clock = LabUIManager::instance->clockUI.Get();
        ASSERT_NE(clock, nullptr);
    }
    float Z(const Engine::Ref<Engine::Node>& node) const { return node->GetTransform().LocalEulerAngles().z; }
    // Angles come back from a quaternion: compare them as turns of the dial.
    static float Turn(float degrees) {
        // fmod keeps the sign of its input, so negative angles are lifted by one turn: -270 and
        // 450 both become 90.
        float d = std::fmod(degrees, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    }

    // Declared before the world, so it is destroyed after it and outlives everything the world
    // holds.
    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    ClockUI* clock = nullptr;
};

TEST_F(LabHud, TheClockShowsTheTimeOfDayOnItsDialAndInText) {
    struct Case {
        float dayFraction;
        const char* text;
        float hourHand;
        float minuteHand;
    };
    // The working day runs eight hours from 09:00, so 0.53125 is 4.25 hours in, 13:15. The hour
    // hand turns -30 degrees an hour: 13.25 * -30 = -397.5, the same place as -37.5. The minute
    // hand turns -6 degrees a minute, so a quarter past is -90.
    const Case cases[] = {{0.0f, "09:00", -270.0f, 0.0f}, {0.5f, "13:00", -30.0f, 0.0f}, {0.53125f, "13:15", -37.5f, -90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The time is set and the clock redrawn by hand with no step between, so the running day
        // cannot move the hands off the expected angles.
        DaySimulator::instance->currentTime = c.dayFraction;
        clock->UpdateGraphicClock();
        EXPECT_EQ(clock->currentTimeText->text, c.text);
        EXPECT_NEAR(Turn(Z(clock->hourHand)), Turn(c.hourHand), 0.01f);
        EXPECT_NEAR(Turn(Z(clock->minuteHand)), Turn(c.minuteHand), 0.01f);
        // The night's dial stays empty through the working day.
        EXPECT_FLOAT_EQ(clock->nightRadicalTimer->FillAmount(), 0.0f);
    }
}

TEST_F(LabHud, TheEndOfDayLabelFitsBesideItsIcon) {
    Engine::Text* label = clock->skipDayButton->GetNode().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "END DAY");
    // Both widths are in the label's own units, so the scale of the canvas does not matter.
    EXPECT_LE(label->PreferredWidth(), label->GetRectTransform().Size().x);
}

TEST_F(LabHud, AtTheDaysEndTheClockReadsNightAndRefusesToSkip) {
    int skips = 0;
    // Counts the skips that really go through. The subscription is held in a local, declared after
    // the counter it writes to and therefore destroyed before it.
    Engine::Subscription s = DaySimulator::instance->onRestOfDaySkip.Add([&](float) { ++skips; });
    DaySimulator::instance->SkipToEndOfDay();
    // Shows that the counter works, so the same 1 after SkipDay below means a refusal and not a
    // deaf subscription.
    ASSERT_EQ(skips, 1);
    tw.Step(30);
    EXPECT_EQ(clock->currentTimeText->text, "Night");
    EXPECT_TRUE(clock->isInNightLoop);
    EXPECT_GT(clock->nightRadicalTimer->FillAmount(), 0.0f) << "the night turns on the dial";
    // Pressed during the night: the clock must not ask the day simulator for a second skip.
    clock->SkipDay();
    EXPECT_EQ(skips, 1);
    // Runs half a second past the night's end. By then the new day may have moved on a few
    // minutes, so only the hour of the text is compared.
    tw.StepSeconds(DaySimulator::instance->lengthOfNight + 0.5);
    EXPECT_FALSE(clock->isInNightLoop);
    EXPECT_EQ(clock->currentTimeText->text.substr(0, 3), "09:");
}

TEST_F(LabHud, DeadlinesReadInWholeDaysLeft) {
    // Puts the present at day 0, time 0, so each due value below is also the number of days left.
    DaySimulator::instance->daysPassed = 0;
    DaySimulator::instance->currentTime = 0.0f;
    // A fresh text stands in for the panel's own, so nothing the scene wrote there can satisfy a
    // case.
    clock->researchtimer = tw.World().CreateNode("Deadline")->AddComponent<Engine::Text>();
    // 1.4 takes the singular, and whatever is below one day reads as the last day, a deadline
    // already past included.
    const std::pair<float, const char*> cases[] = {{2.4f, "2 DAYS"}, {1.4f, "1 DAY"}, {0.9f, "LAST DAY!"}, {-0.5f, "LAST DAY!"}};
    for (const auto& [due, text] : cases) {
        clock->UpdateResearchTimeClock(due);
        EXPECT_EQ(clock->researchtimer->text, text) << due;
    }
}

TEST_F(LabHud, GrantAndStatsReadAsTheirNumbers) {
    // 45.6 is rounded to the nearest whole number, giving 46. The stock figures below get
    // thousands separators, and a capacity of zero is simply printed.
    EXPECT_EQ(LabStatsUI::OutOf100(0.456f), "46 / 100");
    EXPECT_EQ(LabStatsUI::StockOf(1250.0f, 2000.0f), "1,250 / 2,000");
    EXPECT_EQ(LabStatsUI::StockOf(1234567.0f, 0.0f), "1,234,567 / 0");

    Vornel::SharedVariablesManager::instance->LabReputation()->Value(0.456f);
    tw.Step();
    // The label on the panel is spaced differently from OutOf100's text, with no blank before the
    // slash.
    EXPECT_EQ(LabUIManager::instance->grantAndRepUI->reputationText->text, "46/ 100");

    // A grant that changes slides, and pulses only once it has arrived.
    GrantAndRepUI& grant = *LabUIManager::instance->grantAndRepUI;
    // Sets a known starting amount and waits out its own slide and pulse, so the pulse seen later
    // can only belong to the change to 1250.
    Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(1000.0f);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(grant.grantTextScale->IsEnabled());
    Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(1250.0f);
    tw.Step(2);
    EXPECT_FALSE(grant.grantTextScale->IsEnabled()) << "still sliding";
    // The wait has to end inside the pulse: long enough for the number to arrive, short enough
    // that the pulse is still playing. The next half second then sees it stop.
    tw.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(grant.grantText->CurrentNumber(), 1250.0f);
    EXPECT_TRUE(grant.grantTextScale->IsEnabled()) << "arrived: the pulse plays";
    tw.StepSeconds(0.5);
    EXPECT_FALSE(grant.grantTextScale->IsEnabled()) << "once";
    EXPECT_EQ(console.Count("CORE VARIBLES"), 0u);
}

TEST_F(LabHud, AStationsDaysLeftAreRewrittenOnEveryRefresh) {
    Engine::Node* node = tw.World().CreateNode("Bar");
    auto* label = node->AddChild("Days")->AddComponent<Engine::Text>();
    // A text no refresh produces, so the first case proves that the label was rewritten.
    label->SetText("editor text");
    auto* bar = node->AddComponentWith<ProgressBar>([&](ProgressBar& b) { b.remainingTimeText = label; });
    bar->ShowRemainingTime(true);
    tw.Step();
    // Makes the present exactly 4.0 days, so the completion times below are 4 plus the days ahead.
    DaySimulator::instance->daysPassed = 4;
    DaySimulator::instance->currentTime = 0.0f;
    struct Case {
        float ahead;
        const char* text;
    };
    // Under a day reads "<1" from the first refresh on, also when no whole day was ever shown.
    const Case cases[] = {{0.3f, "<1"}, {3.4f, "3"}, {2.6f, "3"}, {2.5f, "2"}, {0.7f, "<1"}, {-0.6f, "0"}};
    // From one day up the count goes to the nearest whole number: 2.6 reads 3, 3.4 reads 3, and
    // the exact half 2.5 goes down to 2. 0.7 would round to 1 but is under a day, so it reads
    // "<1", and a time already past reads 0. One bar serves all cases, so each also has to replace
    // the text of the one before.
    for (const Case& c : cases) {
        bar->SetCompletionTime(4.0f + c.ahead);
        EXPECT_EQ(label->text, c.text) << c.ahead;
    }
}

TEST_F(LabHud, TheBlockerAndTheHoverTextAreThereForStoriesAndDragging) {
    ASSERT_TRUE(InteractionBlocker::Exist());
    Engine::Node* layer = InteractionBlocker::instance->blockingLayer.Get();
    ASSERT_NE(layer, nullptr);
    // The layer has to start hidden, or finding it active after Block would prove nothing.
    EXPECT_FALSE(layer->IsActiveSelf());
    InteractionBlocker::instance->Block();
    EXPECT_TRUE(layer->IsActiveSelf());
    InteractionBlocker::instance->Unblock();
    EXPECT_FALSE(layer->IsActiveSelf());

    ASSERT_TRUE(RoomHoverText::Exist());
    // Changes the text first, so that finding the default again afterwards is the work of
    // SetDefaultText.
    RoomHoverText::instance->SetText("Medium station");
    EXPECT_EQ(RoomHoverText::instance->theDisplayText->text, "Medium station");
    RoomHoverText::instance->SetDefaultText();
    EXPECT_EQ(RoomHoverText::instance->theDisplayText->text, RoomHoverText::instance->defaultText);
    RoomHoverText::instance->ShowText();
    // The animator needs the world to step before it reports the new state.
    tw.Step(2);
    EXPECT_TRUE(RoomHoverText::instance->anim->IsInState("In"));
}

// Stands outside the lab fixture because it needs a world with no QuestManager. The flag decides
// both whether the clock gets a panel button and whether the error is expected.
TEST(ClockWithoutQuests, APanelWithoutAQuestManagerIsLoggedAPlainClockIsNot) {
    for (const bool withPanel : {false, true}) {
        // Console and world are made anew for each pass, so an error logged in one cannot be
        // counted in the other.
        Testing::ConsoleCapture console;
        Testing::TestWorld tw;
        Engine::Node* node = tw.World().CreateNode("Clock");
        node->AddComponentWith<ClockUI>([&](ClockUI& c) {
            if (withPanel) c.viewQuestRequirementsButton = node->AddChild("Panel")->AddComponent<Engine::Button>();
        });
        tw.Step();
        EXPECT_EQ(console.Has("Missing QuestManager", Engine::ConsoleEntry::Error), withPanel);
    }
}

}  // namespace

namespace {

using Vornel::Quests::QuestManager;

// The running project under the clock: its title, a row per goal, the days left, and the tick and
// claim once done; a claimed project leaves the panel closed and the prompt back.
TEST_F(LabHud, TheClockPanelFollowsTheRunningProjectToItsClaim) {
    ASSERT_TRUE(QuestManager::Exist());
    QuestManager& quests = *QuestManager::instance;
    // The panel was last told of the projects while the welcome still ran, which keeps the prompt away.
    clock->UpdateQuestData();
    EXPECT_FALSE(clock->isRequirementsOpen);
    ASSERT_TRUE(clock->researchQuestsObjects);
    EXPECT_TRUE(clock->researchQuestsObjects->GetNode().IsActiveSelf()) << "nothing runs: the prompt points at the menu";

    auto* project = Engine::Assets::Load<Vornel::Quests::BaseQuestData>(QuestManager::QuestLocation + "Q_EveryCellType");
    ASSERT_NE(project, nullptr);
    ASSERT_TRUE(quests.SelectQuest(project, true));
    // Time for the panel to learn of the project and for its opening animation to reach the Open
    // state.
    tw.StepSeconds(0.5);
    EXPECT_TRUE(clock->isRequirementsOpen);
    EXPECT_TRUE(clock->animator->IsInState("Open"));
    EXPECT_FALSE(clock->researchQuestsObjects->GetNode().IsActiveSelf());
    EXPECT_EQ(clock->questNameText->text, project->title);
    // One row per goal, so this number is tied to the project asset and changes when its goals do.
    ASSERT_EQ(clock->clockRequirements.size(), 4u);
    for (const auto& row : clock->clockRequirements) {
        EXPECT_TRUE(row->GetNode().IsActiveInHierarchy());
        EXPECT_NE(row->requirementImage->sprite.Get(), nullptr) << "each goal shows its kind";
    }
    EXPECT_TRUE(clock->researchtimerAnim->GetNode().IsActiveSelf());
    // The cast drops any fraction of a day. The plural is fixed here, so the project's limit has
    // to be at least two days.
    EXPECT_EQ(clock->researchtimer->text, std::to_string(static_cast<int>(project->timeLimitToCompleteQuest)) + " DAYS");
    EXPECT_FALSE(clock->claimRewardButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(clock->questCompleteImage->GetNode().IsActiveSelf());

    // Halfway through one goal the bar glides there.
    Vornel::Quests::ActiveQuest& running = quests.ActiveResearchQuests()->front();
    auto& first = running.RequirementProgressions()[0].Requirement();
    // UpdateGoal takes the amount to add, not the new total. For a goal of 10 this adds 5, and the
    // loop further down adds the 5 still missing.
    first.UpdateGoal(first.Goal() * 0.5f);
    // The slider glides to its new value, so it is read only after the movement has had time to
    // finish.
    tw.StepSeconds(1.5);
    EXPECT_NEAR(clock->clockRequirements[0]->requirementSlider->CurrentNumber(), 0.5f, 0.01f);

    // The days left follow the clock.
    Vornel::DaySimulator::instance->daysPassed += static_cast<int>(project->timeLimitToCompleteQuest) - 2;
    // With a limit of 10 days, 8 have been added to the day count and 2 remain. Nothing here tells
    // the panel to redraw; the step alone has to do it.
    tw.Step();
    EXPECT_EQ(clock->researchtimer->text, "2 DAYS");

    for (auto& goal : running.RequirementProgressions())
        goal.Requirement().UpdateGoal(goal.Requirement().Goal() - goal.Requirement().CurrentValue());
    // The panel finds out that the goals are met while the world steps; the claim button must be
    // showing before it is pressed.
    tw.Step(2);
    EXPECT_TRUE(clock->claimRewardButton->GetNode().IsActiveSelf());
    EXPECT_TRUE(clock->questCompleteImage->GetNode().IsActiveSelf());
    clock->claimRewardButton->Press();
    // The claim is not settled at the press: the payout and the closing of the panel need this
    // time.
    tw.StepSeconds(4.0);
    EXPECT_FALSE(quests.IsQuestActive()) << "the claim pays the project out";
    EXPECT_FALSE(clock->isRequirementsOpen);
    EXPECT_TRUE(clock->researchQuestsObjects->GetNode().IsActiveSelf());
    // The rows stay in the list for the next project and are only hidden.
    for (const auto& row : clock->clockRequirements) EXPECT_FALSE(row->GetNode().IsActiveSelf());
}

TEST_F(LabHud, TheDialOpensAndClosesThePanelOnlyWhileAProjectRuns) {
    clock->viewQuestRequirementsButton->Press();
    EXPECT_FALSE(clock->isRequirementsOpen) << "nothing to show";
    auto* project = Engine::Assets::Load<Vornel::Quests::BaseQuestData>(QuestManager::QuestLocation + "Q_EveryCellType");
    ASSERT_TRUE(QuestManager::instance->SelectQuest(project, true));
    tw.Step();
    // Selecting a project opens the panel without a press, so the next press on the dial closes
    // it.
    ASSERT_TRUE(clock->isRequirementsOpen);
    // The dial's button has a cooldown, so each wait before a press lets it run out; a press too
    // soon would leave the panel as it was.
    tw.StepSeconds(0.3);
    clock->viewQuestRequirementsButton->Press();
    EXPECT_FALSE(clock->isRequirementsOpen);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(clock->questRequirementContaner->IsActiveInHierarchy()) << "closed, the card is gone";
    clock->viewQuestRequirementsButton->Press();
    EXPECT_TRUE(clock->isRequirementsOpen) << "the cooldown has passed";
}

}  // namespace

namespace {

using Vornel::UI::ClockUIController;

// The plainer clock on its own day clock: hour and minute labels, the dial, the speed cycle and the
// night that runs past midnight to the next morning.
class PlainClock : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World& w = tw.World();
        // Made before the clock, which sets this simulator's speed as it starts.
        day = w.CreateNode("DaySimulator")->AddComponentWith<DaySimulator>([](DaySimulator& d) { d.doNotDestoryOnLoad = false; });
        Engine::Node* node = w.CreateNode("Clock");
        Engine::RectTransform::Of(*node);
        for (float speed : {1.0f, 2.0f, 4.0f}) {
            Engine::Node* b = node->AddChild("Speed" + std::to_string(static_cast<int>(speed)));
            buttons.push_back(b->AddComponent<Engine::Button>());
            // Only the last speed's button is left showing, the wrong one for a clock that starts
            // at speed 1, so the clock itself has to put that right.
            b->SetActive(speed == 4.0f);
        }
        clock = node->AddComponentWith<ClockUIController>([&](ClockUIController& c) {
            c.clockTransform = &Engine::RectTransform::Of(*node->AddChild("Dial"));
            c.hourText = node->AddChild("Hour")->AddComponent<Engine::Text>();
            c.minuteText = node->AddChild("Minute")->AddComponent<Engine::Text>();
            // Eight working hours over -240 degrees make -30 degrees an hour. The order of the
            // speed buttons below is the order in which presses cycle through them.
            c.workingHours = {9.0f, 17.0f};
            c.dayTimeAngleRange = {0.0f, -240.0f};
            c.speedButtons = {{buttons[0], 1.0f}, {buttons[1], 2.0f}, {buttons[2], 4.0f}};
        });
        tw.Step();
    }
    // Joins the labels as they are and pads nothing, so a leading zero has to come from the clock.
    std::string Time() const { return clock->hourText->text + ":" + clock->minuteText->text; }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    DaySimulator* day = nullptr;
    std::vector<Engine::Button*> buttons{};
    ClockUIController* clock = nullptr;
};

TEST_F(PlainClock, StartsOnTheFirstSpeedAndEachPressMovesToTheNext) {
    EXPECT_FLOAT_EQ(day->TimeModifier(), 1.0f);
    EXPECT_TRUE(buttons[0]->GetNode().IsActiveSelf());
    EXPECT_FALSE(buttons[2]->GetNode().IsActiveSelf());
    // The last press wraps round from 4 to the first speed.
    for (float want : {2.0f, 4.0f, 1.0f}) {
        for (Engine::Button* b : buttons)
            if (b->GetNode().IsActiveSelf()) {
                b->Press();
                // A press changes which button is showing. Without leaving the loop here, it would
                // reach the newly shown button and press that one as well.
                break;
            }
        EXPECT_FLOAT_EQ(day->TimeModifier(), want);
        int shown = 0;
        for (Engine::Button* b : buttons) shown += b->GetNode().IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "one button, standing for the speed in force";
    }
}

TEST_F(PlainClock, ReadsTheWorkingDayAndTurnsItsDial) {
    struct Case {
        float dayFraction;
        const char* time;
        float angle;
    };
    // The fraction scales hours and angle alike: 0.53125 is 4.25 of 8 hours, 13:15, and 0.53125 *
    // -240 = -127.5 degrees.
    const Case cases[] = {{0.0f, "09:00", 0.0f}, {0.5f, "13:00", -120.0f}, {0.53125f, "13:15", -127.5f}, {1.0f, "17:00", -240.0f}};
    for (const Case& c : cases) {
        day->currentTime = c.dayFraction;
        clock->UpdateTime();
        EXPECT_EQ(Time(), c.time);
        // Adding two turns keeps the difference positive for fmod. Equal angles can then land just
        // above 0 or just below 360, so both ends are accepted.
        const float z = std::fmod(clock->clockTransform->GetTransform().LocalEulerAngles().z - c.angle + 720.0f, 360.0f);
        EXPECT_TRUE(z < 0.01f || z > 359.99f) << c.time;
    }
    // A minute that rounds up to the hour reads as the next hour, never ":60".
    clock->SetTime(9.999f);
    // 0.999 of an hour is 59.94 minutes, which rounds to 60 and carries into the hour. From 23 the
    // carry wraps to 00.
    EXPECT_EQ(Time(), "10:00");
    clock->SetTime(23.999f);
    EXPECT_EQ(Time(), "00:00");
}

TEST_F(PlainClock, TheNightRunsPastMidnightToTheNextMorning) {
    // The night covers the 16 hours from 17:00 to 09:00, so at 4 seconds long it runs 4 hours a
    // second. After 2 seconds it is 17 + 8 = 25, shown as 01:00.
    day->lengthOfNight = 4.0f;
    // Only the night moves the hands here: the day clock holds still.
    day->Pause();
    clock->DayEnd();
    tw.StepSeconds(2.0);
    EXPECT_EQ(Time(), "01:00");
    // Half a second more than the night lasts: the hands must stop at 09:00 and not run on.
    tw.StepSeconds(2.5);
    EXPECT_EQ(Time(), "09:00");
}

}  // namespace
