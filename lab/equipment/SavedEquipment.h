#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Vornel::Lab::Equipment {

class EquipmentBase;

// One owned item in the saved record: its key (the asset name without "EQ_") and its level. The
// asset itself is found again by the key on load.
class SavedEquipment : public Engine::Serializable {
public:
    SavedEquipment() = default;
    SavedEquipment(EquipmentBase* item, int level);

    EquipmentBase* Equipment() const { return equipment.Get(); }
    void Increment() { ++upgradeLevel; }
    // Finds the asset by the key through the equipment manager; false for an empty key, no manager
    // or no such item.
    bool Initialize();

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string equipmentName{};
    int upgradeLevel = 0;
    Engine::Ref<EquipmentBase> equipment{};
};

}  // namespace Vornel::Lab::Equipment
