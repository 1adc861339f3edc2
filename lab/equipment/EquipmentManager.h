#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/EventVariable.h"
#include "foundation/variables/IntVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/equipment/EquipmentBase.h"
#include "lab/equipment/SavedEquipmentManager.h"

namespace Vornel::Lab::Equipment {

class NewEquipmentAnimationController;
class UpgradeEventManager;

// The equipment shop of the lab. The catalogue lists what is still for sale; the saved record on
// the same node what the lab owns, each owned item with its level (1 when bought, one more per
// upgrade). A purchase is paid from the grant at the item's price, an upgrade at GetUpgradeCost of
// the level it starts from; a forced purchase (the tutorial's, the debug switches') costs nothing.
// The shop does not stop at the highest level: the cards do, and so does UpgradeEquipment for an
// item already there, which refuses with no charge.
class EquipmentManager : public Qev::Singleton<EquipmentManager> {
public:
    EquipmentManager() = default;
    ~EquipmentManager() override = default;

    int MaxEquipmentUpgradeLevel() const { return maxEquipmentUpgradeLevel ? maxEquipmentUpgradeLevel->Value() : 3; }
    int MaxRoomUpgradeLevel() const { return maxRoomUpgradeLevel ? maxRoomUpgradeLevel->Value() : 3; }
    // The item's own highest level: the room's for rooms.
    int MaxLevelOf(const EquipmentBase* item) const;
    UpgradeEventManager* UpgradeManager() const { return upgradeEventManager.Get(); }
    SaveLoad::SavedEquipmentManager* SavedRecord() const { return savedEquipmentManager.Get(); }

    bool EquipmentPurchase(EquipmentBase* equipmentPurchased, bool force);
    // The level afterwards: -1 for no item, 0 for one not owned, the level unchanged when refused.
    int UpgradeEquipment(EquipmentBase* equipmentUpgraded, bool& wasUpgraded);
    int UpgradeEquipment(EquipmentBase* equipmentUpgraded);
    bool EquipmentUnPurchase(EquipmentBase* equipmentUnPurchased);
    bool CanAffordEquipment(const EquipmentBase* equipmentUpgraded) const;

    bool HasPurchasedEquipment(const EquipmentBase* item) const;
    // The saved level, -1 when not owned.
    int GetUpgrade(const EquipmentBase* item) const;
    // -1 for no item or one not owned, else its level.
    int GetUpgradeLevel(const EquipmentBase* item) const;
    void IncrementEquipment(const EquipmentBase* item);
    void RemoveEquipment(const EquipmentBase* item);
    // By key, the asset name without "EQ_"; none when the game has no such item.
    EquipmentBase* GetEquipment(const std::string& equipmentName) const;

    // Rooms the lab works in: the lab, and the staff room and office when owned; the camera frames
    // this many.
    int NumberOfStationedOwned() const;
    int RemainingEquipmentToPurchase() const;
    int RemainingEquipmentToUpgrade() const;
    void RefreshEquipmentPrerequisites();

    // Every item for sale re-checks what it needs (after a career change).
    void UpdateAllEquipmentItems();
    // The items outlive the scene: on the way back to the main menu their listeners go.
    void ClearEquipmentInvokes();
    static void ClearEquipmentInvokes(EquipmentBase* item);
    std::vector<Engine::Ref<EquipmentBase>>& GetPurchasableEquipmentRaw() { return purchasableEquipment; }
    std::vector<SavedEquipment>* PurchasedEquipment() const;
    // Every item of the game, in path order.
    static std::vector<EquipmentBase*> LoadAllEquipmentItems();

    Engine::Ref<Qev::Variables::IntVariable> maxEquipmentUpgradeLevel{};
    Engine::Ref<Qev::Variables::IntVariable> maxRoomUpgradeLevel{};
    std::vector<Engine::Ref<EquipmentBase>> purchasableEquipment{};
    std::map<std::string, Engine::Ref<EquipmentBase>> equipmentDictionary{};
    Engine::Ref<SaveLoad::SavedEquipmentManager> savedEquipmentManager{};
    Engine::Ref<UpgradeEventManager> upgradeEventManager{};
    Engine::Ref<NewEquipmentAnimationController> newEquipmentAnimationController{};
    Engine::Ref<Qev::EventVariable> onPlayerCareerUpdate{};
    Engine::Ref<GeneratedAction> purchaseEquipment_ACTION{};
    Engine::Ref<GeneratedAction> updatedEquipment_ACTION{};
    Engine::Ref<GeneratedAction> purchaseOrUpgradeEvent{};
    Engine::Ref<Qev::Variables::BoolVariable> StillEquipmentToPurchase{};
    Engine::Ref<Qev::Variables::BoolVariable> StillEquipmentToUpgrade{};
    Engine::Ref<Qev::Variables::BoolVariable> unlockedOffice{};
    Engine::Ref<EquipmentBase> officeEquipment{};

protected:
    void OnCreated() override;

private:
    bool InCatalogue(const EquipmentBase* item) const;
    void RemoveFromCatalogue(const EquipmentBase* item);
    static float Grant();
    static void ChargeGrant(float amount);
    static void ChangeStaffHappiness(float amount);

    std::vector<EquipmentBase*> updateBuffer_{};
};

}  // namespace Vornel::Lab::Equipment
