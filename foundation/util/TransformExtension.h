#pragma once

#include <string>

#include "engine/core/Node.h"

namespace Engine {
class World;
}

namespace Qev {

class TransformExtension {
public:
    TransformExtension() = delete;

    // Each level looks at its own children before descending, depth first in child order; the
    // parent itself never matches. Null when there is none.
    static Engine::Node* FindDeepChild(const Engine::Node& parent, const std::string& name);

    // The first node of the world carrying the tag, in hierarchy order, active in the hierarchy
    // (or any, with includeInactive); null when there is none. A walk of the whole world: for
    // set-up, never for a frame.
    static Engine::Node* FindWithTag(const Engine::World& world, const std::string& tag, bool includeInactive = false);
};

}  // namespace Qev
