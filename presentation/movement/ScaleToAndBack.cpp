/*
 * Turns every scale of the base class into a round trip by overriding the one routine they all run
 * through, uniform scales included.
 */
#include "presentation/movement/ScaleToAndBack.h"

namespace Qev::Movement {

Engine::Routine ScaleToAndBack::ScaleTo(float timeToComplete, glm::vec3 startScale, glm::vec3 endScale,
                                        LerpsType easing, InOutType easingInOut) {
    // The qualified name bypasses virtual dispatch; a plain ScaleTo would call this override again
    // without end.
    co_await SimpleScaleTo::ScaleTo(timeToComplete, startScale, endScale, easing, easingInOut);
    co_await SimpleScaleTo::ScaleTo(timeToComplete, endScale, startScale, easing, easingInOut);
    if (disableAfterComplete) SetEnabled(false);
}

}  // namespace Qev::Movement
