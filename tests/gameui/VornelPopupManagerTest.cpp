/*
 * Popups are asked for through the facade and let in by the manager, which holds one at a time and
 * refuses the rest. The tests press the popup's own buttons and watch the order of a close: the
 * buttons lock, the manager is freed, the exit is raised, and only then does the callback run. A
 * callback or an exit listener may therefore open the next popup within the same press, and
 * several tests check that this press neither answers nor clears the new one. The question and the
 * OK popup are one object, Question(), told apart by the buttons it shows.
 */
#include "gameui/VornelPopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "presentation/popups/ConsoleLines.h"

namespace {

using GameUiTesting::GameUiTest;
using Vornel::UI::ScorePopup;

using PopupFacade = GameUiTest;

TEST_F(PopupFacade, IsWiredAndShowsNothingUntilAsked) {
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(manager, nullptr);
    // The facade must hold the very manager that the tests ask about, or their checks would watch
    // the wrong one.
    EXPECT_EQ(facade->popupManager.Get(), manager);
    EXPECT_FALSE(manager->isPopupActive());
    EXPECT_FALSE(manager->backgroundBlock->IsActiveSelf());
    EXPECT_FALSE(Question().GetNode().IsActiveSelf());
    EXPECT_FALSE(Score().GetNode().IsActiveSelf());
    EXPECT_FALSE(Dialogue().popupOpen);
}

TEST_F(PopupFacade, OneMessageAtATimeAndARefusedOneIsLost) {
    PopupTesting::ConsoleLines console;
    bool okRan = false;
    facade->ShowAreYouSurePopup([] {}, {}, "SEND LAB MEMEBER HOME TO REST?");
    facade->ShowOkPopup([&] { okRan = true; }, "YOUR LAB IS CURRENTLY FULL");
    // The OK popup would use the same object, so an unchanged text and a visible yes button show
    // that the refusal came before anything was written to it.
    EXPECT_EQ(Question().poptext->text, "SEND LAB MEMEBER HOME TO REST?") << "the question stays";
    EXPECT_TRUE(Question().yesButton->GetNode().IsActiveSelf());
    EXPECT_EQ(facade->ShowScorePopup(true, "x"), nullptr);
    EXPECT_EQ(facade->ShowDialoguePopup("Hi", nullptr), nullptr);
    // One line for each refused call: the OK popup, the score and the dialogue.
    EXPECT_EQ(console.Count("Popup object is already active"), 3u);

    Question().noButton->Press();
    // A refused popup is not queued: closing the question brings up nothing and its callback is
    // lost.
    EXPECT_FALSE(okRan);
    EXPECT_FALSE(manager->isPopupActive());
}

TEST_F(PopupFacade, DefaultTexts) {
    facade->ShowAreYouSurePopup([] {});
    EXPECT_EQ(Question().poptext->text, "ARE YOU SURE?");
    Question().noButton->Press();
    // An empty callback is allowed, and the text falls back to its own default, not to that of the
    // question.
    facade->ShowOkPopup({});
    EXPECT_EQ(Question().poptext->text, "ERROR");
    // The question before it used the yes and no buttons, so the OK popup has to hide them as well
    // as show its own.
    EXPECT_FALSE(Question().yesButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(Question().noButton->GetNode().IsActiveSelf());
    EXPECT_TRUE(Question().okButton->GetNode().IsActiveSelf());
}

// Yes closes first (manager free, exit raised, buttons locked), then answers: the callback may put
// up the next popup at once, and that popup keeps the callback it was given.
TEST_F(PopupFacade, AnAnswerClosesFirstAndAPopupOpenedFromItKeepsItsOwnCallback) {
    std::vector<std::string> order;
    facade->ShowAreYouSurePopup(
        [&] {
            // The state is written down while the callback runs, since it has changed again by the
            // time Press returns. A true value prints as 1.
            order.push_back("confirm: manager free=" + std::to_string(!manager->isPopupActive()) +
                            " no locked=" + std::to_string(!Question().noButton->interactable));
            facade->ShowOkPopup([&] { order.push_back("ok"); }, "FROZEN");
        },
        [&] { order.push_back("reject"); }, "FREEZE?");
    // The subscription is held in a local, so the listener stays connected through the press.
    Engine::Subscription exit = Question().OnExitPopup.Add([&] {
        order.push_back("exit: yes locked=" + std::to_string(!Question().yesButton->interactable));
    });
    Step();
    Question().yesButton->Press();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "exit: yes locked=1") << "locked before the close raises its exit";
    EXPECT_EQ(order[1], "confirm: manager free=1 no locked=1");
    EXPECT_TRUE(manager->isPopupActive()) << "the OK popup was accepted";
    EXPECT_EQ(Question().poptext->text, "FROZEN");
    // The buttons were locked by the press still being handled; the new popup has to unlock them,
    // and nothing after the callback may lock them again.
    EXPECT_TRUE(Question().okButton->IsInteractable());

    Question().okButton->Press();
    // Three entries, not four: closing the OK popup does not run the exit listener of the question
    // before it.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[2], "ok");
    Question().okButton->Press();
    EXPECT_EQ(order.size(), 3u) << "locked once closed";

    // The next question starts afresh; nothing stored runs twice.
    facade->ShowAreYouSurePopup({}, [&] { order.push_back("reject"); });
    Question().noButton->Press();
    // Both reject callbacks write the same word, so it is the count that proves only the new one
    // ran.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[3], "reject");
}

TEST_F(PopupFacade, AQuestionOpenedFromARejectKeepsItsOwnAnswers) {
    int firstYes = 0, secondYes = 0, secondNo = 0;
    facade->ShowAreYouSurePopup([&] { ++firstYes; },
                                [&] { facade->ShowAreYouSurePopup([&] { ++secondYes; }, [&] { ++secondNo; }, "SURE?"); });
    // The second question opens inside this press, while the first reject is still running. If the
    // stored callbacks were cleared after that call, the new ones would be lost.
    Question().noButton->Press();
    EXPECT_TRUE(manager->isPopupActive());
    EXPECT_TRUE(Question().yesButton->IsInteractable()) << "the new question is answerable";
    Question().noButton->Press();
    EXPECT_EQ(secondNo, 1) << "the second question's reject, not cleared by the first";
    EXPECT_EQ(firstYes + secondYes, 0);
}

// The buttons were once locked after the close had raised its exit, so a popup put up from the
// exit showed with dead buttons and the player could not leave it.
TEST_F(PopupFacade, APopupOpenedFromTheExitOfAQuestionCanBeAnswered) {
    int ok = 0;
    // Declared before it is assigned, so that the listener can reach it and let itself go.
    Engine::Subscription exit;
    facade->ShowAreYouSurePopup([] {}, {}, "FREEZE?");
    exit = Question().OnExitPopup.Add([&] {
        // Dropping the subscription first makes the listener serve one close only, so closing the
        // popup it opens cannot open another.
        exit = {};
        facade->ShowOkPopup([&] { ++ok; }, "FROZEN");
    });
    Question().noButton->Press();
    ASSERT_TRUE(manager->isPopupActive());
    EXPECT_EQ(Question().poptext->text, "FROZEN");
    EXPECT_TRUE(Question().okButton->IsInteractable());
    Question().okButton->Press();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(manager->isPopupActive());

    // A question from the exit of a question answered yes: the press answers the first one only.
    int firstYes = 0, secondYes = 0;
    facade->ShowAreYouSurePopup([&] { ++firstYes; }, {}, "ONE?");
    exit = Question().OnExitPopup.Add([&] {
        exit = {};
        facade->ShowAreYouSurePopup([&] { ++secondYes; }, {}, "TWO?");
    });
    // The second question is put up during this press, before the first answer runs. The press
    // must still run the callback it began with, giving firstYes 1 and secondYes 0.
    Question().yesButton->Press();
    EXPECT_EQ(firstYes, 1);
    EXPECT_EQ(secondYes, 0) << "not answered by the press that closed the first";
    EXPECT_TRUE(Question().yesButton->IsInteractable());
    EXPECT_TRUE(Question().noButton->IsInteractable());
    Question().yesButton->Press();
    EXPECT_EQ(secondYes, 1);
}

TEST_F(PopupFacade, AnOkPopupRunsOnlyItsOwnCallback) {
    int first = 0, second = 0;
    facade->ShowOkPopup([&] { ++first; }, "ONE");
    Question().okButton->Press();
    // The middle popup has no callback, so a leftover from the first would run on its press and
    // bring first to 2.
    facade->ShowOkPopup({}, "TWO");
    Question().okButton->Press();
    facade->ShowOkPopup([&] { ++second; }, "THREE");
    Question().okButton->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupFacade, AScorePopupClosesOnTheFirstPressWhereverItLands) {
    ScorePopup* score = facade->ShowScorePopup(false, "Two dishes went hungry");
    // The pointer returned is the scene's own popup, so the same object serves again for the
    // success below.
    ASSERT_EQ(score, &Score());
    EXPECT_EQ(score->gameSuccessText->text, "Fail");
    EXPECT_EQ(score->gameDescriptionText->text, "Two dishes went hungry");
    EXPECT_EQ(score->performanceImage->GetSprite(), score->badPerformanceSprite.Get());
    int exits = 0;
    Engine::Subscription s = score->OnExitPopup.Add([&] { ++exits; });
    // A second of waiting must not close it; only a press does.
    StepSeconds(1.0);
    EXPECT_TRUE(score->popupOpen);
    // A point near the corner, away from the middle of the screen, and it is the press that
    // closes, before the finger is lifted.
    Down({20, 20});
    EXPECT_FALSE(score->popupOpen);
    EXPECT_EQ(exits, 1);
    // The finger is lifted so that no touch is left over when the next popup opens.
    Up({20, 20});

    score = facade->ShowScorePopup(true, "All fed");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->gameSuccessText->text, "Success");
    EXPECT_EQ(score->performanceImage->GetSprite(), score->goodPerformanceSprite.Get());
}

