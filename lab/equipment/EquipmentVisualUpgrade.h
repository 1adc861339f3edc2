#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "lab/equipment/EquipmentObjectsToShowOnPurchase.h"

namespace Vornel::Lab::Equipment {

// The lab's decorations of owned items: each shows while its item is owned, from the start for
// those owned already, from their purchase for the others. The list is filled before the first
// frame and not changed after: its entries are linked where they stand.
class EquipmentVisualUpgrade : public Engine::Component {
public:
    EquipmentVisualUpgrade() = default;
    ~EquipmentVisualUpgrade() override = default;

    std::vector<EquipmentObjectsToShowOnPurchase> equipmentUpgradesAndTheirInSceneObjects{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Lab::Equipment
