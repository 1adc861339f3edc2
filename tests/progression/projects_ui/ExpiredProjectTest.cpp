// A project that runs out of time while its box is open on the lab screen, played by taps as a
// player would: the menus opened afterwards must not trip over the tab of the project that went.
#include <gtest/gtest.h>

#include "ProjectScreensFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/services/AdsClient.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace ProjectScreenTests {
namespace {

using MenuButtons = Vornel::Lab::NewHamburgerMenu::MenuButtons;

class ExpiredProjectTest : public ProjectScreens {
protected:
    void SetUp() override {
        ProjectScreens::SetUp();
        if (HasFatalFailure()) return;
        bar = Vornel::Lab::LabUIManager::instance->hamburgerUI.Get();
        ASSERT_NE(bar, nullptr);
    }

    // Accepts the first offer from the menu bar's RESEARCH, closes the menu, opens the project's
    // box from its tab, then ends days with END DAY until the project has run out of time.
    void LetAnOpenProjectExpire() {
        TapOn(bar->GetButton(MenuButtons::ResearchProjects)->GetNode(), 0.5);
        ASSERT_EQ(bar->ActiveMenu(), MenuButtons::ResearchProjects);
        TapOn(MenuPart("Panel/Body/OfferedPage/Card0"), 1.5);
        TapOn(MenuPart("Panel/Body/OfferedPage/Details/Information/Buttons/Accept"));
        TapOn(Vornel::UI::VornelPopupManager::instance->areYouSure->yesButton->GetNode());
        ASSERT_EQ(Running().size(), 1u);
        TapOn(MenuPart("Panel/Body/TitleBar/Close"));
        ASSERT_EQ(bar->ActiveMenu(), MenuButtons::NULL_);

        TapOn(Find("GameUICanvas/SafeArea/ResearchProjectHud/Tabs/Strip/Tab1"));
        ASSERT_EQ(tabs->SelectedPage(), 0);
        ASSERT_TRUE(box->isUIOnscreen);

        auto* clock = tw.World().FindObjectOfType<Vornel::Lab::ClockUI>(true);
        ASSERT_NE(clock, nullptr);
        Engine::Node& endDay = clock->skipDayButton->GetNode();
        const float limit = Running()[0].QuestData()->timeLimitToCompleteQuest;
        for (int day = 0; !Running().empty() && day < static_cast<int>(limit) + 3; ++day) {
            // Whatever the night brought (a story, a dilemma, an advert) is put away as a player would.
            Testing::PassTheOpening();
            if (Engine::Node* advert = tw.World().Find(Engine::LocalAdsClient::kPanelName + "/Card/Close"))
                if (advert->IsActiveInHierarchy()) TapOn(*advert);
            if (Vornel::UI::BGFadeMangager::Exist()) Vornel::UI::BGFadeMangager::instance->FadeToClear();
            tw.StepSeconds(0.5);
            TapOn(endDay, Vornel::DaySimulator::instance->lengthOfNight + 1.5);
        }
        ASSERT_TRUE(Running().empty()) << "the project ran out of time";
        Testing::PassTheOpening();
        tw.StepSeconds(3.0);
    }

    Vornel::Lab::NewHamburgerMenu* bar = nullptr;
};

TEST_F(ExpiredProjectTest, RESEARCHOpensTheMenuAfterTheOpenProjectRanOutOfTime) {
    LetAnOpenProjectExpire();
    if (HasFatalFailure()) return;
    // The tab of the project that went is no longer open.
    EXPECT_EQ(tabs->SelectedPage(), -1);
    EXPECT_FALSE(box->isUIOnscreen);

    TapOn(bar->GetButton(MenuButtons::ResearchProjects)->GetNode(), 0.5);
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::ResearchProjects);
    EXPECT_TRUE(menu->GetNode().IsActiveSelf());
    EXPECT_EQ(tabs->SelectedPage(), -1);
    TapOn(MenuPart("Panel/Body/TitleBar/Close"));
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::NULL_);
    EXPECT_FALSE(Vornel::DaySimulator::instance->IsPaused());
}

// Anywhere on the screen, with a few frames between taps so that what a tap opened can open.
TEST_F(ExpiredProjectTest, AThousandRandomTapsAfterwardsEndWithoutACrash) {
    LetAnOpenProjectExpire();
    if (HasFatalFailure()) return;
    Engine::Random::InitState(16);
    const glm::vec2 screen = glm::vec2(Engine::Screen::Size());
    const std::uint64_t framesBefore = Engine::Time::FrameCount();
    for (int tap = 0; tap < 1000; ++tap) {
        const glm::vec2 at{Engine::Random::Range(0.0f, screen.x - 1.0f), Engine::Random::Range(0.0f, screen.y - 1.0f)};
        tw.Tap(Engine::Input::ToWindowPoint(at));
        tw.Step(Engine::Random::Range(0, 12));
    }
    EXPECT_GT(Engine::Time::FrameCount(), framesBefore + 2000);
}

}  // namespace
}  // namespace ProjectScreenTests
