/*
 * Drives a CultureDishSwapManager in a small test world and checks what it tells its listeners and
 * what it does to the dish buttons. The event handlers and the completions passed in append words
 * to one shared list, so a test compares the order of calls as well as their number. Tests call
 * the screen's methods directly or raise a button's events by hand, then step the world to let
 * time pass. Buttons are made by the test that needs them and handed to the screen before its next
 * step.
 */
#include "lab/farm/ui/CultureDishSwapManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/variables/BoolVariable.h"
#include "gameui/drag/DishActionController.h"
#include "gameui/drag/DishActionUI.h"
#include "base/ads/VornelAdsHelper.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Farm::ButtonActions;
using Vornel::Farm::CultureDishSwapManager;
using Vornel::UI::DishActionUI;

// The menu bar clears its open menu on onDishClosed and the tutorial goes on from the completions,
// so both must come, each after the animation it waits for.
class CultureDishSwapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink belongs to the whole console, not to this fixture, so TearDown has to replace
        // it or it would stay on for later tests.
        Engine::Console::SetSink([](Engine::ConsoleEntry, const std::string&) {});
        closeClip = Engine::Assets::Create<Engine::AnimationClip>("Close");
        // Short enough to bracket: a wait of 0.2 s ends inside the clip and a further 0.1 s ends
        // past it.
        closeClip->length = 0.25f;
        screen = tw.World().CreateNode("DishScreen")->AddComponentWith<CultureDishSwapManager>([&](CultureDishSwapManager& s) {
            s.closeAnimation = closeClip;
        });
        subscriptions.Add(screen->OnOpenCultureDish.Add([this] { calls.push_back("opened"); }));
        subscriptions.Add(screen->onDishClosed.Add([this] { calls.push_back("closed"); }));
        tw.Step();
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    // The unlock flag is true before the button receives it, so a button found locked in these
    // tests was locked by the screen or the drag control.
    DishActionUI* Button(const char* name) {
        auto* unlocked = Engine::Assets::Create<Qev::Variables::BoolVariable>(std::string("VAR_") + name);
        unlocked->Value(true);
        return tw.World().CreateNode(name)->AddComponentWith<DishActionUI>([&](DishActionUI& b) { b.isActionUnlocked = unlocked; });
    }

    Testing::TestWorld tw{};
    Engine::AnimationClip* closeClip = nullptr;
    CultureDishSwapManager* screen = nullptr;
    // Members are destroyed in reverse order, so the subscriptions go before the world that holds
    // the screen.
    Engine::Subscriptions subscriptions{};
    std::vector<std::string> calls{};
};

TEST_F(CultureDishSwapManagerTest, OpensOnceAndTheBackButtonClosesWithItsEvent) {
    screen->OpenCultureUI([this] { calls.push_back("open done"); });
    EXPECT_TRUE(screen->isOpen());
    // This completion is dropped: "open again" never reaches the list, and "opened" stays there
    // once.
    screen->OpenCultureUI([this] { calls.push_back("open again"); });
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "open done"})) << "a second opening only refreshes the buttons";

    screen->CloseCultureUI();
    // The state flips at once, while the event waits for the clip.
    EXPECT_FALSE(screen->isOpen());
    tw.StepSeconds(0.2);
    EXPECT_EQ(calls.size(), 2u) << "the close clip plays first";
    tw.StepSeconds(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "open done", "closed"}));
    // The helper keeps its last caller in a static, which outlives a test.
    EXPECT_EQ(Vornel::Util::VornelAdsHelper::lastCallFrom, "CLOSE_CULUTRE_DISH");
}

TEST_F(CultureDishSwapManagerTest, BackButtonWithThePanelOutOnlyBringsItBack) {
    screen->OpenCultureUI();
    screen->AnimateUIOut(nullptr);
    // With the panel out, closing is spent on bringing it back, so the screen stays open and no
    // "closed" is heard.
    screen->CloseCultureUI();
    EXPECT_TRUE(screen->isOpen());
    EXPECT_FALSE(screen->uIAnimatedOut);
    EXPECT_EQ(calls, std::vector<std::string>{"opened"});
}

