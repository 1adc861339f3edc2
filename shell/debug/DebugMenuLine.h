#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Vornel::DebugMenu {

// One line of a debug list: a copy of the template at the container's origin, unturned; none when
// the template is unknown.
inline Engine::Node* MakeDebugMenuLine(Engine::World& world, const std::string& templateName, Engine::Node& container) {
    Engine::Node* line = world.Instantiate(templateName, &container);
    if (line == nullptr) return nullptr;
    line->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    line->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return line;
}

}  // namespace Vornel::DebugMenu
