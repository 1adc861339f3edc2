// The older sliding lab menu beside the menu bar, and the HUD panel switches, in the lab they are
// built for.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/TouchLayer.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "lab/clock/DaySimulator.h"
#include "shell/hud/HamburgerUI.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/Temp_UIManager.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using namespace Vornel::Lab;
using Vornel::DaySimulator;
using Vornel::UI::BGFadeMangager;

// Each test gets a freshly opened lab with the sliding menu found in it. The settings and research
// menus are asserted up front because the tests dereference them.
class SlidingMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Testing::OpenTheLab(tw));
        menu = tw.World().FindObjectOfType<HamburgerUI>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->settingMenu);
        ASSERT_TRUE(menu->researchProjectUI);
    }
    // The fade manager's touch layer is what lets presses reach the lab; while a panel or menu is
    // open it is disabled.
    bool LabTouches() const { return BGFadeMangager::instance->touchLayer->IsEnabled(); }
    // A press on the lab well away from the panel, as the player would land it.
    void TapTheLab() { tw.Tap({100.0f, 500.0f}); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    HamburgerUI* menu = nullptr;
};

TEST_F(SlidingMenu, ThePanelSlidesInAndAPressOutsideSlidesItOutWithTheLabsTouchesBack) {
    EXPECT_TRUE(LabTouches());
    menu->menuButton->Press();
    // 0.3 seconds is enough for the slide to end and for the press cooldown to run out, so the
    // next press counts.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(menu->isHamburdgerMenuOpen);
    EXPECT_TRUE(menu->animator->IsInState("Open"));
    EXPECT_FALSE(LabTouches()) << "the lab behind the panel takes no touches";
    TapTheLab();
    tw.StepSeconds(0.3);
    // The open flag, the animator's state and the touch layer are checked together, as closing
    // must bring back each of them.
    EXPECT_FALSE(menu->isHamburdgerMenuOpen);
    EXPECT_TRUE(menu->animator->IsInState("Closed"));
    EXPECT_TRUE(LabTouches());
    // Slid out, a press outside does nothing.
    TapTheLab();
    tw.StepSeconds(0.3);
    EXPECT_TRUE(menu->animator->IsInState("Closed"));
}

TEST_F(SlidingMenu, TheToggleThatSlidesItOutGivesTheLabItsTouchesBackAndIgnoresPressesTooSoon) {
    // Called directly, without the button, so that no time passes between the first two calls. The
    // second is ignored; after 0.3 seconds the third one closes the panel.
    menu->ToggleMenu();
    EXPECT_TRUE(menu->isHamburdgerMenuOpen);
    menu->ToggleMenu();  // within the cooldown
    EXPECT_TRUE(menu->isHamburdgerMenuOpen);
    tw.StepSeconds(0.3);
    menu->ToggleMenu();
    EXPECT_FALSE(menu->isHamburdgerMenuOpen);
    EXPECT_TRUE(LabTouches());
}

TEST_F(SlidingMenu, AMenuOpensGreyAndPausedOneAtATimeAndThePanelGoesAtOnce) {
    menu->ToggleMenu();
    // Straight after the slide in, inside the cooldown: the menu's opening still takes the panel away.
    menu->settingsButton->Press();
    // Both flags change within the press itself, before a step is taken; the menu, the pause and
    // the hidden border are checked half a second later.
    EXPECT_FALSE(menu->isHamburdgerMenuOpen);
    EXPECT_TRUE(menu->isPopupOpen);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(menu->settingMenu->GetNode().IsActiveSelf());
    EXPECT_TRUE(DaySimulator::instance->IsPaused());
    EXPECT_FALSE(LabUIManager::instance->IsBorderOnScreen());
    EXPECT_FALSE(LabTouches());

    // The settings menu still holds isPopupOpen, so this request opens nothing. It has to be made
    // again below once the flag is clear.
    menu->OpenResearchProjectScreen();
    tw.StepSeconds(0.5);
    EXPECT_FALSE(menu->researchProjectUI->GetNode().IsActiveSelf()) << "a second menu waits";
    // A story closes the first: now the second opens.
    menu->settingMenu->CloseMenuByStory();
    // The flag is cleared inside the close call, so the next request can follow without a step in
    // between.
    EXPECT_FALSE(menu->isPopupOpen);
    menu->OpenResearchProjectScreen();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(menu->researchProjectUI->GetNode().IsActiveSelf());
    menu->researchProjectUI->CloseMenu();
    tw.StepSeconds(0.5);
    // Closing the last menu must undo both effects of opening: the stopped clock and the lab's
    // blocked touches.
    EXPECT_FALSE(DaySimulator::instance->IsPaused());
    EXPECT_TRUE(LabTouches());
}

