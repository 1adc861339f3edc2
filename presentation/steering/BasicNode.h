#pragma once

#include "engine/core/Component.h"

namespace Qev::AI {

// Marks a node of a path; a path takes every node below it, marked or not.
class BasicNode : public Engine::Component {
public:
    BasicNode() = default;
    ~BasicNode() override = default;
};

}  // namespace Qev::AI
