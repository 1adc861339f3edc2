#include "lab/farm/ui/CultureDishSwapManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::ButtonActions;
using Vornel::Farm::CultureDishSwapManager;

// The menu bar clears its open menu on onDishClosed and the tutorial goes on from the completions,
// so both must come whatever the screen draws.
class CultureDishSwapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        screen = tw.World().CreateNode("DishScreen")->AddComponent<CultureDishSwapManager>();
        subscriptions.Add(screen->OnOpenCultureDish.Add([this] { calls.push_back("opened"); }));
        subscriptions.Add(screen->onDishClosed.Add([this] { calls.push_back("closed"); }));
        tw.Step();
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    Testing::TestWorld tw{};
    CultureDishSwapManager* screen = nullptr;
    Engine::Subscriptions subscriptions{};
    std::vector<std::string> calls{};
};

TEST_F(CultureDishSwapManagerTest, OpensOnceAndTheBackButtonClosesWithItsEvent) {
    screen->OpenCultureUI([this] { calls.push_back("open done"); });
    EXPECT_TRUE(screen->isOpen());
    screen->OpenCultureUI([this] { calls.push_back("open again"); });

    screen->CloseCultureUI();
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "open done", "closed"}));
}

TEST_F(CultureDishSwapManagerTest, BackButtonWithThePanelOutOnlyBringsItBack) {
    screen->OpenCultureUI();
    screen->AnimateUIOut(nullptr);
    screen->CloseCultureUI();
    EXPECT_TRUE(screen->isOpen());
    EXPECT_FALSE(screen->uIAnimatedOut);
    EXPECT_EQ(calls, std::vector<std::string>{"opened"});
}

TEST_F(CultureDishSwapManagerTest, TutorialCompletionsRun) {
    screen->OpenCultureUI();
    screen->CloseCultureUI(true, [this] { calls.push_back("close done"); });
    screen->ShowDragTutorial(ButtonActions::Feed, [this] { calls.push_back("fed"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "close done", "fed"}));
}

TEST_F(CultureDishSwapManagerTest, BackButtonReturnsASecondAfterTheTutorialAsksWithDelay) {
    Engine::Node* back = tw.World().CreateNode("Back");
    screen->backbutton = back;
    screen->DisableAllButtons(true);
    EXPECT_FALSE(back->IsActiveSelf());

    screen->EnableUnwantedTutorialObjects(true);
    tw.StepSeconds(0.9);
    EXPECT_FALSE(back->IsActiveSelf());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(back->IsActiveSelf());
}

}  // namespace
