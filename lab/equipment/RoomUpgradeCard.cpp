/*
 * Adapts the shop card to rooms: the highest level comes from the equipment manager, and reaching
 * it puts the card in its final state.
 */
#include "lab/equipment/RoomUpgradeCard.h"

#include "lab/equipment/EquipmentManager.h"

namespace Vornel::Lab::Equipment {

void RoomUpgradeCard::OnStarted() {
    // The free purchase comes before the base class starts, so the base start already finds the
    // room bought.
    if (isUnlockedFromStart && EquipmentManager::Exist()) {
        EquipmentManager::instance->EquipmentPurchase(linkedEquipment.Get(), true);
        cardState = PurchaseButtonStates::Upgraded;
        UpdateUI();
        CheckRequirmentNeeds();
    }
    EquipmentCard::OnStarted();
    // Tested at start too, so a room already at its highest level shows as complete without
    // waiting for an upgrade.
    if (EquipmentManager::Exist())
        CheckAndRemoveButtonIfFullyUpgraded(EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get()));
}

int RoomUpgradeCard::MaxLevel() const {
    return EquipmentManager::Exist() ? EquipmentManager::instance->MaxRoomUpgradeLevel() : 3;
}

void RoomUpgradeCard::SetStarLevel() {
    if (!EquipmentManager::Exist()) return;
    SetStars(EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get()), MaxLevel());
}

void RoomUpgradeCard::CheckAndRemoveButtonIfFullyUpgraded(int upgradeLevel) {
    EquipmentCard::CheckAndRemoveButtonIfFullyUpgraded(upgradeLevel);
    // With a highest level of 3, levels 3 and above set the final state; level 2 leaves the card
    // as the base class left it.
    if (upgradeLevel >= MaxLevel()) {
        cardState = PurchaseButtonStates::FullyUgraded;
        UpdateUI();
    }
}

}  // namespace Vornel::Lab::Equipment
