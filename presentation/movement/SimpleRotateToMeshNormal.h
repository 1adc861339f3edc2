#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Qev::Movement {

// Leans its node's forward axis along the normal of the nearest tagged surface within reach (the
// direction from the surface's closest point to the node), its right axis kept level with the
// world. Runs in the physics step; the last surface the query lists wins.
class SimpleRotateToMeshNormal : public Engine::Component {
public:
    SimpleRotateToMeshNormal() = default;
    ~SimpleRotateToMeshNormal() override = default;

    void OnPhysicsStep() override;

    std::string sceneNodeToCollideWithTag = "CustomizeObjectDropPlane";
    float hitRadius = 1.0f;
    bool hittingSuitableObject = false;
    Engine::Ref<Engine::Node> collidingObject;
    glm::vec3 crossVector{0.0f};
    // Editor drawing of the axes and the reach; we have no editor, so they only travel with the data.
    bool debugTransform = false;
    bool debugSphere = false;
};

}  // namespace Qev::Movement
