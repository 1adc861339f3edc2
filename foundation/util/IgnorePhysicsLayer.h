#pragma once

#include "engine/core/Component.h"

namespace Qev {

// Switches off, for the whole game, collisions between its node's layer and another layer, in 3D
// and or 2D physics, when it is created. Going away does not switch them back on.
class IgnorePhysicsLayer : public Engine::Component {
public:
    IgnorePhysicsLayer() = default;
    ~IgnorePhysicsLayer() override = default;

    int layerToIngore = 0;
    bool shouldBlock2D = false;
    bool shouldBlock3D = true;

protected:
    void OnCreated() override;
};

}  // namespace Qev
