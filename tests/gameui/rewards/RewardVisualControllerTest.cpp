/*
 * Follows rewards from launch to landing: icons leave a source one after another, fly to a
 * counter, make it pulse and go back to a pool, while a callback pays the reward. A fixture builds
 * the controller with one source and one target, and tests step game time to known moments and
 * compare icons in flight, payments, pool size and console messages. Work bubbles lead into the
 * same flight when their animation ends. Staff room bubbles are a separate kind that follows a
 * member's energy for as long as the member stays in the room.
 */
#include "gameui/rewards/RewardVisualController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameui/rewards/RewardTemplates.h"
#include "gameui/rewards/RewardVisual.h"
#include "staff/ui/StaffRoomBubble.h"
#include "gameui/rewards/WorkCompletedBubble.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "engine/ui/UiFixture.h"

namespace {

using Vornel::Quests::RewardType;
using Vornel::UI::RewardTemplates;
using Vornel::UI::RewardVisual;
using Vornel::UI::RewardVisualController;

// Stations and the reward popup pay in these callbacks: a reward must pay once, whether its icons
// fly or not.
class RewardVisuals : public UiTesting::UiTest {
protected:
    RewardVisuals() {
        // A fixed seed makes whatever the controller draws at random the same from run to run, so
        // the timed checks below cannot drift.
        Engine::Random::InitState(7);
        Engine::Canvas* canvas = MakeCanvas("Hud");
        root = &canvas->GetNode();
        source = MakeImage(*root, "Source", {-300.0f, -600.0f}, {120.0f, 120.0f});
        target = &MakeBox(*root, "Grant", {300.0f, 800.0f}, {100.0f, 100.0f});
        Engine::Node* node = root->AddChild("Rewards");
        RewardTemplates::BuildRewardVisualController(*node, nullptr, nullptr);
        controller = node->GetComponent<RewardVisualController>();
        // The target doubles as the grant counter, which lets the lookup by reward kind find it.
        // The other counters stay unset until a test fills them in.
        controller->grantsUIObject = target;
        Step();
    }

    // Icons at home in the pool. When nothing is flying this has to equal kPoolSize again; a
    // smaller number means an icon was lost.
    int Pooled() const { return static_cast<int>(controller->rewardVisualObjects.size()); }

    Testing::ConsoleCapture console{};
    Engine::Node* root = nullptr;
    Engine::Image* source = nullptr;
    Engine::RectTransform* target = nullptr;
    RewardVisualController* controller = nullptr;
    int paid = 0;
};

TEST_F(RewardVisuals, FiveIconsLeaveATenthApartPayAfterTheLastLeavesAndAllComeHome) {
    controller->CreateRewardVisuals(&source->GetRectTransform(), target, 5, [this] { ++paid; });
    struct Moment {
        double at;
        int inFlight;
        int paid;
    };
    // Frames are a sixtieth; each moment is a little after a launch.
    const Moment moments[] = {{0.0, 1, 0}, {0.12, 2, 0}, {0.22, 3, 0}, {0.32, 4, 0}, {0.42, 5, 0}, {0.52, 5, 1}, {1.3, 1, 1}, {1.5, 0, 1}};
    // The launches come at 0, 0.1, 0.2, 0.3 and 0.4 s and the payment one gap later, at 0.5. A
    // flight takes about a second: at 1.3 the fourth icon has landed and the fifth is still on its
    // way, and at 1.5 that one is down too.
    double now = 0.0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Steps by the difference from the moment before, so the table has to be in rising order.
        // The first entry steps nothing and shows that one icon leaves within the call itself.
        world_.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(controller->IconsInFlight(), m.inFlight);
        EXPECT_EQ(paid, m.paid);
    }
    EXPECT_EQ(Pooled(), RewardTemplates::kPoolSize);
    // The last landing starts a pulse that outlives the flight, so it needs a little more time
    // before the scale and the list of routines can be at rest.
    world_.StepSeconds(0.3);
    EXPECT_EQ(target->GetTransform().LocalScale(), glm::vec3(1.0f)) << "the last pulse ends at rest";
    EXPECT_TRUE(controller->scaleRoutines.empty());
}

TEST_F(RewardVisuals, AnIconBendsAcrossTheLongerWayOfItsFlight) {
    struct Case {
        glm::vec3 d, bend;
    };
    // The longer axis changes sign and the other is kept: (10, 2) gives (-10, 2) and (2, 10) gives
    // (2, -10). With equal lengths y is the one turned, so (5, 5) gives (5, -5).
    for (const Case c : {Case{{10, 2, 0}, {-10, 2, 0}}, Case{{2, 10, 0}, {2, -10, 0}}, Case{{5, 5, 0}, {5, -5, 0}}})
        EXPECT_EQ(RewardVisual::BendOf(c.d), c.bend);
}

