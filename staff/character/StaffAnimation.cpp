/*
 * Turns what a staff member is doing into an animator trigger and keeps the animator at the day
 * clock's pace. An activity becomes an enum value, the value is looked up among the loaded trigger
 * assets, and the trigger named by the matching asset goes to the animator. Both the start and a
 * rebind take this path. The disableAnimations flag, read at start, closes it in both
 * PlayAnimation overloads.
 */
#include "staff/character/StaffAnimation.h"

#include "engine/core/Node.h"
#include "lab/clock/DaySimulator.h"
#include "base/debug/DebugTools.h"
#include "staff/character/StaffActivitySource.h"

namespace Vornel::Staff {

// The names do not pair up by spelling: FeedCellsStation gives the medium animation and
// StemCellStation the journal one.
StaffAnimationTriggerEnum StaffAnimation::AnimationFromActivity(StaffMemberActivity activity) {
    switch (activity) {
        case StaffMemberActivity::Idle:
        case StaffMemberActivity::IdleByStation:
            return StaffAnimationTriggerEnum::SA_Idle;
        case StaffMemberActivity::StaffRoom:
            return StaffAnimationTriggerEnum::SA_Staff_Room;
        case StaffMemberActivity::ResearchPaperStation:
            return StaffAnimationTriggerEnum::SA_ResearchPaper_Station;
        case StaffMemberActivity::FeedCellsStation:
            return StaffAnimationTriggerEnum::SA_Medium_Station;
        case StaffMemberActivity::StemCellStation:
            return StaffAnimationTriggerEnum::SA_Journal_Station;
        case StaffMemberActivity::DifferentiationStation:
            return StaffAnimationTriggerEnum::SA_Differentiation;
        case StaffMemberActivity::SocialStation:
            return StaffAnimationTriggerEnum::SA_Social_Station;
    }
    return StaffAnimationTriggerEnum::SA_Idle;
}

void StaffAnimation::OnCreated() {
    animator = GetComponent<Engine::Animator>();
    staffAnimationTriggers.clear();
    for (StaffAnimationTrigger* trigger : StaffAnimationTrigger::LoadAll()) staffAnimationTriggers.emplace_back(trigger);
}

void StaffAnimation::OnStarted() {
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onTimeModifierUpdated.Add([this] { UpdateAnimationSpeed(); }));
    // Read before the first PlayAnimation, which tests it.
    disableAnimations = DebugTools::IsStaffAnimationDisabled();
    PlayAnimation(ActivityAnimation());
    UpdateAnimationSpeed();
    // Only ever switched off here: a story portrait keeps its animator asleep until it has parts.
    if (animator && disableAnimations) animator->SetEnabled(false);
}

StaffAnimationTriggerEnum StaffAnimation::ActivityAnimation() const {
    const auto* member = GetComponent<StaffActivitySource>();
    return member != nullptr ? AnimationFromActivity(member->CurrentActivity()) : StaffAnimationTriggerEnum::SA_Idle;
}

void StaffAnimation::PlayAnimation(StaffAnimationTriggerEnum animation) {
    if (disableAnimations) return;
    animationBeingPlayed = animation;
    // The first asset linked to the value wins. Without a match the animator gets no trigger,
    // though animationBeingPlayed already holds the new value.
    for (const auto& trigger : staffAnimationTriggers)
        if (trigger && trigger->linkedEnum == animation) return PlayAnimation(*trigger);
}

void StaffAnimation::PlayAnimation(const StaffAnimationTrigger& animation) {
    if (disableAnimations) return;
    animationBeingPlayed = animation.linkedEnum;
    if (animator) animator->SetTrigger(animation.trigger);
    UpdateAnimationSpeed();
}

void StaffAnimation::UpdateAnimationSpeed() {
    if (!animator) return;
    const float modifier = DaySimulator::Exist() ? DaySimulator::instance->TimeModifier() : 0.0f;
    // A modifier of 2 gives speed 2, while 0, from a stopped or absent clock, gives 1, so
    // characters keep moving while time stands still.
    animator->speed = modifier > 0.0f ? modifier : 1.0f;
}

void StaffAnimation::ReBind() {
    if (!GetNode().IsActiveInHierarchy()) return;
    (void)StartRoutine(RebindNextFrame());
}

Engine::Routine StaffAnimation::RebindNextFrame() {
    co_await Engine::NextFrame();
    if (animator) animator->Rebind();
    // Comes after the rebind, so that the trigger reaches the animator with the new parts already
    // bound.
    PlayAnimation(ActivityAnimation());
    UpdateAnimationSpeed();
}

}  // namespace Vornel::Staff
