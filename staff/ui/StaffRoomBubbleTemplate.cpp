// The energy gauge over a member resting in the staff room, as an object template for the reward
// visuals to play; its animation is in Data/UI/Anim.
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/rewards/RewardTemplates.h"
#include "staff/ui/StaffRoomBubble.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Kit = GameUiKit;

constexpr glm::vec2 kCentre{0.5f, 0.5f};

void BuildStaffRoomBubble(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {132.0f, 132.0f});
    root.AddComponent<Engine::CanvasGroup>();
    Engine::Animator* animator = RewardTemplates::AnimatorFor(root, "UI/Anim/StaffRoomBubble");
    Node& face = Kit::Fill(root, "Face").GetNode();
    Engine::Image* disc = Kit::Icon(face, "Disc", Theme::Art::kCircle, {0.0f, 0.0f}, 132.0f);
    disc->color = Theme::kPanel;
    Engine::Image* ring = Kit::Icon(face, "Ring", "UI/Art/Ring", {0.0f, 0.0f}, 132.0f);
    ring->color = Theme::kGrant;
    Kit::Icon(face, "Energy", "UI/Art/IconEnergy", {0.0f, 0.0f}, 84.0f);
    Engine::Image* tick = Kit::Icon(face, "Full", "UI/Art/IconTick", {40.0f, 40.0f}, 60.0f);
    tick->GetNode().SetActive(false);
    root.AddComponentWith<StaffRoomBubble>([&](StaffRoomBubble& bubble) {
        bubble.bubbleAnimator = animator;
        // A rested member's gauge fills in about two thirds of a second.
        bubble.animationTime = 1.5f;
    });
    root.GetTransform().SetLocalScale(glm::vec3(0.0f));
}

const Engine::TemplateRegistrar registerStaffRoomBubble(RewardTemplates::kStaffRoomBubble, BuildStaffRoomBubble);

}  // namespace

}  // namespace Vornel::UI
