#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "lab/equipment/EquipmentBase.h"

namespace Vornel::Lab::Equipment {

// Scene nodes that stand in the lab while an item is owned: a bought microscope on the bench, a TV
// on the staff room's wall.
class EquipmentObjectsToShowOnPurchase {
public:
    EquipmentObjectsToShowOnPurchase() = default;
    explicit EquipmentObjectsToShowOnPurchase(EquipmentBase* item) : linkedEquipment(item) {}

    // Shows the nodes when the item is bought and hides them when it is given back; the links last
    // as long as this record.
    void LinkEvent();
    void ShowObjects();
    void HideObjects();
    void ShowIfPurchased();

    Engine::Ref<EquipmentBase> linkedEquipment{};
    std::vector<Engine::Ref<Engine::Node>> objectsToShowOnPurchase{};

private:
    Engine::Subscriptions links_{};
};

}  // namespace Vornel::Lab::Equipment
