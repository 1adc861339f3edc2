#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::Util {

// Throws its node in an arc to a point, scaling it on the way, and destroys the node on arrival.
class MoveAndDestroy : public Engine::Component {
public:
    static constexpr float kFlightSpeed = 1.5f;
    static constexpr float kScaleSpeed = 2.5f;

    MoveAndDestroy() = default;
    ~MoveAndDestroy() override = default;

    // The arc's control point stands as far above the midpoint as the throw is long.
    void Go(glm::vec3 targetPosition, glm::vec3 targetScale, Qev::EasingLerp scaleLerp);
};

}  // namespace Vornel::Util
