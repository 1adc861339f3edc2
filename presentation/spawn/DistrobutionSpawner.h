#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "presentation/spawn/BaseObjectSpawner.h"

namespace Qev {

// Lays one batch of copies out when the scene starts, at even steps along a box's top front
// edge (from its +x end to its -x end), at the fractions 1/(n+1) ... n/(n+1) of it, each nudged by
// a random sideways and forward offset along its own axes. Nothing follows the batch.
class DistrobutionSpawner : public BaseObjectSpawner {
public:
    DistrobutionSpawner() = default;
    ~DistrobutionSpawner() override = default;

    void SpawnObjects();
    void GetCornersOfBoxCollider();
    glm::vec3 GetBoundLeft() const;
    static glm::vec3 RandomPointInBox(glm::vec3 center, glm::vec3 size);

    void OnStarted() override;

    Engine::Ref<Engine::BoxCollider> spawnVolume;
    int numberOfDivisions = 1;
    float spacing = 0.0f;
    float xOffsetMin = 0.0f;
    float xOffsetMax = 0.0f;
    float zOffsetMin = 0.0f;
    float zOffsetMax = 0.0f;
    glm::vec3 directionSpawnLine{0.0f};
    // Bit 0 of the index set: -x, bit 1: -y, bit 2: -z; corner 0 is (+x, +y, +z).
    std::array<glm::vec3, 8> cornerPoints{};

protected:
    void SpawnRulesUpdate() override {}
};

}  // namespace Qev
