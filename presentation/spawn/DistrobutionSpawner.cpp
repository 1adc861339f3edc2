/*
 * On start the box's corners are taken into world space, one edge becomes a line, and SpawnObjects
 * steps along it, making each copy through the base spawner and then replacing the position it was
 * given. SpawnObjects reads the corners, line and spacing that OnStarted works out, so those have
 * to be set first.
 */
#include "presentation/spawn/DistrobutionSpawner.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

void DistrobutionSpawner::OnStarted() {
    BaseObjectSpawner::OnStarted();
    if (!spawnVolume) {
        ConsoleLog::PrintWarning(Describe() + " has no box to lay its copies out in; it makes none.");
        return;
    }
    cornerPoints = {};
    GetCornersOfBoxCollider();
    directionSpawnLine = cornerPoints[1] - cornerPoints[0];
    // One more gap than there are copies keeps both ends of the edge free: 3 divisions give 0.25,
    // so copies sit at 0.25, 0.5 and 0.75.
    spacing = 1.0f / static_cast<float>(numberOfDivisions + 1);
    SpawnObjects();
}

void DistrobutionSpawner::GetCornersOfBoxCollider() {
    const Engine::BoxCollider* box = spawnVolume.Get();
    if (!box) return;
    const glm::vec3 h = box->size * 0.5f;
    const Engine::Transform& t = box->GetTransform();
    for (int i = 0; i < 8; ++i) {
        // For example, i = 5 has bits 0 and 2 set, giving the signs (-1, +1, -1).
        const glm::vec3 sign{(i & 1) ? -1.0f : 1.0f, (i & 2) ? -1.0f : 1.0f, (i & 4) ? -1.0f : 1.0f};
        cornerPoints[static_cast<std::size_t>(i)] = t.TransformPoint(box->center + sign * h);
    }
}

glm::vec3 DistrobutionSpawner::GetBoundLeft() const {
    return spawnVolume ? spawnVolume->GetBounds().Min() : GetTransform().Position();
}

glm::vec3 DistrobutionSpawner::RandomPointInBox(glm::vec3 center, glm::vec3 size) {
    // Separate locals fix the order of the draws, which is unspecified among the arguments of one
    // call.
    const float r1 = Engine::Random::Value();
    const float r2 = Engine::Random::Value();
    const float r3 = Engine::Random::Value();
    return center + glm::vec3(size.x * (r1 - 0.5f), size.y * (r2 - 0.5f), size.z * (r3 - 0.5f));
}

void DistrobutionSpawner::SpawnObjects() {
    if (numberOfDivisions < 1) return;
    float along = spacing;
    for (int i = 0; i < numberOfDivisions; ++i, along += spacing) {
        Engine::Node* copy = SpawnNextObject();
        // Both offsets are drawn before the null check, so a failed copy uses up these random
        // numbers too.
        const float dx = Engine::Random::Range(xOffsetMin, xOffsetMax);
        const float dz = Engine::Random::Range(zOffsetMin, zOffsetMax);
        if (!copy) continue;
        Engine::Transform& t = copy->GetTransform();
        t.SetPosition(cornerPoints[0] + directionSpawnLine * along);
        t.Translate(t.Rotation() * glm::vec3(dx, 0.0f, dz));
    }
}

}  // namespace Qev
