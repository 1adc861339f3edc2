#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "staff/character/StaffAnimationTrigger.h"
#include "staff/character/StaffAnimationTriggerEnum.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {

// Drives a drawn character's animator by StaffAnimationTriggerEnum values: the trigger assets
// turn each value into the trigger the animator knows. It plays the animation of the member's
// activity when the character is rebuilt, and runs at the day clock's speed.
class StaffAnimation : public Engine::Component {
public:
    StaffAnimation() = default;
    ~StaffAnimation() override = default;

    // The animation that goes with an activity; anything unknown stands idle.
    static StaffAnimationTriggerEnum AnimationFromActivity(StaffMemberActivity activity);

    void PlayAnimation(StaffAnimationTriggerEnum animation);
    void PlayAnimation(const StaffAnimationTrigger& animation);
    // One frame later the animator finds the character's rebuilt parts again, then the activity's
    // animation plays. Nothing on an inactive character.
    void ReBind();
    // The day clock's speed while it runs, 1 while it is stopped or missing.
    void UpdateAnimationSpeed();

    void OnCreated() override;
    void OnStarted() override;

    Engine::Ref<Engine::Animator> animator{};
    bool disableAnimations = false;
    std::vector<Engine::Ref<StaffAnimationTrigger>> staffAnimationTriggers{};
    StaffAnimationTriggerEnum animationBeingPlayed = StaffAnimationTriggerEnum::SA_Idle;

private:
    StaffAnimationTriggerEnum ActivityAnimation() const;
    Engine::Routine RebindNextFrame();
};

}  // namespace Vornel::Staff
