/*
 * Flies one pooled icon from a source picture to a target. Inititalize copies the source's look,
 * stores the end callback and starts MoveTo, which moves the icon along a curve while a second
 * routine shrinks it. Every way a flight can end by itself or be switched off goes through Land,
 * so the controller gets its icon back.
 */
#include "gameui/rewards/RewardVisual.h"

#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "gameui/BezierCurveLerp.h"

namespace Vornel::UI {

// Flips the sign of the longer component, ties counting as y. For d = (100, 40) the bend is (-100,
// 40), and with r = 0.7 MoveTo's control point lies at start + (-20, 48): the icon first swings
// back, then sweeps over.
glm::vec3 RewardVisual::BendOf(const glm::vec3& d) {
    return std::fabs(d.x) <= std::fabs(d.y) ? glm::vec3(d.x, -d.y, d.z) : glm::vec3(-d.x, d.y, d.z);
}

bool RewardVisual::SetUpObject(Engine::RectTransform* originalObject) {
    if (originalObject == nullptr) return false;
    const auto* source = originalObject->GetNode().GetComponent<Engine::Image>();
    if (source == nullptr) return false;
    if (!thisRectTransform) thisRectTransform = GetComponent<Engine::RectTransform>();
    if (!thisImage) thisImage = GetComponent<Engine::Image>();
    if (!thisRectTransform || !thisImage) return false;
    thisImage->sprite = source->sprite;
    thisImage->preserveAspect = true;
    thisRectTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    thisRectTransform->SetSizeDelta(originalObject->Size());
    GetTransform().SetPosition(originalObject->GetTransform().Position());
    return true;
}

void RewardVisual::Inititalize(Engine::RectTransform* originalObject, Engine::RectTransform* destinationObject,
                               const RewardVisualController::MovementSettings& settings, Callback onComplete) {
    if (!SetUpObject(originalObject)) {
        Qev::ConsoleLog::PrintError("Failed to clone original object " +
                                    (originalObject != nullptr ? originalObject->GetNode().GetName() : std::string("(none)")));
        if (onComplete) onComplete();
        return;
    }
    movementSettings = settings;
    GetNode().SetActive(true);
    // The previous flight left the scale at zero.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    landing_ = std::move(onComplete);
    if (!IsActiveAndEnabled()) {
        // Under a node that is off: it cannot fly, so it lands where it is.
        Land();
        return;
    }
    StartRoutine(MoveTo(originalObject, destinationObject));
}

// Switched off mid-flight (its routine stops with it): it lands now rather than never; destroyed,
// it calls nobody.
void RewardVisual::OnDisabled() {
    if (IsPendingDestroy())
        landing_ = nullptr;
    else
        Land();
}

void RewardVisual::Land() {
    // The callback is taken out before it runs, because it switches the icon off, which brings
    // OnDisabled back here; the second call then finds nothing to run.
    Callback landing = std::exchange(landing_, nullptr);
    if (landing) landing();
}

// Holds references, since source or target may be destroyed before the routine reads them. Both
// positions are read once, so a target that moves during the flight is not followed.
Engine::Routine RewardVisual::MoveTo(Engine::Ref<Engine::RectTransform> originalObject,
                                     Engine::Ref<Engine::RectTransform> destinationObject) {
    if (!originalObject || !destinationObject) {
        Land();
        co_return;
    }
    const glm::vec3 start = originalObject->GetTransform().Position();
    const glm::vec3 end = destinationObject->GetTransform().Position();
    const glm::vec3 d = end - start;
    const float r = Engine::Random::Range(0.65f, 0.75f);
    const glm::vec3 control = start + 0.5f * d + BendOf(d) * r;
    StartRoutine(Qev::TransformRoutineLerps::Scale(&GetNode(), glm::vec3(0.0f), movementSettings.lerpSpeed, {},
                                                   Qev::EasingLerps::EaseOut, Qev::EasingLerps::Quad));
    co_await Util::BezierCurveLerp::Lerp(&GetNode(), start, end, control, 1.0f);
    Land();
}

}  // namespace Vornel::UI
