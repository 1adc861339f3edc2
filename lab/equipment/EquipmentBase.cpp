/*
 * Answers the shop's questions about one item from the fields read out of its asset: its key and
 * the price of an upgrade. The item holds no level of its own, so the caller passes one in.
 */
#include "lab/equipment/EquipmentBase.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/StringExtension.h"

namespace Vornel::Lab::Equipment {

ENGINE_REGISTER_ASSET(EquipmentBase);

std::string EquipmentBase::Key() const { return Qev::Extensions::StringExtension::Remove(GetName(), PREFIX); }

int EquipmentBase::GetUpgradeCost(int upgradeLevel) const {
    // The level's part in whole numbers, the sum in single precision, then down to a whole price.
    const int levelPart = upgradeLevel <= 0 ? 0 : upgradeLevel * equipmentUpgradeCostMultiplier;
    // With upgradeCost 100 and a multiplier of 50, level 2 gives 100 + 100 = 200, while level 0 or
    // -1 gives the bare 100.
    return static_cast<int>(static_cast<float>(levelPart) + static_cast<float>(upgradeCost));
}

// The four plain events are left out, so listeners are not part of the asset's data.
void EquipmentBase::VisitFields(Engine::FieldVisitor& v) {
    v("isRoom", isRoom);
    v("equipmentName", equipmentName);
    v("description", description);
    v("equipmentCardImage", equipmentCardImage);
    v("equipmentPopupImage", equipmentPopupImage);
    v("initialPrice", initialPrice);
    v("upgradeCost", upgradeCost);
    v("equipmentUpgradeCostMultiplier", equipmentUpgradeCostMultiplier);
    v("rewardDisplayLevel", rewardDisplayLevel);
    v("careerLevelNeededToUnlock", careerLevelNeededToUnlock);
    v("roomNeededToUnlock", roomNeededToUnlock);
    v("attachedEnum", attachedEnum);
    v("OnEquipmentPurchased", OnEquipmentPurchased);
    v("OnEquipmentUpgraded", OnEquipmentUpgraded);
}

// The check only logs; the values stay as they were read.
void EquipmentBase::OnAfterRead() {
    if (initialPrice < 0 || upgradeCost < 0 || equipmentUpgradeCostMultiplier < 0)
        Qev::ConsoleLog::PrintWarning("Equipment] " + GetName() + ": a price below zero");
}

}  // namespace Vornel::Lab::Equipment