TEST_F(CultureDishSwapManagerTest, TutorialCompletionsRun) {
    DishActionUI* feed = Button("Feed");
    screen->feedButton = feed;
    tw.Step();
    screen->OpenCultureUI();
    // Cleared because an earlier close may have left its name in the static, which would spoil the
    // check for no advert.
    Vornel::Util::VornelAdsHelper::lastCallFrom.clear();
    // Closing this way runs the completion without raising onDishClosed, so the list gets "close
    // done" and no "closed".
    screen->CloseCultureUI(true, [this] { calls.push_back("close done"); });
    tw.StepSeconds(0.3);
    EXPECT_TRUE(Vornel::Util::VornelAdsHelper::lastCallFrom.empty()) << "no advert when asked to skip it";
    screen->ShowDragTutorial(ButtonActions::Feed, [this] { calls.push_back("fed"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "close done"}));
    feed->onUsed.Raise();
    // Raised a second time to prove that the hint stopped listening after the first use.
    feed->onUsed.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "close done", "fed"})) << "once, when the action is used";
}

// The hint takes away only its own listeners: the one-at-a-time control of the buttons must
// still hear that the drag ended, or every other action would stay locked.
TEST_F(CultureDishSwapManagerTest, AfterTheDragHintTheOtherActionsAreFreeAgain) {
    DishActionUI* feed = Button("Feed");
    DishActionUI* freeze = Button("Freeze");
    screen->feedButton = feed;
    screen->freezeButton = freeze;
    auto* controller = tw.World().CreateNode("Actions")->AddComponentWith<Vornel::UI::DishActionController>(
        [&](Vornel::UI::DishActionController& c) { c.dishActions = {feed, freeze}; });
    tw.Step();
    screen->ShowDragTutorial(ButtonActions::Feed, {});
    // No real touch is injected, so the flag is set by hand, and before the event, for listeners
    // that read it.
    feed->beganDrag = true;
    feed->onDragBegin.Raise();
    EXPECT_FALSE(freeze->Interactable());
    // The use comes before the end of the drag, so the hint has already dropped its listeners when
    // onEndDrag is raised.
    feed->onUsed.Raise();
    feed->beganDrag = false;
    feed->onEndDrag.Raise();
    EXPECT_FALSE(controller->draggingItem);
    EXPECT_TRUE(freeze->Interactable());
}

TEST_F(CultureDishSwapManagerTest, BackButtonReturnsASecondAfterTheTutorialAsksWithDelay) {
    Engine::Node* back = tw.World().CreateNode("Back");
    screen->backbutton = back;
    screen->DisableAllButtons(true);
    EXPECT_FALSE(back->IsActiveSelf());

    screen->EnableUnwantedTutorialObjects(true);
    // The two waits bracket the one-second delay: still hidden at 0.9 s, back at 1.1 s.
    tw.StepSeconds(0.9);
    EXPECT_FALSE(back->IsActiveSelf());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(back->IsActiveSelf());
}

TEST_F(CultureDishSwapManagerTest, TheTutorialLocksEveryButtonButOne) {
    DishActionUI* feed = Button("Feed");
    DishActionUI* split = Button("Split");
    screen->feedButton = feed;
    screen->splitButton = split;
    Engine::Node* back = tw.World().CreateNode("Back");
    screen->backbutton = back;
    tw.Step();
    screen->DisableAllButtonsBarOne(ButtonActions::Split, false);
    EXPECT_FALSE(feed->Interactable());
    EXPECT_TRUE(split->Interactable());
    EXPECT_FALSE(back->IsActiveSelf());
    // Without the delay everything is back in the same call, so no step is needed before the
    // checks.
    screen->EnableUnwantedTutorialObjects(false);
    EXPECT_TRUE(feed->Interactable());
    EXPECT_TRUE(back->IsActiveSelf());
    // A value with no button behind it gives null.
    EXPECT_EQ(screen->GetDishActionButton(static_cast<ButtonActions>(7)), nullptr);
}

}  // namespace
