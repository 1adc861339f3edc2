/*
 * Adds the marking system once; marking a world again changes nothing.
 */
#include "engine/core/UnattendedRun.h"

#include <memory>

namespace Engine {

void UnattendedRun::Mark(World& world) {
    if (!IsMarked(world)) world.AddSystem(std::make_unique<UnattendedRun>());
}

}  // namespace Engine
