/*
 * Checks which callbacks a popup menu fires when it opens, closes or changes tab, and what a
 * tutorial lock lets through. The menu is put together by hand from bare nodes, with no animator,
 * so a close hides it at once and no time has to pass. Its events write their names into one list,
 * which tests clear after the setup steps and compare after the call they study.
 */
#include "gameui/menus/PopUpMenuEditorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "lab/actions/GeneratedAction.h"
#include "gameui/menus/SlidingMenuBase.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace {

using Vornel::UI::PopUpMenuEditorController;

// The tutorial and the menu bars wait on these callbacks, so they must fire whatever the menu draws.
class PopUpMenuEditorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is shared by the whole program. This one swallows the output, and TearDown
        // takes it away again so later tests are not silenced.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        Engine::World& w = tw.World();
        root = w.CreateNode("Menu");
        pageOne = w.CreateNode("PageOne", root);
        pageTwo = w.CreateNode("PageTwo", root);
        closeButton = w.CreateNode("HiddenClose", root)->AddComponent<Engine::Button>();
        closeAction = Engine::Assets::Create<Vornel::GeneratedAction>("GA_CLOSE_MENU");
        menu = root->AddComponentWith<PopUpMenuEditorController>([&](PopUpMenuEditorController& m) {
            m.page_1 = pageOne;
            m.page_2 = pageTwo;
            m.hiddenCloseButton = closeButton;
            m.closeMenuAction = closeAction;
        });
        // Subscribed before the first step, so the list is live during start-up. Clearing it after
        // that step drops whatever start-up fired, and a test begins with an empty list.
        Keep(menu->onUIOpen, "open");
        Keep(menu->onUIClose, "close");
        Keep(menu->onOpenTabOne, "tab1");
        Keep(menu->onOpenTabTwo, "tab2");
        tw.Step();
        calls.clear();
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    // The name is copied into the callback, since the parameter is gone by the time the event
    // fires.
    void Keep(Engine::Event<>& event, std::string name) {
        subscriptions.Add(event.Add([this, name] { calls.push_back(name); }));
    }

    Testing::TestWorld tw{};
    Engine::Node* root = nullptr;
    Engine::Node* pageOne = nullptr;
    Engine::Node* pageTwo = nullptr;
    Engine::Button* closeButton = nullptr;
    Vornel::GeneratedAction* closeAction = nullptr;
    PopUpMenuEditorController* menu = nullptr;
    // Declared after the world, so it is destroyed first and lets go of the events while the menu
    // still exists.
    Engine::Subscriptions subscriptions{};
    std::vector<std::string> calls{};
};

TEST_F(PopUpMenuEditorControllerTest, StartsOnPageOneAndOpensShown) {
    EXPECT_TRUE(pageOne->IsActiveSelf());
    EXPECT_FALSE(pageTwo->IsActiveSelf());
    // Hidden first, so that the check after OpenMenu shows that opening turns the node on.
    root->SetActive(false);

    menu->OpenMenu();
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(closeButton->GetNode().IsActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"open"});

    menu->TabTwoPressed();
    EXPECT_FALSE(pageOne->IsActiveSelf());
    EXPECT_TRUE(pageTwo->IsActiveSelf());
    EXPECT_EQ(calls.back(), "tab2");
}

TEST_F(PopUpMenuEditorControllerTest, CloseCallbackFiresOnlyWithTheBackgroundFlag) {
    struct Case {
        bool force, fadeBackground, isOpeningNewMenu;
        std::vector<std::string> expected;
    };
    // The callback follows the second flag alone: a forced and an unforced close both fire it when
    // the flag is true, and neither value of the third flag brings it back when it is false.
    const std::vector<Case> cases = {
        {false, true, false, {"close"}},  // the close button
        {false, false, true, {}},         // switching to the next menu
        {false, false, false, {}},
        {true, true, false, {"close"}},   // the menu bars at start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.force << c.fadeBackground << c.isOpeningNewMenu);
        menu->OpenMenu();
        // Drops the "open" that OpenMenu has just added, so the list holds nothing but what the
        // close fires.
        calls.clear();
        menu->CloseMenu(c.force, c.fadeBackground, c.isOpeningNewMenu);
        EXPECT_FALSE(root->IsActiveSelf());
        EXPECT_FALSE(closeButton->GetNode().IsActiveSelf());
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(PopUpMenuEditorControllerTest, HiddenCloseButtonClosesWithTheCloseCallback) {
    menu->OpenMenu();
    calls.clear();
    closeButton->Press();
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

TEST_F(PopUpMenuEditorControllerTest, TutorialLockHoldsEveryCloseButTheStoryOne) {
    auto* tutorial = tw.World().CreateNode("Tutorial")->AddComponent<Vornel::Tutorial::TutorialManager>();
    struct SlidingMenu : Vornel::UI::SlidingMenuBase {
        // The flag is the whole record of the call: the test sets it to true and expects to find
        // it false after the story's close.
        void CloseByStory() override { isPopupOpen = false; }
        bool isPopupOpen = false;
    };
    auto* hamburger = tw.World().CreateNode("Hamburger")->AddComponent<SlidingMenu>();
    menu->HamburgerUI(hamburger);
    int storyCloses = 0;
    menu->Keep(menu->onClosedByStory.Add([&] { ++storyCloses; }));
    tutorial->IsMenuForceLocked(true);
    menu->OpenMenu();
    hamburger->isPopupOpen = true;
    calls.clear();

    // The plain close, the forced one and the hidden button are each refused while the lock holds,
    // and a refused close fires no callback either.
    menu->CloseMenu();
    menu->CloseMenu(true, true, false);
    closeButton->Press();
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(calls.empty());

    // The action given to the menu as closeMenuAction gets past the lock. It fires onClosedByStory
    // in place of onUIClose, so listeners can tell the two kinds of close apart.
    closeAction->Invoke();
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_FALSE(hamburger->isPopupOpen) << "the sliding menu hears that a story closed its menu";
    EXPECT_EQ(storyCloses, 1) << "and so does the menu bar";
    EXPECT_TRUE(calls.empty()) << "a story's close is not the player's";
}

}  // namespace
