#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/devtools/GizmoDrawer.h"

namespace Qev {

// Shows a rigid body's motion in the scene view: its velocity, its node's forward and its spin,
// each as a line of the same length from the node.
class RigidBodyDebugger : public GizmoDrawer {
public:
    RigidBodyDebugger() = default;
    ~RigidBodyDebugger() override = default;

    float lineLenght = 1.0f;
    Engine::Color velocityLine{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color forwardLine{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color angularVelocityLine{1.0f, 0.0f, 0.0f, 1.0f};
    int count = 0;
    Engine::Ref<Engine::Rigidbody> rb{};

protected:
    void DrawGizmoFunction() override;
};

}  // namespace Qev