TEST_F(RewardVisuals, ARewardThatCannotFlyStillPaysOnceAndSaysWhy) {
    struct Case {
        const char* what;
        Engine::RectTransform* from;
        Engine::RectTransform* to;
        int amount;
    };
    Engine::RectTransform* from = &source->GetRectTransform();
    for (const Case c : {Case{"no source", nullptr, target, 1}, Case{"no target", from, nullptr, 1},
                         Case{"no icons to fly", from, target, 0}, Case{"no icons to fly", from, target, -3}}) {
        SCOPED_TRACE(c.what);
        paid = 0;
        // The capture keeps messages across the cases and one text is expected twice, so the count
        // is compared with its value before the call: the amount of -3 starts from 1 and has to
        // reach 2.
        const std::size_t before = console.Count(c.what);
        controller->CreateRewardVisuals(c.from, c.to, c.amount, [this] { ++paid; });
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(console.Count(c.what), before + 1);
        // Paid within the call already; the extra second shows that no delayed payment follows.
        world_.StepSeconds(1.0);
        EXPECT_EQ(paid, 1);
    }
    // Unlike CreateRewardVisuals, this one returns false and leaves the callback alone, so the
    // caller has to pay. The counter therefore still holds the 1 from the last case.
    EXPECT_FALSE(controller->PlayWorkCompleted({0, 0, 10}, nullptr, nullptr, [this] { ++paid; }))
        << "no target: the station pays itself";
    EXPECT_EQ(paid, 1);
}

