/*
 * A timer checked each frame calls SpawnNextObject, which picks an index, makes and places the
 * copy, runs the OnObjectSpawned hook and only then moves the index on.
 */
#include "presentation/spawn/BaseObjectSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Qev {

void BaseObjectSpawner::UpdateTimerForSpawn() {
    if (Engine::Time::GameTime() <= nextSpawnTime) return;
    SpawnNextObject();
    // Counted from now, not from the due time: at a rate of 1, a copy due at 3 but made at 5.5
    // puts the next at 6.5.
    nextSpawnTime = Engine::Time::GameTime() + spawnRate;
}

Engine::Node* BaseObjectSpawner::SpawnNextObject() {
    const int count = static_cast<int>(objectsToSpawn.size());
    if (count == 0) return nullptr;
    if (count > 1 && arraySpawnMethod == ArraySpawnTypes::Random) spawnID = Engine::Random::Range(0, count);
    // An index set from outside may lie past the list: it wraps round.
    spawnID = ((spawnID % count) + count) % count;
    Engine::Node* copy = GetWorld().Instantiate(objectsToSpawn[static_cast<std::size_t>(spawnID)]);
    if (!copy) return nullptr;
    Engine::Transform& t = copy->GetTransform();
    t.SetPosition(GetTransform().Position());
    t.SetRotation(GetTransform().Rotation() * t.LocalRotation());
    OnObjectSpawned(*copy);
    // A failed copy has returned by now, so the same entry is tried again next time.
    if (count > 1 && arraySpawnMethod == ArraySpawnTypes::InOrder) spawnID = (spawnID + 1) % count;
    return copy;
}

}  // namespace Qev