TEST_F(PopupFacade, CloseAllLeavesAnOpenQuestion) {
    facade->ShowAreYouSurePopup([] {});
    facade->CloseAllPopups();
    EXPECT_TRUE(manager->isPopupActive());
    EXPECT_TRUE(Question().popupOpen);
    // The question was left open on purpose of its own answer, so it is answered here; until then
    // the manager would refuse the score popup.
    Question().noButton->Press();

    ASSERT_NE(facade->ShowScorePopup(true, "x"), nullptr);
    facade->CloseAllPopups();
    EXPECT_FALSE(manager->isPopupActive());
    ASSERT_NE(facade->ShowDialoguePopup("Hello", Member("Ada")), nullptr);
    Step(3);
    facade->CloseAllPopups();
    EXPECT_FALSE(manager->isPopupActive());
}

TEST_F(PopupFacade, TheBlockStopsPressesReachingTheScreenBehind) {
    Engine::Node& root = MakeCanvas("Behind", 0)->GetNode();
    auto* button = MakeImage(root, "Button", {0, 0}, {400, 200})->GetNode().AddComponent<Engine::Button>();
    int pressed = 0;
    Engine::Subscription s = button->onClick.Add([&] { ++pressed; });
    Step();
    facade->ShowOkPopup({}, "BLOCKED");
    Tap({540, 1500});
    EXPECT_EQ(pressed, 0);
    Question().okButton->Press();
    // The block is given time to leave the screen before the button behind is tried.
    StepSeconds(0.5);
    // The button covers x 340 to 740 and y 860 to 1060, so this tap lands on it.
    Tap({540, 960});
    EXPECT_EQ(pressed, 1) << "once the popup has gone";
}

}  // namespace
