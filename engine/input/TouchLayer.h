#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Layers.h"

namespace Engine {

class Camera;

// Lets touches reach the gestures of the colliders seen through a camera: put it on a camera's
// node. Disabling it is the switch that turns 3D touch gestures off (running ones are cancelled);
// without an enabled touch layer no gesture gets a touch. With several, the camera drawn last
// (highest depth) picks first.
class TouchLayer : public Component {
public:
    // Colliders on these layers can be picked.
    LayerMask layerMask = Layers::kAll;

    // The camera on this node, else the main camera.
    Camera* GetCamera() const;

    // Every enabled touch layer on an active node, in the order they were enabled.
    static const std::vector<TouchLayer*>& Enabled();
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
