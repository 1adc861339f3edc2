#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Vornel::Lab::Station {

// Where members stand at a station, each spot facing one way or the other.
class StaffPlacementLocations : public Engine::Component {
public:
    struct StaffPlacement {
        Engine::Ref<Engine::Node> transform{};
        // The member placed there is mirrored.
        bool facingDirection = false;
    };

    StaffPlacementLocations() = default;
    ~StaffPlacementLocations() override = default;

    std::vector<StaffPlacement> staffPlatform{};
};

}  // namespace Vornel::Lab::Station
