#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

// Keeps a turning page's mask and shadow on its fold line: the page's front turns by twice the
// angle its corner has left to travel, the mask sits halfway between the effect's corner and the
// front's, turned by half that, and the shadow rides with the mask at right angles to it. The
// effect's own node stays pinned at its place.
class CurlEf : public Engine::Component {
public:
    CurlEf() = default;
    ~CurlEf() override = default;

    void OnLateFrame() override;

    Engine::Ref<Engine::Node> _Front;
    Engine::Ref<Engine::Node> _Mask;
    Engine::Ref<Engine::Node> _GradOutter;
    glm::vec3 _Pos = glm::vec3(-240.0f, -470.0f, 0.0f) * 0.01f;
};
