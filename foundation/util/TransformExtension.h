#pragma once

#include <string>

#include "engine/core/Node.h"

namespace Qev {

class TransformExtension {
public:
    TransformExtension() = delete;

    // Each level looks at its own children before descending, depth first in child order; the
    // parent itself never matches. Null when there is none.
    static Engine::Node* FindDeepChild(const Engine::Node& parent, const std::string& name);
};

}  // namespace Qev
