#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "presentation/movement/XYZ.h"

namespace Qev::Movement {

// Trails another node's world position on the chosen axes (the others held at 0). Each frame it
// closes a share of the gap: speed x frame time, times the distance too with the multiplier (so far
// behind it hurries). It always carries on from where it last put itself.
class LerpFollowPosition : public Engine::Component {
public:
    LerpFollowPosition() = default;
    ~LerpFollowPosition() override = default;

    glm::vec3 GetTargetPosition() const;

    void OnStarted() override;
    void OnFrame() override;

    Engine::Ref<Engine::Node> transformToFollow;
    XYZ lerpPositionFollowAxes{};
    float lerpPositionFollowSpeed = 0.2f;
    bool useDistancePositionLerpMultiplier = true;
    glm::vec3 position{0.0f};
};

}  // namespace Qev::Movement
