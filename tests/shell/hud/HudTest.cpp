// The lab HUD's panels in the lab scene they are built for: clock, grant and reputation, stats,
// and the station progress bar's label.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/hud/ClockUI.h"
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

class LabHud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(3);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        ASSERT_TRUE(LabUIManager::Exist());
        ASSERT_TRUE(DaySimulator::Exist());
        clock = LabUIManager::instance->clockUI.Get();
        ASSERT_NE(clock, nullptr);
    }
    float Z(const Engine::Ref<Engine::Node>& node) const { return node->GetTransform().LocalEulerAngles().z; }
    // Angles come back from a quaternion: compare them as turns of the dial.
    static float Turn(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    }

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
    const Case cases[] = {{0.0f, "09:00", -270.0f, 0.0f}, {0.5f, "13:00", -30.0f, 0.0f}, {0.53125f, "13:15", -37.5f, -90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DaySimulator::instance->currentTime = c.dayFraction;
        clock->UpdateGraphicClock();
        EXPECT_EQ(clock->currentTimeText->text, c.text);
        EXPECT_NEAR(Turn(Z(clock->hourHand)), Turn(c.hourHand), 0.01f);
        EXPECT_NEAR(Turn(Z(clock->minuteHand)), Turn(c.minuteHand), 0.01f);
        EXPECT_FLOAT_EQ(clock->nightRadicalTimer->FillAmount(), 0.0f);
    }
}

TEST_F(LabHud, TheEndOfDayLabelFitsBesideItsIcon) {
    Engine::Text* label = clock->skipDayButton->GetNode().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "END DAY");
    EXPECT_LE(label->PreferredWidth(), label->GetRectTransform().Size().x);
}

TEST_F(LabHud, AtTheDaysEndTheClockReadsNightAndRefusesToSkip) {
    int skips = 0;
    Engine::Subscription s = DaySimulator::instance->onRestOfDaySkip.Add([&](float) { ++skips; });
    DaySimulator::instance->SkipToEndOfDay();
    ASSERT_EQ(skips, 1);
    tw.Step(30);
    EXPECT_EQ(clock->currentTimeText->text, "Night");
    EXPECT_TRUE(clock->isInNightLoop);
    EXPECT_GT(clock->nightRadicalTimer->FillAmount(), 0.0f) << "the night turns on the dial";
    clock->SkipDay();
    EXPECT_EQ(skips, 1);
    tw.StepSeconds(DaySimulator::instance->lengthOfNight + 0.5);
    EXPECT_FALSE(clock->isInNightLoop);
    EXPECT_EQ(clock->currentTimeText->text.substr(0, 3), "09:");
}

TEST_F(LabHud, DeadlinesReadInWholeDaysLeft) {
    DaySimulator::instance->daysPassed = 0;
    DaySimulator::instance->currentTime = 0.0f;
    clock->researchtimer = tw.World().CreateNode("Deadline")->AddComponent<Engine::Text>();
    const std::pair<float, const char*> cases[] = {{2.4f, "2 DAYS"}, {1.4f, "1 DAY"}, {0.9f, "LAST DAY!"}, {-0.5f, "LAST DAY!"}};
    for (const auto& [due, text] : cases) {
        clock->UpdateResearchTimeClock(due);
        EXPECT_EQ(clock->researchtimer->text, text) << due;
    }
}

TEST_F(LabHud, GrantAndStatsReadAsTheirNumbers) {
    EXPECT_EQ(LabStatsUI::OutOf100(0.456f), "46 / 100");
    EXPECT_EQ(LabStatsUI::StockOf(1250.0f, 2000.0f), "1,250 / 2,000");
    EXPECT_EQ(LabStatsUI::StockOf(1234567.0f, 0.0f), "1,234,567 / 0");

    Vornel::SharedVariablesManager::instance->LabReputation()->Value(0.456f);
    tw.Step();
    EXPECT_EQ(LabUIManager::instance->grantAndRepUI->reputationText->text, "46/ 100");

    // A grant that changes slides, and pulses only once it has arrived.
    GrantAndRepUI& grant = *LabUIManager::instance->grantAndRepUI;
    Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(1000.0f);
    tw.StepSeconds(1.0);
    EXPECT_FALSE(grant.grantTextScale->IsEnabled());
    Vornel::SharedVariablesManager::instance->CurrentGrant()->Value(1250.0f);
    tw.Step(2);
    EXPECT_FALSE(grant.grantTextScale->IsEnabled()) << "still sliding";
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
    label->SetText("editor text");
    auto* bar = node->AddComponentWith<ProgressBar>([&](ProgressBar& b) { b.remainingTimeText = label; });
    bar->ShowRemainingTime(true);
    tw.Step();
    DaySimulator::instance->daysPassed = 4;
    DaySimulator::instance->currentTime = 0.0f;
    struct Case {
        float ahead;
        const char* text;
    };
    // Under a day reads "<1" from the first refresh on, also when no whole day was ever shown.
    const Case cases[] = {{0.3f, "<1"}, {3.4f, "3"}, {2.6f, "3"}, {2.5f, "2"}, {0.7f, "<1"}, {-0.6f, "0"}};
    for (const Case& c : cases) {
        bar->SetCompletionTime(4.0f + c.ahead);
        EXPECT_EQ(label->text, c.text) << c.ahead;
    }
}

TEST_F(LabHud, TheBlockerAndTheHoverTextAreThereForStoriesAndDragging) {
    ASSERT_TRUE(InteractionBlocker::Exist());
    Engine::Node* layer = InteractionBlocker::instance->blockingLayer.Get();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->IsActiveSelf());
    InteractionBlocker::instance->Block();
    EXPECT_TRUE(layer->IsActiveSelf());
    InteractionBlocker::instance->Unblock();
    EXPECT_FALSE(layer->IsActiveSelf());

    ASSERT_TRUE(RoomHoverText::Exist());
    RoomHoverText::instance->SetText("Medium station");
    EXPECT_EQ(RoomHoverText::instance->theDisplayText->text, "Medium station");
    RoomHoverText::instance->SetDefaultText();
    EXPECT_EQ(RoomHoverText::instance->theDisplayText->text, RoomHoverText::instance->defaultText);
    RoomHoverText::instance->ShowText();
    tw.Step(2);
    EXPECT_TRUE(RoomHoverText::instance->anim->IsInState("In"));
}

TEST(ClockWithoutQuests, APanelWithoutAQuestManagerIsLoggedAPlainClockIsNot) {
    for (const bool withPanel : {false, true}) {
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
