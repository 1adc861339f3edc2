/*
 * Keeps the list of owned items, matching entries by key and not by pointer, so lookups work even
 * before the entries are resolved. Initialize has to follow loading, as it works on the entries
 * already in the list.
 */
#include "lab/equipment/SavedEquipmentManager.h"

#include <algorithm>

#include "foundation/log/ConsoleLog.h"
#include "lab/equipment/EquipmentBase.h"

namespace Vornel::SaveLoad {

namespace {
bool Names(const Lab::Equipment::SavedEquipment& entry, const Lab::Equipment::EquipmentBase* item) {
    return item != nullptr && entry.equipmentName == item->Key();
}
}  // namespace

void SavedEquipmentManager::Initialize() {
    // An entry also fails while there is no equipment manager, so one must exist before this runs,
    // or the whole list is dropped.
    std::erase_if(purchasedEquipment, [](SavedEquipment& entry) {
        if (entry.Initialize()) return false;
        Qev::ConsoleLog::PrintWarning("Equipment] The saved item '" + entry.equipmentName +
                                      "' is not in the game any more; it is dropped");
        return true;
    });
}

void SavedEquipmentManager::AddEquipment(EquipmentBase* item) {
    // An item held at level 3 stays at 3: adding it again changes nothing.
    if (item == nullptr || GetSavedEquipment(item) != nullptr) return;
    purchasedEquipment.emplace_back(item, 1);
}

bool SavedEquipmentManager::HasPurchasedEquipment(const EquipmentBase* item) const {
    auto it = std::find_if(purchasedEquipment.begin(), purchasedEquipment.end(),
                           [item](const SavedEquipment& e) { return Names(e, item); });
    // An entry at level 0 does not count as owned here, though GetSavedEquipment still returns it.
    return it != purchasedEquipment.end() && it->upgradeLevel > 0;
}

// The pointer leads into the vector, so it must not be kept across an add or a removal, which can
// move the entries.
Lab::Equipment::SavedEquipment* SavedEquipmentManager::GetSavedEquipment(const EquipmentBase* item) {
    auto it = std::find_if(purchasedEquipment.begin(), purchasedEquipment.end(),
                           [item](const SavedEquipment& e) { return Names(e, item); });
    return it != purchasedEquipment.end() ? &*it : nullptr;
}

void SavedEquipmentManager::RemoveEquipment(const EquipmentBase* item) {
    // Removes duplicates of the item too; a null item matches nothing.
    std::erase_if(purchasedEquipment, [item](const SavedEquipment& e) { return Names(e, item); });
}

void SavedEquipmentManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSceneBehaviour::VisitFields(v);
    v("purchasedEquipment", purchasedEquipment);
}

}  // namespace Vornel::SaveLoad
