#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Qev::AI {

// A path: the active nodes below its own node, at any depth, in hierarchy order, taken once at
// creation.
class BasicPath : public Engine::Component {
public:
    BasicPath() = default;
    ~BasicPath() override = default;

    void OnCreated() override;

    const std::vector<Engine::Ref<Engine::Node>>& GetNodes() const { return pathNodes; }
    // The node before the last below it; the only one when there is one; none without any.
    Engine::Node* GetPreviousNodeObject() const;

    std::vector<Engine::Ref<Engine::Node>> pathNodes;
};

}  // namespace Qev::AI
