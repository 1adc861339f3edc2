#pragma once

#include "engine/core/Object.h"
#include "presentation/movement/SimpleConstantDirectionalMove.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Qev::Movement {

// A drifting UI element that comes back: once it has been on screen and then leaves it, it jumps
// to startingRect's x (keeping its y) and drifts in again, with a fresh speed when it is random.
class WrappingMovementUIElement : public SimpleConstantDirectionalMove {
public:
    WrappingMovementUIElement() = default;
    ~WrappingMovementUIElement() override = default;

    void OnCreated() override;
    void OnFrame() override;

    void MoveToStartIfOverlapping();

    // The main camera when unset.
    Engine::Ref<Engine::Camera> cam{};
    // Where the element re-enters.
    Engine::Ref<Engine::RectTransform> startingRect{};
    Engine::Ref<Engine::RectTransform> rect{};
    // Not yet come into view.
    bool offscreen = true;
};

}  // namespace Qev::Movement
