/*
 * Builds the nodes behind the reward effects: the pooled flying icon, the bubble for finished
 * work, and the controller that drives both. The icon and work bubble builders are registered by
 * name during static initialisation, and the controller's builder instantiates icons by that same
 * name to fill its pool. Bubble templates are handed to the controller only as names, so a bubble
 * is made when one is asked for.
 */
#include "gameui/rewards/RewardTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/rewards/RewardVisual.h"
#include "gameui/rewards/RewardVisualController.h"
#include "gameui/rewards/WorkCompletedBubble.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Kit = GameUiKit;

constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

Engine::Animator* RewardTemplates::AnimatorFor(Node& node, const char* controller) {
    auto* animator = node.AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(controller));
    return animator;
}

void RewardTemplates::BuildRewardIcon(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {Theme::kIconSize, Theme::kIconSize});
    auto* image = root.AddComponent<Engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    root.AddComponentWith<RewardVisual>([&](RewardVisual& icon) {
        icon.thisRectTransform = &RectTransform::Of(root);
        icon.thisImage = image;
    });
    // An idle icon is switched off; Inititalize switches it on for a flight and
    // FlyToObjectCompleted switches it off again.
    root.SetActive(false);
}

void RewardTemplates::BuildWorkCompletedBubble(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {176.0f, 176.0f});
    root.AddComponent<Engine::CanvasGroup>();
    Engine::Animator* animator = AnimatorFor(root, "UI/Anim/WorkBubble");
    Node& face = Kit::Fill(root, "Face").GetNode();
    Engine::Image* shadow = Kit::Icon(face, "Shadow", Theme::Art::kCircle, {0.0f, -8.0f}, 164.0f);
    shadow->color = Theme::WithAlpha(Theme::kShadow, 0.18f);
    Engine::Image* disc = Kit::Icon(face, "Disc", Theme::Art::kCircle, {0.0f, 0.0f}, 164.0f);
    disc->color = Theme::kPanel;
    Engine::Image* ring = Kit::Icon(face, "Ring", "UI/Art/Ring", {0.0f, 0.0f}, 164.0f);
    ring->color = Theme::kFeed;
    Engine::Image* picture = Kit::Icon(face, "Picture", Theme::Art::kIconFlask, {0.0f, 0.0f}, 108.0f);
    // The picture is the part BubbleCompleted hides once its flying copy has been launched.
    root.AddComponentWith<WorkCompletedBubble>([&](WorkCompletedBubble& bubble) {
        bubble.workCompletedImage = picture;
        bubble.animator = animator;
    });
}

void RewardTemplates::BuildRewardVisualController(Node& root, Node* aboveRewards, Node* belowSurround) {
    RectTransform::Of(root).Stretch();
    Engine::World& world = root.GetWorld();
    // Held until the pool is filled, so the controller does not go live with half its icons; the
    // release below must always follow.
    world.HoldActivation();
    auto* controller = root.AddComponentWith<RewardVisualController>([&](RewardVisualController& c) {
        c.doNotDestoryOnLoad = false;
        c.AboveRewardsTransform = aboveRewards;
        c.belowSurroundUITransform = belowSurround;
        c.bubbleTemplate = kWorkCompletedBubble;
        c.staffRoomBubbleTemplate = kStaffRoomBubble;
        // At 1.2 scale units a second an icon shrinks from full size to nothing in about 0.83
        // seconds (1 / 1.2).
        c.movementSettings.lerpSpeed = 1.2f;
        // With no canvas above root this stays empty, and PlayWorkCompleted then takes the screen
        // point's x and y as they are.
        c.canvas = root.GetComponentInParent<Engine::Canvas>();
    });
    // A failed instantiate is passed over, so kPoolSize is an upper limit on the pool.
    for (int i = 0; i < kPoolSize; ++i)
        if (Node* icon = world.Instantiate(kRewardIcon, &root))
            controller->rewardVisualObjects.emplace_back(icon->GetComponent<RewardVisual>());
    world.ReleaseActivation();
}

namespace {
const Engine::TemplateRegistrar registerIcon(RewardTemplates::kRewardIcon, RewardTemplates::BuildRewardIcon);
const Engine::TemplateRegistrar registerWorkBubble(RewardTemplates::kWorkCompletedBubble,
                                                   RewardTemplates::BuildWorkCompletedBubble);
}  // namespace

}  // namespace Vornel::UI
