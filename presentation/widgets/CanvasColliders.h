#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Qev::UI {

// Walls of 2D colliders just outside the four edges of the screen, seen through the canvas's
// world camera, so things thrown about the screen stay on it. Laid out again when the screen's
// size changes (a rotation).
class CanvasColliders : public Engine::Component {
public:
    CanvasColliders() = default;
    ~CanvasColliders() override = default;

    // Screen width and height in pixels.
    glm::vec2 RealResolution() const;
    // The world point of the screen's top-right corner, x and y.
    glm::vec2 WorldResolution() const;

    Engine::Ref<Engine::Canvas> CanvasToSurround{};
    // Any may be left unset.
    Engine::Ref<Engine::Node> top{};
    Engine::Ref<Engine::Node> bottom{};
    Engine::Ref<Engine::Node> left{};
    Engine::Ref<Engine::Node> right{};
    glm::vec2 resolution{0.0f};

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Layout();
    void Place(Engine::Node& edge, glm::vec2 anchor, glm::vec2 scale, glm::vec2 offset, glm::vec2 world);
    Engine::Camera* WorldCamera() const;
    float Depth(const Engine::Camera& camera) const;
};

}  // namespace Qev::UI
