#pragma once

#include "engine/core/Node.h"

namespace Engine {
class Animator;
}

namespace Vornel::UI {

// The reward visuals as object templates: a flying icon of the pool, the bubble that pops up over
// a staff member when a task is done, and the energy gauge over a member resting in the staff
// room. The animations behind the bubbles' triggers are in Data/UI/Anim.
class RewardTemplates {
public:
    static constexpr const char* kRewardIcon = "RewardIcon";
    static constexpr const char* kWorkCompletedBubble = "WorkCompletedBubble";
    static constexpr const char* kStaffRoomBubble = "StaffRoomBubble";
    static constexpr int kPoolSize = 30;

    RewardTemplates() = delete;

    static void BuildRewardIcon(Engine::Node& root);
    static void BuildWorkCompletedBubble(Engine::Node& root);
    // The staff-room bubble's template (kStaffRoomBubble) is built with the staff, in staff/ui.
    // The controller with its pool under root; the HUD sets its targets.
    static void BuildRewardVisualController(Engine::Node& root, Engine::Node* aboveRewards, Engine::Node* belowSurround);
    // An animator on the node running the named controller asset.
    static Engine::Animator* AnimatorFor(Engine::Node& node, const char* controller);
};

}  // namespace Vornel::UI
