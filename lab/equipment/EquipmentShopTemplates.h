#pragma once

#include "engine/core/Node.h"

namespace Vornel::Lab::Equipment {

// The equipment shop as object templates, from the game's kit: the menu with its ROOMS,
// EQUIPMENT and BOOSTS pages (a card per item of the catalogue under Data/Lab/Equipment/), the
// pop-up of a newly bought item over it, and the burst over a card's button at each upgrade.
class EquipmentShopTemplates {
public:
    static constexpr const char* kEquipmentMenu = "EquipmentMenu";
    static constexpr const char* kUpgradeBurst = "EquipmentUpgradeBurst";
    static constexpr float kRoomCardHeight = 372.0f;
    static constexpr float kItemCardHeight = 330.0f;

    EquipmentShopTemplates() = delete;

    static void BuildEquipmentMenu(Engine::Node& root);
    static void BuildUpgradeBurst(Engine::Node& root);
};

}  // namespace Vornel::Lab::Equipment
