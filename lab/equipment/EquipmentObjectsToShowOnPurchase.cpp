/*
 * Switches a set of scene nodes on and off with one item's purchase, through its events or by a
 * check of its level.
 */
#include "lab/equipment/EquipmentObjectsToShowOnPurchase.h"

#include "lab/equipment/EquipmentManager.h"

namespace Vornel::Lab::Equipment {

void EquipmentObjectsToShowOnPurchase::LinkEvent() {
    if (!linkedEquipment) return;
    // The handlers capture this, so a linked record must stay at its address.
    links_.Add(linkedEquipment->onPurchase.Add([this] { ShowObjects(); }));
    links_.Add(linkedEquipment->onUnPurchase.Add([this] { HideObjects(); }));
}

void EquipmentObjectsToShowOnPurchase::ShowObjects() {
    for (auto& node : objectsToShowOnPurchase)
        if (node) node->SetActive(true);
}

void EquipmentObjectsToShowOnPurchase::HideObjects() {
    for (auto& node : objectsToShowOnPurchase)
        if (node) node->SetActive(false);
}

void EquipmentObjectsToShowOnPurchase::ShowIfPurchased() {
    // Level -1 means not owned: level 0 already shows the nodes, and -1 leaves them as they are.
    if (EquipmentManager::Exist() && EquipmentManager::instance->GetUpgradeLevel(linkedEquipment.Get()) != -1) ShowObjects();
}

}  // namespace Vornel::Lab::Equipment
