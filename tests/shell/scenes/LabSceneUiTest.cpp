/*
 * Plays the lab scene's interface in a simulated world and checks what a player would meet: the
 * popups, the background fade and the menu bar. The fixture brings every test to the same point, a
 * loaded lab with its opening behind it, and the tests then reach the managers through their
 * singletons. They step the world between an action and its check, because fades and menus need
 * frames to finish. The fade and the day clock are tied together: fading to black pauses the
 * clock, and the end of a day undoes both.
 */
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/VornelPopupManager.h"
#include "presentation/popups/PopupManager.h"
#include "engine/ui/Button.h"
#include "gameui/menus/PopUpMenuEditorController.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DaySimulator;
using Vornel::UI::BGFadeMangager;

class LabSceneUi : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is set through a static call and would outlast this fixture, so TearDown
        // replaces it with an empty one.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        // A fatal failure here keeps the test body from running, so no test starts without its
        // lab.
        ASSERT_TRUE(tw.World().LoadScene(Vornel::SceneNames::kLab));
        tw.Step(2);
        // From after the new lab's welcome story.
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
    }
    void TearDown() override { Engine::Console::SetSink({}); }
    Testing::TestWorld tw{};
};

TEST_F(LabSceneUi, HoldsThePopupsAndTheFadeAndShowsNothingUntilAsked) {
    ASSERT_TRUE(Vornel::UI::VornelPopupManager::Exist());
    ASSERT_TRUE(Qev::UI::PopupManager::Exist());
    ASSERT_TRUE(BGFadeMangager::Exist());
    EXPECT_FALSE(Qev::UI::PopupManager::instance->isPopupActive());
    EXPECT_FALSE(Qev::UI::PopupManager::instance->backgroundBlock->IsActiveSelf());
    // Alpha and raycastTarget are checked apart: an image with alpha 0 can still be a raycast
    // target.
    EXPECT_FLOAT_EQ(BGFadeMangager::instance->backgroundImage->color.a, 0.0f);
    EXPECT_FALSE(BGFadeMangager::instance->backgroundImage->raycastTarget);
    ASSERT_TRUE(DaySimulator::Exist());
    EXPECT_FALSE(DaySimulator::instance->IsPaused());
}

TEST_F(LabSceneUi, TheEndOfADayClearsAGreyScreenAndRestartsTheClock) {
    DaySimulator& clock = *DaySimulator::instance;
    BGFadeMangager::instance->FadeToBlack();
    tw.StepSeconds(0.3);
    EXPECT_TRUE(clock.IsPaused());
    bool ended = false;
    // The handler writes to a local by reference; the subscription is declared after that local
    // and so is destroyed before it.
    Engine::Subscription s = clock.onEndOfDay.Add([&] { ended = true; });
    clock.SkipToEndOfDay();
    tw.Step(3);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(clock.IsPaused());
    // The clock already runs again three frames after the skip, while the image gets another 0.3 s
    // to reach alpha 0.
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BGFadeMangager::instance->backgroundImage->color.a, 0.0f);
    EXPECT_FALSE(BGFadeMangager::instance->backgroundImage->raycastTarget);
}

// The lab's own bar finds the research menu its scene built, so the button shows and opens it.
TEST_F(LabSceneUi, TheMenuBarsResearchButtonShowsAndOpensTheResearchMenu) {
    using MenuButtons = Vornel::Lab::NewHamburgerMenu::MenuButtons;
    ASSERT_TRUE(Vornel::Lab::LabUIManager::Exist());
    Vornel::Lab::NewHamburgerMenu* bar = Vornel::Lab::LabUIManager::instance->menuButtons.Get();
    ASSERT_NE(bar, nullptr);
    Vornel::UI::PopUpMenuEditorController* menu = bar->GetMenu(MenuButtons::ResearchProjects);
    ASSERT_NE(menu, nullptr);
    Engine::Button* button = bar->GetButton(MenuButtons::ResearchProjects);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetNode().IsActiveInHierarchy());
    // This raises the click's listeners directly, so the check above that the button is active in
    // the hierarchy is a separate condition.
    button->onClick.Raise();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(menu->GetNode().IsActiveSelf());
    EXPECT_EQ(bar->ActiveMenu(), MenuButtons::ResearchProjects);
}

}  // namespace
