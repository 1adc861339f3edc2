#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/variables/EventVariable.h"
#include "lab/equipment/EquipmentBaseEnum.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Lab::Equipment {

// One item of the equipment shop, a room or a piece of equipment ("EQ_" + item under
// Data/Lab/Equipment/): its card, its prices and what must come first. An owned item has a level,
// 1 when bought and one more per upgrade; the shop keeps the levels, the item only its prices.
//
// The four listener lists are the scene's: rooms, cards and decorations hear of purchases,
// upgrades and removals through them. The asset outlives the scene, so the equipment manager
// empties them when the player leaves the lab.
class EquipmentBase : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "EQ_";
    static inline const std::string DATA_LOCATION = "Data/Lab/Equipment/";

    EquipmentBase() = default;
    ~EquipmentBase() override = default;

    const std::string& EquipmentName() const { return equipmentName; }
    const std::string& Description() const { return description; }
    Engine::Sprite* EquipmentCardImage() const { return equipmentCardImage.Get(); }
    Engine::Sprite* EquipmentPopupImage() const { return equipmentPopupImage.Get(); }
    int InitialPrice() const { return initialPrice; }
    ::CareerLevel CareerLevelNeededToUnlock() const { return careerLevelNeededToUnlock; }
    EquipmentBase* RoomNeededToUnlock() const { return roomNeededToUnlock.Get(); }
    // The asset name without its prefix, the key the shop and the saves use.
    std::string Key() const;

    // The price of the upgrade from this level: upgradeCost, plus level x multiplier above level 0.
    int GetUpgradeCost(int upgradeLevel) const;

    void VisitFields(Engine::FieldVisitor& v) override;
    // Prices below zero are reported when the file loads.
    void OnAfterRead() override;

    bool isRoom = false;
    std::string equipmentName = "Equipment Name ";
    std::string description = "Equipment descrip";
    Engine::Ref<Engine::Sprite> equipmentCardImage{};
    Engine::Ref<Engine::Sprite> equipmentPopupImage{};
    int initialPrice = 0;
    int upgradeCost = 0;
    int equipmentUpgradeCostMultiplier = 0;
    // How the item shows as a reward.
    Engine::Ref<Engine::DataAsset> rewardDisplayLevel{};
    ::CareerLevel careerLevelNeededToUnlock = ::CareerLevel::Undergraduate;
    Engine::Ref<EquipmentBase> roomNeededToUnlock{};
    EquipmentBaseEnum attachedEnum = EquipmentBaseEnum::EQ_ROOM_Lab;

    Engine::Event<> onPurchase{};
    Engine::Event<> onUpgrade{};
    Engine::Event<> onUnPurchase{};
    Engine::Event<> onUpdate{};
    // Raised by the shop's cards after a purchase or an upgrade: the stations the item improves
    // listen to them.
    Engine::Ref<Qev::EventVariable> OnEquipmentPurchased{};
    Engine::Ref<Qev::EventVariable> OnEquipmentUpgraded{};
};

}  // namespace Vornel::Lab::Equipment
