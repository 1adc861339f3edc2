#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "presentation/spawn/ArraySpawnTypes.h"

namespace Engine {
class Node;
}

namespace Qev {

// Copies object templates (by their registered names) at its own place, one every spawnRate
// seconds of game time from the first frame on, in order or at random. A slow frame makes one copy,
// never a backlog.
class BaseObjectSpawner : public Engine::Component {
public:
    BaseObjectSpawner() = default;
    ~BaseObjectSpawner() override = default;

    // One copy now, at the top of the scene; none without templates.
    virtual Engine::Node* SpawnNextObject();
    void UpdateTimerForSpawn();

    void OnFrame() override { SpawnRulesUpdate(); }

    std::vector<std::string> objectsToSpawn;
    ArraySpawnTypes arraySpawnMethod = ArraySpawnTypes::Random;
    // Seconds between two copies.
    float spawnRate = 1.0f;
    double nextSpawnTime = 0.0;
    int spawnID = 0;

protected:
    virtual void SpawnRulesUpdate() { UpdateTimerForSpawn(); }
    virtual void OnObjectSpawned(Engine::Node& spawned) { (void)spawned; }
};

}  // namespace Qev
