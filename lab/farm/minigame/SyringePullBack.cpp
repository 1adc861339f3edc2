/*
 * Turns a held finger into a leftward pull of the plunger and redraws the medium bar from the
 * plunger's position. A press records which pointer to follow, each frame looks that touch up and
 * moves towards it, and the release locks the plunger until Reset. The resting position and the
 * bar's authored size are the base of the drawing, so they are taken before anything moves.
 */
#include "lab/farm/minigame/SyringePullBack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Vornel::Farm {

void SyringePullBack::OnCreated() {
    startingPosition = GetTransform().LocalPosition();
    // Lets ShowFeed draw from now on. Had it run earlier, it would have written a width of 0 over
    // the authored one, and that 0 would be read here as the full width.
    feedTaken_ = true;
    if (feedTransform) {
        feedStartingWidth = feedTransform->SizeDelta().x;
        feedStartingXPos = feedTransform->GetTransform().LocalPosition().x;
        feedTransform->SetSizeDelta({0.0f, feedTransform->SizeDelta().y});
        const glm::vec3 at = feedTransform->GetTransform().LocalPosition();
        feedTransform->GetTransform().SetLocalPosition({feedStartingXPos + feedStartingWidth, at.y, at.z});
    }
}

float SyringePullBack::PullBackAmmount() const {
    if (maxPullBack == 0.0f) return 0.0f;
    return GetTransform().LocalPosition().x / maxPullBack;
}

void SyringePullBack::Reset() {
    if (!startingPositionSet) {
        startingPosition = GetTransform().LocalPosition();
        startingPositionSet = true;
    }
    // Drops the last game's handlers, so a new game must subscribe after the reset, not before it.
    mouseUpEvent.Clear();
    mouseDownEvent.Clear();
    GetTransform().SetLocalPosition(startingPosition);
    interactable = true;
    mouseDown = false;
    ShowFeed();
}

void SyringePullBack::OnButtonDown(Engine::PointerEventData& eventData) {
    pointerId_ = eventData.pointerId;
    mouseDown = true;
    mouseDownEvent.Raise();
}

void SyringePullBack::OnButtonUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    // One pull per game: a release after it ends nothing more.
    if (!interactable) return;
    mouseDown = false;
    // Locked before the event is raised, so a handler that calls Reset does not have its unlocking
    // overwritten.
    interactable = false;
    mouseUpEvent.Raise();
}

void SyringePullBack::OnFrame() {
    if (!mouseDown || !interactable) return;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.fingerId != pointerId_) continue;
        PullTowards(Engine::Input::ToScreenPoint(touch.position), Engine::Time::DeltaTime());
        return;
    }
}

void SyringePullBack::PullTowards(glm::vec2 screenPoint, float deltaTime) {
    // The finger's place in the plunger's own parent space: the plunger keeps up with it, backwards
    // only, at most maxSpeed a second.
    const Engine::Node* parent = GetNode().Parent();
    const auto* space = parent != nullptr ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    glm::vec2 finger{};
    if (space == nullptr || !space->ScreenPointToLocalPoint(screenPoint, finger)) return;
    const glm::vec3 local = GetTransform().LocalPosition();
    const float dx = finger.x - local.x;
    if (dx < 0.0f && local.x > maxPullBack) {
        // Both values are negative, so the larger is the shorter step. At 900 units a second and a
        // 0.016 s frame the limit is -14.4: a finger 110 units away moves the plunger 14.4, one 5
        // units away moves it 5.
        const float step = std::max(dx, -maxSpeed.Value() * deltaTime);
        GetTransform().SetLocalPosition({std::max(maxPullBack, local.x + step), local.y, local.z});
    }
    ShowFeed();
}

void SyringePullBack::ShowFeed() {
    // Before its creation the bar's authored size is not taken yet: nothing to scale.
    if (!feedTaken_ || !feedTransform || maxPullBack == 0.0f) return;
    const float t = std::min(1.0f, std::abs((startingPosition.x - GetTransform().LocalPosition().x) / maxPullBack));
    feedTransform->SetSizeDelta({t * feedStartingWidth, feedTransform->SizeDelta().y});
    const glm::vec3 at = feedTransform->GetTransform().LocalPosition();
    // Moves the centre as the width changes, so the right edge stays put. With width 460 at x 90,
    // t = 0.5 gives width 230 at x 205, and the edge is at 320 as it is for t = 1.
    feedTransform->GetTransform().SetLocalPosition({feedStartingXPos + feedStartingWidth * 0.5f * (1.0f - t), at.y, 0.0f});
}

}  // namespace Vornel::Farm
