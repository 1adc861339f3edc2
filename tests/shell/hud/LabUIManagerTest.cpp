/*
 * Checks how the lab's HUD root drives the menu bar during a tutorial, on a small world built by
 * hand. SetUp wires one bar with two buttons into the manager and records each border-on-screen
 * event as a string, so a test can tell whether the border was really asked to move. The tests
 * then show that tutorial mode holds the border until it ends, and that a tutorial's click
 * callback depends on a TutorialHand being in the world.
 */
#include "shell/hud/LabUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "support/TestWorld.h"
#include "tutorial/hand/TutorialHand.h"

namespace {

using Vornel::Lab::LabUIManager;
using Vornel::Lab::NewHamburgerMenu;
using MenuButtons = NewHamburgerMenu::MenuButtons;

class LabUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Swallows console output. The sink is static state, so TearDown puts back an empty one
        // for the tests that follow.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        Engine::World& w = tw.World();
        bar = w.CreateNode("MenuBar")->AddComponent<NewHamburgerMenu>();
        bar->researchProjectButton = w.CreateNode("Research")->AddComponent<Engine::Button>();
        bar->equipmentButton = w.CreateNode("Equipment")->AddComponent<Engine::Button>();
        hud = w.CreateNode("LabUI")->AddComponentWith<LabUIManager>([&](LabUIManager& m) {
            m.hamburgerUI = bar;
            m.menuButtons = bar;
        });
        subscriptions.Add(hud->surroundUIOnScreen.Add([this] { calls.push_back("border on"); }));
        tw.Step();
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    Testing::TestWorld tw{};
    NewHamburgerMenu* bar = nullptr;
    LabUIManager* hud = nullptr;
    Engine::Subscriptions subscriptions{};
    std::vector<std::string> calls{};
};

TEST_F(LabUIManagerTest, TutorialModeKeepsTheBorderWhereTheTutorialPutIt) {
    hud->SetUpTutorialUI();
    hud->MoveBorderUIOnScreen();
    // The request made in tutorial mode is dropped without an event.
    EXPECT_TRUE(calls.empty());

    bar->ShowSpecificButton(MenuButtons::NULL_);
    EXPECT_FALSE(bar->researchProjectButton->IsInteractable());
    // Ending the tutorial raises the border event that was held back, exactly once, and makes both
    // buttons usable again.
    hud->EndTutorialUI();
    EXPECT_EQ(calls, std::vector<std::string>{"border on"});
    EXPECT_TRUE(bar->researchProjectButton->IsInteractable());
    EXPECT_TRUE(bar->equipmentButton->IsInteractable());
}

TEST_F(LabUIManagerTest, TheTappedButtonsTutorialCallbackRunsOnTheFirstClickOnly) {
    // The hand has to exist, and have had a step, before the button is shown.
    tw.World().CreateNode("Hand")->AddComponent<Vornel::Tutorial::TutorialHand>();
    tw.Step();
    int clicked = 0;
    hud->ShowMenuButton(MenuButtons::ResearchProjects, true, [&] { ++clicked; });
    EXPECT_TRUE(bar->researchProjectButton->IsInteractable());
    EXPECT_FALSE(bar->equipmentButton->IsInteractable());

    bar->researchProjectButton->Press();
    bar->researchProjectButton->Press();
    EXPECT_EQ(clicked, 1);
}

TEST_F(LabUIManagerTest, WithoutAHandTheButtonIsOnlyRevealed) {
    int clicked = 0;
    hud->ShowMenuButton(MenuButtons::Equipment, true, [&] { ++clicked; });
    EXPECT_TRUE(bar->equipmentButton->IsInteractable());
    bar->equipmentButton->Press();
    EXPECT_EQ(clicked, 0);
}

}  // namespace
