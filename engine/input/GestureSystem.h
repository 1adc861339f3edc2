#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"

namespace Engine {

class Camera;
class Collider;
class Gesture;
class TouchLayer;

// Hands this frame's touches to the gestures they landed on, runs their recognition, then raises
// frameFinished (every frame, touches or not).
class GestureSystem : public WorldSystem {
public:
    // The world's gesture system (and its input system), added on first call; call between frames.
    static GestureSystem& Install(World& world);
    static GestureSystem* Current();

    Event<> frameFinished;

    // Touches the filter refuses when they land never reach a gesture (the UI lying over the
    // lab takes its own). Empty: every touch may.
    void SetTouchFilter(std::function<bool(const Touch&)> filter) { filter_ = std::move(filter); }

    // The collider seen under a screen point (bottom-left origin, y up) through the enabled touch
    // layers, nearest first; null when none. camera receives the layer's camera.
    static Collider* Pick(glm::vec2 screenPoint, Camera** camera = nullptr);

    void BeforeFrame(World& world) override;

private:
    // A touch that landed on gestures, with the layer that picked it.
    struct Owned {
        int fingerId = 0;
        Ref<TouchLayer> layer;
        std::vector<Ref<Gesture>> gestures;
        glm::vec2 last{0.0f};  // screen point
    };
    struct Picked {
        Collider* collider = nullptr;
        Camera* camera = nullptr;
        TouchLayer* layer = nullptr;
    };
    static Picked PickThroughLayers(glm::vec2 screenPoint);
    void Land(const Touch& touch, glm::vec2 screenPoint);

    std::function<bool(const Touch&)> filter_;
    std::vector<Owned> owned_;
    // Kept between frames: a frame allocates nothing once warm.
    std::vector<Touch> touches_;
    std::vector<Ref<Gesture>> order_;
    std::vector<GestureTouch> mine_;
};

}  // namespace Engine
