/*
 * Runs timed scales as routines. The public Scale overloads choose the values and the curve, mark
 * the start and launch a routine; the eased steps themselves are made in ScaleTo. Because ScaleTo
 * is virtual and uniform scales await it too, one override in a derived class changes them all.
 */
#include "presentation/movement/SimpleScaleTo.h"

#include <utility>

#include "engine/core/Transform.h"
#include "presentation/movement/EaseOverTime.h"

namespace Qev::Movement {

void SimpleScaleTo::OnEnabled() {
    // A component that disables itself after a scale plays it again at its next enable.
    if (scaleOnEnable) Scale();
}

Engine::Routine SimpleScaleTo::ScaleTo(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale,
                                       LerpsType easing, InOutType easingInOut) {
    // The scales are captured by value, and the node's scale follows the eased value while the
    // debugging field records the share.
    co_await EaseOverTime(timeToComplete, easing, easingInOut, [this, startScale, endScale](float eased, float share) {
        percentComplete_debugging = share;
        GetTransform().SetLocalScale(glm::mix(startScale, endScale, eased));
    });
    // Lands on the exact end, whatever value the last eased step gave.
    GetTransform().SetLocalScale(endScale);
    hasCompleted_debugging = true;
}

// Widens each number to a vector, so 0.5 becomes (0.5, 0.5, 0.5), and hands over to the virtual
// ScaleTo.
Engine::Routine SimpleScaleTo::UniformScale(float timeToComplete, float startScale, float endScale, LerpsType easing,
                                            InOutType easingInOut) {
    co_await ScaleTo(timeToComplete, glm::vec3(startScale), glm::vec3(endScale), easing, easingInOut);
}

Engine::RoutineHandle SimpleScaleTo::Scale() {
    return Scale(enableTimeToScale, startingScale, startingScaleEnd, easingType, inOutType);
}

// Ignores the easingType and inOutType fields and uses the plain Lerp curve; only Scale without
// arguments reads them.
Engine::RoutineHandle SimpleScaleTo::Scale(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale) {
    return Scale(timeToComplete, startScale, endScale, EasingLerps::Lerp, EasingLerps::None);
}

Engine::RoutineHandle SimpleScaleTo::Scale(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale,
                                           LerpsType easing, InOutType easingInOut) {
    hasStarted_debugging = true;
    return StartRoutine(ScaleTo(timeToComplete, startScale, endScale, easing, easingInOut));
}

Engine::RoutineHandle SimpleScaleTo::Scale(float timeToComplete, float startScale, float endScale) {
    return Scale(timeToComplete, startScale, endScale, EasingLerps::Lerp, EasingLerps::None);
}

Engine::RoutineHandle SimpleScaleTo::Scale(float timeToComplete, float startScale, float endScale, LerpsType easing,
                                           InOutType easingInOut) {
    // Set here as well, since this path starts its own routine and doesn't pass through the vector
    // overload.
    hasStarted_debugging = true;
    return StartRoutine(UniformScale(timeToComplete, startScale, endScale, easing, easingInOut));
}

void SimpleScaleTo::SwapScale() { std::swap(startingScale, startingScaleEnd); }

// The swap must come first, as Scale reads the fields when called. It also lasts: with 0 to 1 set,
// the first call plays 1 to 0, the second 0 to 1, and a scale on enable uses whichever order was
// left.
Engine::RoutineHandle SimpleScaleTo::ReverseScale() {
    SwapScale();
    return Scale();
}

}  // namespace Qev::Movement
