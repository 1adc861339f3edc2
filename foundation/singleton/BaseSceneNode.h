#pragma once

#include "engine/core/Component.h"

namespace Qev {

// Common base of small scene behaviours; it adds nothing of its own.
class BaseSceneNode : public Engine::Component {
public:
    BaseSceneNode() = default;
    ~BaseSceneNode() override = default;
};

}  // namespace Qev
