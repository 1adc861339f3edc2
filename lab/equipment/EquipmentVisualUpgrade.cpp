/*
 * At start each entry is first hidden, then linked, and last shown if its item is already owned.
 */
#include "lab/equipment/EquipmentVisualUpgrade.h"

namespace Vornel::Lab::Equipment {

void EquipmentVisualUpgrade::OnStarted() {
    for (EquipmentObjectsToShowOnPurchase& entry : equipmentUpgradesAndTheirInSceneObjects) {
        entry.HideObjects();
        entry.LinkEvent();
        entry.ShowIfPurchased();
    }
}

}  // namespace Vornel::Lab::Equipment
