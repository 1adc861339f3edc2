#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

// A strip of straight segments through its points, facing the camera, widths and colours blended
// from start to end along its length.
class LineRenderer : public RendererComponent {
public:
    LineRenderer() = default;
    ~LineRenderer() override = default;

    // World points when useWorldSpace, else local to the node.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }
    const std::vector<glm::vec3>& Positions() const { return positions_; }

    void Draw(const CameraDraw& draw) override;
    glm::vec3 SortPoint() const override;

private:
    glm::vec3 WorldPoint(int index) const;

    std::vector<glm::vec3> positions_;
    // Kept between frames: drawing a line allocates nothing once warm.
    std::vector<glm::vec2> points_;
    std::vector<float> along_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