TEST_F(SlidingMenu, AtTheDaysEndItGoesAndComesBackHalfASecondBeforeTheNightEnds) {
    // Set before the day is skipped, so that the night to come has this length. The menu is due
    // back at 4 - 0.5 = 3.5 seconds.
    DaySimulator::instance->lengthOfNight = 4.0f;
    DaySimulator::instance->SkipToEndOfDay();
    tw.Step(3);
    EXPECT_TRUE(menu->animator->IsInState("OffScreen"));
    // About 3.3 seconds into the night is just before the return at 3.5; the further 0.3 seconds
    // lead to about 3.6, just after it.
    tw.StepSeconds(3.3);
    EXPECT_TRUE(menu->animator->IsInState("OffScreen"));
    tw.StepSeconds(0.3);
    EXPECT_TRUE(menu->animator->IsInState("BackToIdle"));
}

TEST_F(SlidingMenu, ThePanelSwitchesTurnWholePanelsOffAndOnAndSaySoInAWarning) {
    ASSERT_TRUE(Temp_UIManager::Exist());
    Temp_UIManager& panels = *Temp_UIManager::instance;
    // One call switches two panels, the lab stats and the grant and reputation panel, and logs a
    // warning for each. The warnings say "not implemented" although the panels do switch.
    panels.HideOrShowLabStats(false);
    EXPECT_FALSE(panels.labStatsUI->GetNode().IsActiveSelf());
    EXPECT_FALSE(panels.grantAndRepUI->GetNode().IsActiveSelf());
    EXPECT_EQ(console.Count("HideOrShowGrantAndRepUI not implemented "), 1u);
    EXPECT_EQ(console.Count("HideOrShowLabStatsUI not implemented "), 1u);
    panels.HideOrShowClockUI(false);
    EXPECT_FALSE(panels.clockUI->GetNode().IsActiveSelf());
    panels.HideOrShowHamburgerUI(false);
    EXPECT_FALSE(menu->GetNode().IsActiveSelf());
    panels.HideOrShowClockUI(true);
    panels.HideOrShowLabStats(true);
    panels.HideOrShowHamburgerUI(true);
    EXPECT_TRUE(panels.clockUI->GetNode().IsActiveSelf());
    EXPECT_TRUE(menu->GetNode().IsActiveSelf());
    // The clock and the menu were turned on again just before, so their being off now is due to
    // this call.
    panels.HideAllUI();
    EXPECT_FALSE(panels.clockUI->GetNode().IsActiveSelf());
    EXPECT_FALSE(menu->GetNode().IsActiveSelf());
}

TEST(SlidingMenuWiring, AMenuMissingAtStartIsReportedAndTheRestAreLeftAsTheyWere) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    auto menu = [&](const char* name) { return tw.World().CreateNode(name)->AddComponent<Vornel::UI::PopUpMenuEditorController>(); };
    auto* research = menu("Research");
    auto* settings = menu("Settings");
    // The equipment menu is left unset on purpose. The start closes the research menu, meets the
    // gap and stops there, so the settings menu, which comes later, stays active.
    tw.World().CreateNode("Sliding")->AddComponentWith<HamburgerUI>([&](HamburgerUI& h) {
        h.researchProjectUI = research;
        h.settingMenu = settings;
    });
    tw.Step(2);
    EXPECT_FALSE(research->GetNode().IsActiveSelf()) << "closed at start";
    EXPECT_TRUE(settings->GetNode().IsActiveSelf()) << "after the missing equipment menu: left open";
    EXPECT_EQ(console.Count("not all menu's have been hocked up"), 1u);
    EXPECT_EQ(console.Count("no equipment menu"), 1u);
}

}  // namespace
