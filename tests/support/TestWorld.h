#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Testing {

// A headless world for tests: a temporary data folder, fixed frame steps, and a clean asset store.
class TestWorld {
public:
    static constexpr std::uint32_t kSeed = 20261227u;

    explicit TestWorld(double frameDelta = 1.0 / 60.0);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine::World& World() { return *world_; }
    const std::string& DataDir() const { return dataDir_; }
    double FrameDelta() const { return frameDelta_; }

    void Step(int frames = 1);
    // Steps whole frames until at least this many unscaled seconds have passed.
    void StepSeconds(double seconds);
    // Drops the world and makes a fresh one on the same data folder, as a restart of the app would:
    // only what was written to files (saves, Settings::Save) comes back.
    void Restart();
    // Reads assets from the given folder (default: the game's Data/).
    void UseAssetRoot(const std::string& folder);

    // --- input, in window pixels (top-left origin, y down; Input::ToWindowPoint converts a screen
    // point). Each adds the input and gesture systems when missing.
    void UseInput();
    // Queued for the next frame; no frame is stepped.
    void InjectTouch(int fingerId, Engine::TouchPhase phase, glm::vec2 windowPoint);
    // Down, one frame, up, one frame: steps 2 frames.
    void Tap(glm::vec2 windowPoint, int fingerId = 0);
    // Down, one frame, then evenly to `to` over `frames` frames, then up and one more frame:
    // steps frames + 2.
    void Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId = 0);
    // Pressed for one frame, released in the next: steps 2 frames.
    void PressKey(Engine::KeyCode key);

private:
    double frameDelta_;
    std::string dataDir_;
    std::unique_ptr<Engine::World> world_;
};

}  // namespace Testing
