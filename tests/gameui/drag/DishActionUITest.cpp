/*
 * Action buttons are dragged towards a dish with injected touches, and their size, place, lock and
 * number of runs are checked. A button held off the dish is twice its size and over it three
 * times. Let go over the dish, it is used at once but acts only after shrinking to nothing;
 * elsewhere it just shrinks back. While one is held the controller locks the other, and afterwards
 * both follow their unlock variables. Size changes take time, so the world is stepped before a
 * scale is read.
 */
#include "gameui/drag/DishActionUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Assets.h"
#include "engine/ui/UiFixture.h"
#include "foundation/variables/BoolVariable.h"
#include "gameui/drag/DishActionController.h"

namespace {

using Vornel::UI::DishActionController;
using Vornel::UI::DishActionUI;

// An action that notes when it runs.
class CountingAction : public DishActionUI {
public:
    void OnDroppedOverDish() override {
        // The base still runs, so the count is added to the real behaviour and does not replace
        // it.
        DishActionUI::OnDroppedOverDish();
        ++runs;
    }
    int runs = 0;
};

// The dish screen's drag in small: a dish of radius 200 at (540, 1200) and two buttons below it,
// dragged by injected touches (screen points).
class DishActions : public UiTesting::UiTest {
protected:
    DishActions() {
        canvas = MakeCanvas();
        Engine::Node& root = canvas->GetNode();
        // The canvas centre is (540, 960), so an offset of 240 upwards puts the dish at (540,
        // 1200).
        dish = &MakeImage(root, "Dish", {0.0f, 240.0f}, {400.0f, 400.0f})->GetNode();
        // A point without size, 200 to the right of the dish's centre; its distance from the
        // centre gives the radius.
        edge = &MakeBox(*dish, "Edge", {200.0f, 0.0f}, {0.0f, 0.0f}).GetNode();
        feed = Button(root, "Feed", {-300.0f, -600.0f});
        freeze = Button(root, "Freeze", {300.0f, -600.0f});
        // The buttons are made first, because the controller is given its list as it is added.
        controller = root.AddComponentWith<DishActionController>([&](DishActionController& c) {
            c.dishActions = {feed, freeze};
        });
        Step();
    }

    CountingAction* Button(Engine::Node& root, const char* name, glm::vec2 at) {
        auto* image = MakeImage(root, name, at, {100.0f, 100.0f});
        // A variable for each button, so a test can lock one and leave the other open.
        auto* unlocked = Engine::Assets::Create<Qev::Variables::BoolVariable>(std::string("VAR_UNLOCKED_") + name);
        unlocked->Value(true);
        return image->GetNode().AddComponentWith<CountingAction>([&](CountingAction& a) {
            a.dishTransform = dish;
            a.dishEdgeTransform = edge;
            a.isActionUnlocked = unlocked;
            a.canvas = canvas;
            // Half grey differs from the normal colour, so a test can see the lock from the tint.
            a.nonInteractableColor = {0.5f, 0.5f, 0.5f, 1.0f};
        });
    }

    static glm::vec2 At(const DishActionUI& button) { return glm::vec2(button.GetTransform().Position()); }
    float Scale(const DishActionUI& button) const { return button.GetTransform().LocalScale().x; }
    // The finger stays down at the end, so the test has to call Up at a point of its choice.
    // Several small moves matter, since a drag step judges the place the button had before it.
    void Hold(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Node* dish = nullptr;
    Engine::Node* edge = nullptr;
    CountingAction* feed = nullptr;
    CountingAction* freeze = nullptr;
    DishActionController* controller = nullptr;
    const glm::vec2 dishCentre{540.0f, 1200.0f};
};

TEST_F(DishActions, DroppedOnTheDishItIsUsedOnceAndActsOnlyAfterShrinkingAway) {
    int used = 0;
    auto sub = feed->onUsed.Add([&] { ++used; });
    const glm::vec2 home = At(*feed);
    // 150 from the centre, inside the radius of 200.
    Hold(home, dishCentre + glm::vec2(150.0f, 0.0f));
    world_.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Scale(*feed), 3.0f) << "over the dish it grows to three times its size";
    Up(dishCentre + glm::vec2(150.0f, 0.0f));
    EXPECT_EQ(used, 1);
    // The two waits lie on either side of 0.87 s: nothing has run at 0.8, and it has run by 0.9.
    world_.StepSeconds(0.8);
    EXPECT_EQ(feed->runs, 0) << "|(3, 3, 3)| / 6 = 0.87 s of shrinking first";
    world_.StepSeconds(0.1);
    EXPECT_EQ(feed->runs, 1);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(At(*feed), home) << "and it is back home";
    // After acting it grows back from nothing, and by then both buttons are free again.
    world_.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Scale(*feed), 1.0f);
    EXPECT_TRUE(feed->Interactable());
    EXPECT_TRUE(freeze->Interactable());
}

TEST_F(DishActions, LetGoOffTheDishItStaysWhereItWasDroppedAndShrinksBack) {
    const glm::vec2 away{700.0f, 700.0f};
    // About 525 from the dish's centre, well outside its radius.
    Hold(At(*feed), away);
    world_.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Scale(*feed), 2.0f);
    Up(away);
    world_.StepSeconds(0.7);
    EXPECT_NEAR(At(*feed).x, away.x, 0.5f);
    EXPECT_NEAR(At(*feed).y, away.y, 0.5f);
    EXPECT_FLOAT_EQ(Scale(*feed), 1.0f);
    EXPECT_EQ(feed->runs, 0);
}

