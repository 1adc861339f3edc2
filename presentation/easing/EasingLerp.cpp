/*
 * Hands the curve and its direction to a field visitor by name.
 */
#include "presentation/easing/EasingLerp.h"

namespace Qev {

void EasingLerp::VisitFields(Engine::FieldVisitor& v) {
    v("lerpType", lerpType);
    v("inoutType", inoutType);
}

}  // namespace Qev
