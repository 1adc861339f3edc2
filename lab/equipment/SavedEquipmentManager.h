#pragma once

#include <vector>

#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "lab/equipment/SavedEquipment.h"

namespace Vornel::SaveLoad {

// The lab's owned equipment and rooms with their levels, in purchase order, saved with the slot on
// the equipment manager's node. It loads at its creation, so it goes on the node before the
// manager, which resolves the entries at its own.
class SavedEquipmentManager : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    using EquipmentBase = Lab::Equipment::EquipmentBase;
    using SavedEquipment = Lab::Equipment::SavedEquipment;

    SavedEquipmentManager() { needSaving = true; }
    ~SavedEquipmentManager() override = default;

    std::vector<SavedEquipment>& PurchasedEquipment() { return purchasedEquipment; }
    const std::vector<SavedEquipment>& PurchasedEquipment() const { return purchasedEquipment; }

    // Keeps the entries whose item can be found; the others (an item gone from the game) are dropped.
    void Initialize();
    // Level 1, unless the item is owned already.
    void AddEquipment(EquipmentBase* item);
    bool HasPurchasedEquipment(const EquipmentBase* item) const;
    // The first entry of the item; none when it is not owned.
    SavedEquipment* GetSavedEquipment(const EquipmentBase* item);
    void RemoveEquipment(const EquipmentBase* item);

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<SavedEquipment> purchasedEquipment{};
};

}  // namespace Vornel::SaveLoad
