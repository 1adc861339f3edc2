#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Qev::Movement {

// Points one of its node's axes along the main camera's matching axis, or against it (the
// default: its forward looks back at the viewer).
class FaceCamera : public Engine::Component {
public:
    enum class AxisToFollow : std::int32_t { Forward = 0, Right = 1, Up = 2 };

    FaceCamera() = default;
    ~FaceCamera() override = default;

    void OnFrame() override;

    AxisToFollow axisToFollow = AxisToFollow::Forward;
    bool negative = true;
};

}  // namespace Qev::Movement
