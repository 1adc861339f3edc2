/*
 * Checks StaffAnimation, which maps an activity to an animation value, looks for a trigger asset
 * linked to that value, fires it on the Animator and sets the speed from the day clock. The value
 * is recorded at once, while the Animator's state follows on the next step, so tests step between
 * playing and checking the state. MakeAnimated builds the character and runs its first frame; a
 * clock or debug switch is created before it so that it is already there when the animation
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StaffCharacterFixture.h"
#include "engine/anim/Animator.h"
#include "lab/clock/DaySimulator.h"
#include "base/debug/DebugTools.h"
#include "staff/character/StaffActivitySource.h"
#include "staff/character/StaffAnimation.h"

namespace StaffCharacterTests {
namespace {

using Vornel::Staff::StaffActivitySource;
using Vornel::Staff::StaffAnimation;
using Vornel::Staff::StaffAnimationTrigger;
using Vornel::Staff::StaffMemberActivity;
using Anim = Vornel::Staff::StaffAnimationTriggerEnum;

// Stands in for the lab member on a character's node.
class FakeMember : public Engine::Component, public StaffActivitySource {
public:
    StaffMemberActivity CurrentActivity() const override { return activity; }
    // Changing this notifies nobody: the animation reads it at its start and after a rebind.
    StaffMemberActivity activity = StaffMemberActivity::Idle;
};

// Several names do not match across the two enums: feeding cells plays the medium station and the
// stem cell station plays the journal station. A value outside the enum, here 42, falls back to
// idle.
TEST(StaffAnimationTable, EveryActivityHasItsAnimation) {
    const std::vector<std::pair<StaffMemberActivity, Anim>> table = {
        {StaffMemberActivity::Idle, Anim::SA_Idle},
        {StaffMemberActivity::IdleByStation, Anim::SA_Idle},
        {StaffMemberActivity::StaffRoom, Anim::SA_Staff_Room},
        {StaffMemberActivity::ResearchPaperStation, Anim::SA_ResearchPaper_Station},
        {StaffMemberActivity::FeedCellsStation, Anim::SA_Medium_Station},
        {StaffMemberActivity::StemCellStation, Anim::SA_Journal_Station},
        {StaffMemberActivity::DifferentiationStation, Anim::SA_Differentiation},
        {StaffMemberActivity::SocialStation, Anim::SA_Social_Station},
        {static_cast<StaffMemberActivity>(42), Anim::SA_Idle},
    };
    for (auto [activity, animation] : table)
        EXPECT_EQ(StaffAnimation::AnimationFromActivity(activity), animation) << static_cast<int>(activity);
}

class StaffAnimationTest : public StaffCharacterFixture {
protected:
    // A character whose first frame has run.
    StaffAnimation* MakeAnimated(StaffMemberActivity activity = StaffMemberActivity::Idle, bool withMember = false) {
        CharacterVisual* visual = MakeCharacter(MakeDefinition({1, 3, 2, 1, 4, 2}));
        // Added before the first step, because the animation asks for the member's activity when
        // it starts.
        if (withMember) visual->GetNode().AddComponent<FakeMember>()->activity = activity;
        animation = visual->GetComponent<StaffAnimation>();
        animator = visual->GetComponent<Engine::Animator>();
        tw.Step();
        return animation;
    }
    Vornel::DaySimulator* MakeClock() {
        return tw.World().CreateNode("DaySimulator")->AddComponentWith<Vornel::DaySimulator>([](Vornel::DaySimulator& c) {
            c.needSaving = false;
            c.doNotDestoryOnLoad = false;
        });
    }

    // Both are set by MakeAnimated and owned by the world; they are null in a test that has not
    // called it.
    StaffAnimation* animation = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(StaffAnimationTest, AValuePlaysItsTriggerAndTheStateFollows) {
    MakeAnimated();
    EXPECT_EQ(animation->staffAnimationTriggers.size(), 11u);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animation->PlayAnimation(Anim::SA_Medium_Station);
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Medium_Station);
    tw.Step();
    EXPECT_TRUE(animator->IsInState("MediumStation"));
    animation->PlayAnimation(Anim::SA_Journal_Station);
    tw.Step();
    EXPECT_TRUE(animator->IsInState("JournalStation"));
    EXPECT_EQ(Problems(), 0u);
}

TEST_F(StaffAnimationTest, AValueNoAssetLinksIsOnlyRecordedAndLeavesTheSpeedAlone) {
    MakeAnimated();
    // Takes away the link for this value, so PlayAnimation finds no trigger to fire.
    std::erase_if(animation->staffAnimationTriggers,
                  [](const auto& t) { return t->linkedEnum == Anim::SA_Social_Station; });
    // A speed PlayAnimation would not set by itself without a clock, so any write to it shows.
    animator->speed = 2.5f;
    animation->PlayAnimation(Anim::SA_Social_Station);
    tw.Step();
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Social_Station);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator->speed, 2.5f);
    // A linked one sets the speed again: 1 without a day clock.
    animation->PlayAnimation(Anim::SA_Dragging);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
}

// The search takes the first match in list order. The extra asset links Idle to the StaffRoom
// trigger, so the state reached tells which of the two was used.
TEST_F(StaffAnimationTest, OfTwoAssetsLinkedToOneValueTheFirstLoadedPlays) {
    MakeAnimated();
    auto* first = Engine::Assets::Create<StaffAnimationTrigger>("SA_First");
    first->trigger = "StaffRoom";
    first->linkedEnum = Anim::SA_Idle;
    animation->staffAnimationTriggers.insert(animation->staffAnimationTriggers.begin(), first);
    animation->PlayAnimation(Anim::SA_Idle);
    tw.Step();
    EXPECT_TRUE(animator->IsInState("StaffRoom"));
}

// A change of the time modifier reaches the animator at once, but a pause does not: the speed
// stays 3 until UpdateAnimationSpeed is called, which uses 1 while the clock is paused. A modifier
// of -2 gives 1 as well, so animations never run backwards here.
TEST_F(StaffAnimationTest, TheSpeedFollowsTheDayClockAndStaysThroughAPause) {
    Vornel::DaySimulator* clock = MakeClock();
    MakeAnimated();
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    clock->TimeModifier(3.0f);
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
    clock->Pause();
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
    animation->UpdateAnimationSpeed();
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    clock->UnPause();
    clock->TimeModifier(-2.0f);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
}

TEST_F(StaffAnimationTest, TheDebugSwitchStopsTheAnimatorBeforeTheFirstFrame) {
    // Has to exist before the character's first frame, when the switch is read.
    tw.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>([](Vornel::DebugTools& d) {
        d.doNotDestoryOnLoad = false;
        d.isDebugMode = true;
        d.isStaffAnimationDisabled = true;
    });
    MakeAnimated();
    EXPECT_TRUE(animation->disableAnimations);
    EXPECT_FALSE(animator->IsEnabled());
    animation->PlayAnimation(Anim::SA_Dragging);
    // With animations disabled the request is dropped entirely; unlike a value without a linked
    // asset, it is not even recorded.
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Idle);
}

// The first frame has already run inside MakeAnimated, so the value is set here and the state
// needs one more step.
TEST_F(StaffAnimationTest, TheMembersActivityPlaysAtStartAndAfterARebind) {
    MakeAnimated(StaffMemberActivity::StemCellStation, true);
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Journal_Station);
    tw.Step();
    EXPECT_TRUE(animator->IsInState("JournalStation"));

    animation->GetComponent<FakeMember>()->activity = StaffMemberActivity::DifferentiationStation;
    animation->ReBind();
    // ReBind waits for the next frame: the old value still stands here, the new one appears after
    // one step and the new state after a second.
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Journal_Station);
    tw.Step();
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Differentiation);
    tw.Step();
    EXPECT_TRUE(animator->IsInState("Differentiation"));
}

// The animator keeps driving the nodes it was bound to, so a replaced head would stay still until
// a rebind.
TEST_F(StaffAnimationTest, ARebindDrivesTheRebuiltHead) {
    MakeAnimated();
    auto* visual = animation->GetComponent<CharacterVisual>();
    // Head 1 becomes head 3, which replaces the head node; the step after it lets the old one go.
    visual->Combination({3, 3, 2, 1, 4, 2});
    tw.Step();
    animation->ReBind();
    // One step for the delayed rebind and one for the state to start, before the rotation is
    // sampled.
    tw.Step(2);
    Engine::Transform& head = visual->headObject->GetNode().GetTransform();
    const glm::quat before = head.LocalRotation();
    tw.StepSeconds(0.5);
    EXPECT_NE(head.LocalRotation(), before);
}

// The request is dropped, not kept for later. Had it been queued, the changed activity would start
// the social station animation within the three steps after the node is active again.
TEST_F(StaffAnimationTest, ARebindOfAnInactiveCharacterDoesNothingEvenLater) {
    MakeAnimated(StaffMemberActivity::Idle, true);
    animation->GetComponent<FakeMember>()->activity = StaffMemberActivity::SocialStation;
    animation->GetNode().SetActive(false);
    animation->ReBind();
    animation->GetNode().SetActive(true);
    tw.Step(3);
    EXPECT_EQ(animation->animationBeingPlayed, Anim::SA_Idle);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace StaffCharacterTests
