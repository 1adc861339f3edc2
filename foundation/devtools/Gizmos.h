#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace Qev {

// The editor's scene-view lines. There is no editor here: drawing only records the lines of the
// current debug pass, for a viewer or a test to read.
class Gizmos {
public:
    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Engine::Color color{};
    };

    Gizmos() = delete;

    static void DrawLine(const glm::vec3& from, const glm::vec3& to, const Engine::Color& color) {
        Lines().push_back({from, to, color});
    }
    static std::vector<Line>& Lines() {
        static std::vector<Line> lines;
        return lines;
    }
};

}  // namespace Qev