TEST_F(DishActions, JustOnTheRimIsNotOnTheDish) {
    Hold(At(*feed), dishCentre + glm::vec2(200.0f, 0.0f));
    Up(dishCentre + glm::vec2(200.0f, 0.0f));
    world_.StepSeconds(1.0);
    // The distance equals the radius, so the test for being on the dish has to be strictly less
    // than.
    EXPECT_EQ(feed->runs, 0);
}

TEST_F(DishActions, CrossingTheRimSwitchesBetweenTwiceAndThreeTimesItsSize) {
    Hold(At(*feed), dishCentre + glm::vec2(300.0f, 0.0f));
    world_.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Scale(*feed), 2.0f);
    // The test of a drag step is where the button was before it follows the finger.
    Move(dishCentre);
    // This small move is the one that counts: it is judged at the dish's centre, where the move
    // before it left the button.
    Move(dishCentre + glm::vec2(1.0f, 0.0f));
    world_.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Scale(*feed), 3.0f);
    Move(dishCentre + glm::vec2(300.0f, 0.0f));
    // The same again outwards: judged at 300 from the centre, so the size drops back.
    Move(dishCentre + glm::vec2(301.0f, 0.0f));
    world_.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Scale(*feed), 2.0f);
    Up(dishCentre + glm::vec2(300.0f, 0.0f));
}

TEST_F(DishActions, WhileOneIsHeldTheOthersAreLockedAndAfterItEachFollowsItsUnlock) {
    Hold(At(*feed), {700.0f, 700.0f});
    EXPECT_FALSE(freeze->Interactable());
    EXPECT_FLOAT_EQ(freeze->image->color.r, 0.5f) << "tinted";
    // The last argument names a second finger; the first still holds the other button.
    Down(At(*freeze), 1);
    Move(At(*freeze) + glm::vec2(200.0f, 200.0f), 1);
    EXPECT_FALSE(freeze->beganDrag) << "a second finger cannot drag another action";
    Up(At(*freeze) + glm::vec2(200.0f, 200.0f), 1);
    // Changed while the lock is on, so the release must read the variable then and not bring back
    // the state from before the drag.
    freeze->isActionUnlocked->Value(false);
    Up({700.0f, 700.0f});
    EXPECT_TRUE(feed->Interactable());
    EXPECT_FALSE(freeze->Interactable()) << "locked actions stay locked";

    const glm::vec2 home = At(*freeze);
    Hold(home, home + glm::vec2(0.0f, 300.0f));
    Up(home + glm::vec2(0.0f, 300.0f));
    // Compared exactly: even a small shift would mean that the drag had begun.
    EXPECT_EQ(At(*freeze), home) << "a locked action never moves";
}

TEST_F(DishActions, GrabbedWhileGlidingHomeItsNewHomeIsWhereItWasGrabbed) {
    feed->returnToInitialPosition = true;
    feed->returnSpeed = 400.0f;
    const glm::vec2 home = At(*feed);
    Hold(home, home + glm::vec2(400.0f, 0.0f));
    Up(home + glm::vec2(400.0f, 0.0f));
    // At 400 a second it has covered about 160 of the 400, so it is still on its way when grabbed.
    world_.StepSeconds(0.4);
    ASSERT_TRUE(feed->IsReturning());
    glm::vec2 grabbed{0.0f};
    // The new home is read as the drag begins, before later moves carry the button away from it.
    auto sub = feed->onBeginDrag.Add([&] { grabbed = glm::vec2(feed->initialPosition); });
    const glm::vec2 finger = At(*feed);
    Hold(finger, finger + glm::vec2(0.0f, 300.0f));
    EXPECT_FALSE(feed->IsReturning());
    // The button glides on between the reading of finger and the start of the drag, about 7 units
    // a frame, hence the wide margin.
    EXPECT_NEAR(grabbed.x, finger.x, 40.0f) << "grabbed on its way";
    Up(finger + glm::vec2(0.0f, 300.0f));
    // The way back is 300 at 400 a second, about 0.75 s, so two seconds are ample.
    world_.StepSeconds(2.0);
    EXPECT_NEAR(At(*feed).x, grabbed.x, 0.5f);
    EXPECT_NEAR(At(*feed).y, grabbed.y, 0.5f);
}

TEST_F(DishActions, ARefreshPutsItBackToItsSizeAndUnlockedState) {
    feed->ForceUninteractable(true);
    // With the forced lock above, this is the state of a button that has shrunk away; Refresh has
    // to undo both.
    feed->GetTransform().SetLocalScale(glm::vec3(0.0f));
    feed->Refresh();
    EXPECT_FLOAT_EQ(Scale(*feed), 1.0f);
    EXPECT_FALSE(feed->IsForcedUninteractable());
    EXPECT_TRUE(feed->Interactable());
    feed->isActionUnlocked->Value(false);
    // A refresh lifts the forced lock but still obeys the variable, so a locked action is not
    // opened by it.
    feed->Refresh();
    EXPECT_FALSE(feed->Interactable());
}

}  // namespace