// A reward launched while the controller was off never paid, and icons stopped mid-flight never
// came back to the pool.
TEST_F(RewardVisuals, AControllerSwitchedOffStillPaysAndGetsItsIconsBack) {
    struct Case {
        const char* name;
        double offAfter;  // seconds after the launch; below 0: off before it
    };
    // The three moments differ in what is pending. Before the launch nothing has left; at 0.15 s
    // two icons are flying, three are waiting and nothing is paid; at 0.8 s all five are flying
    // and the payment was made at 0.5.
    for (const Case c : {Case{"off before the launch", -1.0}, Case{"off while launching", 0.15}, Case{"off while flying", 0.8}}) {
        SCOPED_TRACE(c.name);
        paid = 0;
        if (c.offAfter < 0.0) controller->GetNode().SetActive(false);
        controller->CreateRewardVisuals(&source->GetRectTransform(), target, 5, [this] { ++paid; });
        if (c.offAfter >= 0.0) {
            world_.StepSeconds(c.offAfter);
            controller->GetNode().SetActive(false);
        }
        // No time is stepped after the switch-off: the payment and the return of the icons have to
        // happen in that call, because a controller that is off gets no later frame to do them in.
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(controller->IconsInFlight(), 0);
        EXPECT_EQ(Pooled(), RewardTemplates::kPoolSize);
        controller->GetNode().SetActive(true);
        // Long enough for a whole launch and flight, so a routine that resumed with the controller
        // would show up here as a second payment or a wrong pool size.
        world_.StepSeconds(2.0);
        EXPECT_EQ(paid, 1) << "paid once";
        EXPECT_EQ(Pooled(), RewardTemplates::kPoolSize);
    }
    // Icons above the reward popup fly under a node of their own, which may go too.
    auto* above = root->AddChild("AbovePopup");
    controller->AboveRewardsTransform = above;
    paid = 0;
    // The last argument picks the node above the popup as the icons' parent. Three icons pay at
    // about 0.3 s, so at 0.5 they are paid for and still flying when that node goes, while the
    // controller itself stays on.
    controller->CreateRewardVisuals(&source->GetRectTransform(), target, 3, [this] { ++paid; }, true);
    world_.StepSeconds(0.5);
    above->SetActive(false);
    world_.StepSeconds(1.5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(controller->IconsInFlight(), 0);
    EXPECT_EQ(Pooled(), RewardTemplates::kPoolSize);
}

TEST_F(RewardVisuals, AnEmptyPoolSkipsIconsAndAPlainSourceSendsItsIconStraightBack) {
    // Two icons for four launches. The third and fourth each report an error but take no gap:
    // payment is there by 0.25 s, where four real launches would pay at about 0.4.
    controller->rewardVisualObjects.resize(2);
    controller->CreateRewardVisuals(&source->GetRectTransform(), target, 4, [this] { ++paid; });
    world_.StepSeconds(0.25);
    EXPECT_EQ(console.Count("Not enough objects in the fly to objects pool", Engine::ConsoleEntry::Error), 2u);
    EXPECT_EQ(paid, 1);

    Engine::RectTransform& plain = MakeBox(*root, "NoPicture", {0.0f, 0.0f}, {50.0f, 50.0f});
    // Lets the first two icons land and their pulses end, so the pool size read next is at rest
    // and the one routine counted below belongs to the new reward.
    world_.StepSeconds(2.0);
    const int pooled = Pooled();
    controller->CreateRewardVisuals(&plain, target, 1, [this] { ++paid; });
    EXPECT_EQ(console.Count("Failed to clone original object NoPicture", Engine::ConsoleEntry::Error), 1u);
    EXPECT_EQ(Pooled(), pooled) << "back at once";
    EXPECT_EQ(controller->scaleRoutines.size(), 1u) << "and the target still pulses";
}

TEST_F(RewardVisuals, EachLandingRestartsTheTargetsPulse) {
    controller->CreateRewardVisuals(&source->GetRectTransform(), target, 1, {});
    world_.StepSeconds(0.05);
    // Launched 0.05 s after the first, so it lands while the first pulse is still running. The
    // final scale of exactly 1 shows that the restart does not take the swollen size for the
    // resting one.
    controller->CreateRewardVisuals(&source->GetRectTransform(), target, 1, {});
    float peak = 1.0f;
    // Two seconds of frames, enough for both flights and the pulse. The scale is sampled every
    // frame because the peak lies somewhere in between.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        peak = std::max(peak, target->GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.05f) << "a destinationObjectScaleAmmount of 0.8 swells the target";
    EXPECT_EQ(target->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(RewardVisuals, RewardKindsFindTheirCounters) {
    EXPECT_EQ(controller->GetMoveTo(RewardType::Grant), target);
    EXPECT_EQ(controller->GetMoveTo(RewardType::Reputation), nullptr);
    EXPECT_EQ(controller->GetMoveTo(static_cast<RewardType>(9)), nullptr);
    // Two lookups gave null but one warned: a known kind whose counter is not set is silent, and a
    // value outside the handled kinds is reported.
    EXPECT_EQ(console.Count("Unimplemented quest reward in RewardVisualController onRewards"), 1u);
}

TEST_F(RewardVisuals, StationsFindTheirGaugesAndTheRestAreWarnedOf) {
    using Vornel::Staff::StaffMemberActivity;
    Engine::RectTransform* feed = &MakeBox(*root, "Feed", {0.0f, 800.0f}, {100.0f, 100.0f});
    Engine::RectTransform* cells = &MakeBox(*root, "Cells", {100.0f, 800.0f}, {100.0f, 100.0f});
    Engine::RectTransform* happiness = &MakeBox(*root, "CellHappiness", {200.0f, 800.0f}, {100.0f, 100.0f});
    Engine::RectTransform* productivity = &MakeBox(*root, "Productivity", {-100.0f, 800.0f}, {100.0f, 100.0f});
    // Four different gauges, so a mix-up shows. The stem cell station leads to the happiness
    // gauge, while the cell counter belongs to differentiation.
    controller->feedObject = feed;
    controller->cellsUIObject = cells;
    controller->cellHappinessObject = happiness;
    controller->productivityObject = productivity;
    const std::pair<StaffMemberActivity, Engine::RectTransform*> cases[] = {
        {StaffMemberActivity::FeedCellsStation, feed},       {StaffMemberActivity::StemCellStation, happiness},
        {StaffMemberActivity::DifferentiationStation, cells}, {StaffMemberActivity::SocialStation, productivity},
        {StaffMemberActivity::Idle, nullptr},                {StaffMemberActivity::IdleByStation, nullptr},
        {StaffMemberActivity::StaffRoom, nullptr},           {StaffMemberActivity::ResearchPaperStation, nullptr}};
    for (const auto& [activity, gauge] : cases) EXPECT_EQ(controller->GetMoveTo(activity), gauge) << static_cast<int>(activity);
    // One warning for each of the four activities without a gauge, so a null result there is never
    // silent.
    EXPECT_EQ(console.Count("Unimplemented staff member activity in RewardVisualController on Rewards"), 4u);
}

// The bubble's animation ends in the event that completes it: the icon then flies from it and the
// station is paid one gap later.
TEST_F(RewardVisuals, AWorkBubbleHandsItsIconOnWhenItsAnimationEnds) {
    ASSERT_TRUE(controller->PlayWorkCompleted({200.0f, 300.0f, 10.0f}, source->sprite.Get(), target, [this] { ++paid; }));
    auto* bubble = controller->GetNode().GetComponentInChildren<Vornel::UI::WorkCompletedBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(glm::vec2(bubble->GetTransform().Position()), glm::vec2(200.0f, 300.0f));
    // The reference turns false once the node is destroyed, which lets the test ask about the
    // bubble later without touching the dead pointer.
    Engine::Ref<Engine::Node> node(&bubble->GetNode());
    world_.StepSeconds(1.0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(controller->IconsInFlight(), 0);
    // At 1.15 s the clip's event has fired and the icon is launched but not paid for. The next
    // 0.15 s takes in the gap of a tenth after which a single icon pays.
    world_.StepSeconds(0.15);
    EXPECT_EQ(controller->IconsInFlight(), 1) << "the clip's event has fired";
    EXPECT_FALSE(node) << "and the bubble is gone";
    world_.StepSeconds(0.15);
    EXPECT_EQ(paid, 1);
}

class StaffRoomBubbles : public RewardVisuals {
protected:
    // A full member has energy 2, so 0.5 means a quarter. The activity has to be StaffRoom, since
    // a bubble fades once its member does something else. Call it once a test: a second call would
    // free the record that the first member points to.
    Vornel::Staff::StaffMember* Resting(float energy) {
        definition = Engine::Assets::Create<Vornel::Staff::StaffMemberDataAsset>("Resting");
        definition->maxEnergyLevel = 2.0f;
        record = std::make_unique<Vornel::Staff::SavedStaffMember>(definition);
        record->currentEnergy = energy;
        auto* member = World().CreateNode("Member")->AddComponent<Vornel::Staff::StaffMember>();
        member->staffMember = record.get();
        member->currentActivity = Vornel::Staff::StaffMemberActivity::StaffRoom;
        return member;
    }
    bool InState(Vornel::UI::StaffRoomBubble& bubble, const char* state) {
        return bubble.bubbleAnimator->IsInState(state);
    }

    Vornel::Staff::StaffMemberDataAsset* definition = nullptr;
    std::unique_ptr<Vornel::Staff::SavedStaffMember> record{};
};

TEST_F(StaffRoomBubbles, AFullMemberStartsCompleteAndGrowsWithoutTheFillingUp) {
    auto* bubble = controller->PlayStaffRoomBubble(Resting(2.0f));
    ASSERT_NE(bubble, nullptr);
    Step();
    EXPECT_TRUE(InState(*bubble, "Full"));
    // One frame after the start the scale must still be small, although a full member's bubble
    // ends at 1.
    EXPECT_LT(bubble->GetTransform().LocalScale().x, 0.2f) << "it grows from nothing";
    world_.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(InState(*bubble, "FilledUp"));
}

TEST_F(StaffRoomBubbles, FillingUpPlaysItOnceAndLeavingTheRoomFadesItAway) {
    Vornel::Staff::StaffMember* member = Resting(0.5f);
    auto* bubble = controller->PlayStaffRoomBubble(member);
    world_.StepSeconds(1.0);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 0.25f, 0.01f);
    int filledUp = 0;
    // Counts entries into the state instead of looking at the end, since the animation may have
    // come and gone within the second. The returned subscription is held in a local so that it
    // lasts through the steps below.
    auto seen = bubble->bubbleAnimator->StateChanged().Add([&](const std::string& s) { filledUp += s == "FilledUp"; });
    record->currentEnergy = 2.0f;
    world_.StepSeconds(1.0);
    EXPECT_EQ(filledUp, 1);
    EXPECT_TRUE(bubble->isComplete);

    Engine::Ref<Engine::Node> node(&bubble->GetNode());
    member->currentActivity = Vornel::Staff::StaffMemberActivity::Idle;
    // The fade takes about a second: half gone after 0.5 s, and the node destroyed by 1.1 s.
    world_.StepSeconds(0.5);
    EXPECT_NEAR(bubble->canvasGroup->alpha, 0.5f, 0.05f);
    world_.StepSeconds(0.6);
    EXPECT_FALSE(node);
}

TEST_F(StaffRoomBubbles, WithoutAMemberNoBubbleStays) {
    auto* bubble = controller->PlayStaffRoomBubble(nullptr);
    // Accepts either outcome, no bubble at all or one that removes itself by the next frame, since
    // an empty reference also reads as false.
    Engine::Ref<Engine::Node> node(bubble != nullptr ? &bubble->GetNode() : nullptr);
    Step();
    EXPECT_FALSE(node);
    EXPECT_EQ(console.Count("Staff member was null", Engine::ConsoleEntry::Log), 1u);
}

}  // namespace
