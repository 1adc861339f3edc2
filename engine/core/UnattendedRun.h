#pragma once

#include "engine/core/World.h"

namespace Engine {

// Marks a world that nobody watches or touches, such as a headless run of whole days: whatever
// waits there for a player's tap goes on by itself instead. Whoever runs the world that way marks
// it; a world is watched until then.
class UnattendedRun : public WorldSystem {
public:
    static void Mark(World& world);
    static bool IsMarked(const World& world) { return world.GetSystem<UnattendedRun>() != nullptr; }
};

}  // namespace Engine
