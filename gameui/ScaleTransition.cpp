/*
 * Both directions stop the running routine first, so two never write the scale at once and a
 * pending deactivation from Exit can't hide an element that has entered again.
 */
#include "gameui/ScaleTransition.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Vornel::Util {

void ScaleTransition::Initialise(float defaultTime) {
    // Zero or a negative time, the default argument included, keeps the current length.
    if (defaultTime > 0.0f) transitionTime = defaultTime;
}

void ScaleTransition::Enter() {
    transitionRoutine.Stop();
    GetNode().SetActive(true);
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    StartScaling(1.0f, enterScaleLerpType, enterScaleLerpInOutType, false);
}

void ScaleTransition::Exit(bool disableOnComplete) {
    transitionRoutine.Stop();
    StartScaling(0.0f, exitScaleLerpType, exitScaleLerpInOutType, disableOnComplete);
}

void ScaleTransition::StartScaling(float scale, Qev::EasingLerps::EasingLerpsType lerpType,
                                   Qev::EasingLerps::EasingInOutType inOutType, bool disableOnComplete) {
    // When the component isn't active and enabled, the end state is applied at once, including the
    // deactivation.
    if (!IsActiveAndEnabled()) {
        GetTransform().SetLocalScale(glm::vec3(scale));
        if (disableOnComplete) GetNode().SetActive(false);
        return;
    }
    transitionRoutine = StartRoutine(ScaleToSize(scale, lerpType, inOutType, disableOnComplete));
}

Engine::Routine ScaleTransition::ScaleToSize(float scale, Qev::EasingLerps::EasingLerpsType lerpType,
                                             Qev::EasingLerps::EasingInOutType inOutType, bool disableOnComplete) {
    const glm::vec3 start = GetTransform().LocalScale();
    const glm::vec3 goal{scale};
    // Copied once, so a later Initialise affects the next run and not this one. A length of zero
    // skips the loop, and with it the division.
    const float duration = transitionTime;
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        const float t = std::min(timer / duration, 1.0f);
        // Only t is clamped, not the eased value. Going from 0.4 to 0 with an eased value of 0.5
        // gives 0.2.
        GetTransform().SetLocalScale(start + (goal - start) * Qev::EasingLerps::EasingLerp(lerpType, inOutType, t, 0.0f, 1.0f, 1.0f));
    }
    GetTransform().SetLocalScale(goal);
    if (disableOnComplete) GetNode().SetActive(false);
}

}  // namespace Vornel::Util
