/*
 * Ties a saved key and level to the live item. Only those two are visited as fields, so a loaded
 * entry has no item until Initialize succeeds.
 */
#include "lab/equipment/SavedEquipment.h"

#include "lab/equipment/EquipmentBase.h"
#include "lab/equipment/EquipmentManager.h"

namespace Vornel::Lab::Equipment {

// A null item gives an empty key, which Initialize refuses.
SavedEquipment::SavedEquipment(EquipmentBase* item, int level)
    : equipmentName(item != nullptr ? item->Key() : std::string()), upgradeLevel(level), equipment(item) {}

bool SavedEquipment::Initialize() {
    if (equipmentName.empty() || !EquipmentManager::Exist()) return false;
    equipment = EquipmentManager::instance->GetEquipment(equipmentName);
    return static_cast<bool>(equipment);
}

void SavedEquipment::VisitFields(Engine::FieldVisitor& v) {
    v("equipmentName", equipmentName);
    v("upgradeLevel", upgradeLevel);
}

}  // namespace Vornel::Lab::Equipment
