/*
 * Slides a UI element between its resting place and a spot just outside one edge of the canvas.
 * OnCreated records the resting place, from which both ends of later slides are worked out.
 * Positions are kept in canvas units from the canvas's lower left corner; CanvasPosition and
 * MoveTo convert from and to world space and must stay inverses. Enter and Exit stop the running
 * slide before Slide starts the next.
 */
#include "gameui/LerpInTransition.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Vornel::Util {

namespace {
using Qev::EasingLerps;
}

Engine::RectTransform* LerpInTransition::CanvasRect() const {
    if (Engine::RectTransform* set = canvasRectTransform.Get()) return set;
    Engine::Canvas* canvas = GetNode().GetComponentInParent<Engine::Canvas>();
    if (!canvas) return nullptr;
    return &Engine::RectTransform::Of(canvas->RootCanvas()->GetNode());
}

glm::vec3 LerpInTransition::CanvasPosition() const {
    const glm::vec3 world = GetTransform().Position();
    const Engine::RectTransform* canvas = CanvasRect();
    if (!canvas) return world;
    const glm::vec3 local = canvas->GetTransform().InverseTransformPoint(world);
    const Engine::Rect r = canvas->GetRect();
    // The rect's corner is taken off to move the origin there: with r.x at -500, a local x of 0
    // becomes 500.
    return {local.x - r.x, local.y - r.y, local.z};
}

void LerpInTransition::MoveTo(const glm::vec3& canvasPosition) {
    const Engine::RectTransform* canvas = CanvasRect();
    if (!canvas) {
        GetTransform().SetPosition(canvasPosition);
        return;
    }
    const Engine::Rect r = canvas->GetRect();
    GetTransform().SetPosition(
        canvas->GetTransform().TransformPoint({canvasPosition.x + r.x, canvasPosition.y + r.y, canvasPosition.z}));
}

glm::vec3 LerpInTransition::GetOffScreenPosition(TransitionSide side) const {
    const Engine::RectTransform* canvas = CanvasRect();
    const Engine::RectTransform* own = rectTransform.Get();
    // With nothing to measure, the resting place is returned and the slide goes nowhere.
    if (!canvas || !own) return initialPosition;
    const glm::vec2 canvasSize = canvas->GetRect().Size();
    // The element's size in canvas units, its own scales below the canvas taken in.
    const glm::vec3 scale = GetTransform().LossyScale() / canvas->GetTransform().LossyScale();
    const float w = own->GetRect().width * scale.x, h = own->GetRect().height * scale.y;
    const glm::vec2 pivot = own->Pivot();
    const glm::vec3 p = initialPosition;
    // The pivot is set so the element just touches the edge from outside: 200 wide with pivot 0.5
    // on a 1000-wide canvas gives x -100 on the left and 1100 on the right.
    switch (side) {
        case TransitionSide::Top: return {p.x, canvasSize.y + h * pivot.y, p.z};
        case TransitionSide::Bottom: return {p.x, -h * (1.0f - pivot.y), p.z};
        case TransitionSide::Left: return {-w * (1.0f - pivot.x), p.y, p.z};
        case TransitionSide::Right: return {canvasSize.x + w * pivot.x, p.y, p.z};
    }
    return p;
}

void LerpInTransition::OnCreated() {
    rectTransform = &Engine::RectTransform::Of(GetNode());
    initialPosition = CanvasPosition();
    Initialise(-1.0f);
}

void LerpInTransition::Initialise(float defaultTime) {
    // Zero or less keeps the duration already set, which is what OnCreated relies on.
    if (defaultTime > 0.0f) transitionDuration = defaultTime;
    if (!startHidden) return;
    MoveTo(GetOffScreenPosition(transitionIn.transitionSide));
    GetNode().SetActive(false);
}

void LerpInTransition::Enter() {
    // Activation comes first, as Slide animates only on an active node. Exit, by contrast, starts
    // from wherever the element is.
    GetNode().SetActive(true);
    lerpRoutine.Stop();
    MoveTo(GetOffScreenPosition(transitionIn.transitionSide));
    Slide(transitionIn, true, false);
}

void LerpInTransition::Exit(bool disableOnComplete) {
    lerpRoutine.Stop();
    Slide(transitionOut, false, disableOnComplete);
}

void LerpInTransition::Slide(const LerpInOut& lerp, bool slidingIn, bool disableOnComplete) {
    // An inactive element goes straight to the end state instead of starting a routine.
    if (!IsActiveAndEnabled()) {
        MoveTo(slidingIn ? initialPosition : GetOffScreenPosition(lerp.transitionSide));
        if (disableOnComplete) GetNode().SetActive(false);
        return;
    }
    lerpRoutine = StartRoutine(LerpToLocalPosition(lerp, slidingIn, disableOnComplete));
}

// The settings are taken by value so the coroutine owns a copy across its waits.
Engine::Routine LerpInTransition::LerpToLocalPosition(LerpInOut lerpType, bool slidingIn, bool disableOnComplete) {
    const glm::vec3 start = CanvasPosition();
    const glm::vec3 goal = slidingIn ? initialPosition : GetOffScreenPosition(lerpType.transitionSide);
    const glm::vec3 diff = goal - start;
    float timer = 0.0f;
    // A duration of zero skips the loop, and with it the division; the final MoveTo still reaches
    // the goal.
    while (timer < transitionDuration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        const float t = std::min(timer / transitionDuration, 1.0f);
        MoveTo(start + diff * EasingLerps::EasingLerp(lerpType.lerpType, lerpType.inOutType, t, 0.0f, 1.0f, 1.0f));
    }
    MoveTo(start + diff);
    if (disableOnComplete) GetNode().SetActive(false);
}

}  // namespace Vornel::Util
