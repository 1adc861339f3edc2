#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace Testing {

// A headless world for tests: a temporary data folder, fixed frame steps, and a clean asset store.
class TestWorld {
public:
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
    // Drops the world and makes a fresh one on the same data folder, as a restart of the app would.
    void Restart();
    // Reads assets from the given folder (default: the game's Data/).
    void UseAssetRoot(const std::string& folder);

private:
    double frameDelta_;
    std::string dataDir_;
    std::unique_ptr<Engine::World> world_;
};

}  // namespace Testing
