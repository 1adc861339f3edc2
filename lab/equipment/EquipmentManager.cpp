/*
 * Keeps two lists in step: the catalogue of what is for sale and the saved record of what is
 * owned, with levels. Buying moves an item from the first to the second, giving it back does the
 * reverse. Cards come in through CanAffordEquipment, EquipmentPurchase and UpgradeEquipment, which
 * test and charge the shared grant, change the record, raise the item's events and report to
 * analytics and achievements. Accepted purchases and upgrades finish with
 * RefreshEquipmentPrerequisites, which writes what is left into shared variables.
 */
#include "lab/equipment/EquipmentManager.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/equipment/NewEquipmentAnimationController.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/achievements/AchievementCounter.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Lab::Equipment {

namespace {
using Qev::Analytics::AnalyticsWrapper;
using Achivements::AchievementCounter;

// These exact words go out with the analytics events, so a changed one would count as a different
// kind. The item must not be null; both callers have tested it.
const char* Kind(const EquipmentBase* item) { return item->isRoom ? "ROOM" : "EQUIPEMENT"; }
}  // namespace

void EquipmentManager::OnCreated() {
    Singleton<EquipmentManager>::OnCreated();
    equipmentDictionary.clear();
    // Filled before the owned items leave the catalogue below, so that GetEquipment finds them
    // too. The asset "EQ_ROOM_Lab" is filed under "ROOM_Lab".
    for (const auto& item : purchasableEquipment)
        if (item) equipmentDictionary[item->Key()] = item;
    // The record loaded its list at its own creation, just before this one.
    if (!savedEquipmentManager) savedEquipmentManager = GetComponent<SaveLoad::SavedEquipmentManager>();
    if (savedEquipmentManager) {
        savedEquipmentManager->Initialize();
        // An item must not be both owned and for sale, so what the record holds is taken out of
        // the list the scene came with.
        for (const SavedEquipment& owned : savedEquipmentManager->PurchasedEquipment()) RemoveFromCatalogue(owned.Equipment());
    } else {
        Qev::ConsoleLog::PrintError("Equipment] No saved equipment record beside the equipment manager; nothing will be kept");
    }
    if (!upgradeEventManager) upgradeEventManager = GetComponent<UpgradeEventManager>();
    if (newEquipmentAnimationController) newEquipmentAnimationController->GetNode().SetActive(true);
    // Locked cards listen to their item's onUpdate, so this is how a promotion reaches them.
    if (onPlayerCareerUpdate) Keep(onPlayerCareerUpdate->onEventVoid.Add([this] { UpdateAllEquipmentItems(); }));
    // Last, when the catalogue is already trimmed, so the flags start from the right counts.
    RefreshEquipmentPrerequisites();
}

int EquipmentManager::MaxLevelOf(const EquipmentBase* item) const {
    // A null item gets the equipment's limit, not the room's.
    return item != nullptr && item->isRoom ? MaxRoomUpgradeLevel() : MaxEquipmentUpgradeLevel();
}

// ---------------------------------------------------------------- buying

bool EquipmentManager::CanAffordEquipment(const EquipmentBase* item) const {
    // Without the shared variables there is no grant to read, so nothing is affordable, not even
    // an item priced 0.
    if (item == nullptr || !SharedVariablesManager::Exist()) return false;
    const int level = GetUpgradeLevel(item);
    // An item not owned (-1) costs its initial price, an owned one the upgrade from its present
    // level. With upgradeCost 100 and a multiplier of 50, level 1 asks 150, and a grant of exactly
    // 150 is enough.
    const float price = static_cast<float>(level <= 0 ? item->InitialPrice() : item->GetUpgradeCost(level));
    const bool affordable = Grant() >= price;
    if (!affordable) Qev::ConsoleLog::Print("User can not afford upgrade for " + item->EquipmentName());
    return affordable;
}

bool EquipmentManager::EquipmentPurchase(EquipmentBase* item, bool force) {
    if (item == nullptr) {
        Qev::ConsoleLog::PrintError("No equipment given to purchase");
        return false;
    }
    if (!force && !CanAffordEquipment(item)) return false;
    // An item that is neither for sale nor forced passes through unchanged and uncharged, and the
    // call still returns true. True therefore means not refused, not that something was bought
    // just now.
    if (InCatalogue(item) || force) {
        Qev::ConsoleLog::Print("Purchaing: " + item->EquipmentName());
        // Before the record knows it: the listeners see the lab as it was.
        item->onPurchase.Raise();
        // A forced purchase skips the charge, the animation and the analytics, and further down
        // the purchase action and the achievement count. Happiness, catalogue and record are
        // handled as for a paid one.
        if (!force) {
            ChargeGrant(static_cast<float>(item->InitialPrice()));
            if (newEquipmentAnimationController)
                newEquipmentAnimationController->AnimateNewItem(item->EquipmentPopupImage());
            // Negative, because the grant is spent.
            AnalyticsWrapper::SendResourceUpdate("GRANT", -static_cast<float>(item->InitialPrice()), "PURCHASE",
                                                 item->EquipmentName());
            AnalyticsWrapper::SendDesignEventUpdate("EQUIPEMENT", "PURCHASE", Kind(item), item->EquipmentName());
        }
        if (Staff::StaffManager::staffHappinessSettings)
            ChangeStaffHappiness(Staff::StaffManager::staffHappinessSettings->onPurchaseNewEquipment);
        // Has to come before the emptiness test below: buying the last item for sale is what
        // unlocks the achievement.
        RemoveFromCatalogue(item);
        if (AchievementCounter* counter = AchievementCounter::Live(); counter != nullptr && purchasableEquipment.empty())
            counter->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__14_PLATINUMLAB);
        // A forced purchase may name an item the lab already owns; this keeps it from being added
        // twice.
        if (savedEquipmentManager && !savedEquipmentManager->HasPurchasedEquipment(item)) {
            savedEquipmentManager->AddEquipment(item);
            if (purchaseOrUpgradeEvent) purchaseOrUpgradeEvent->Invoke();
        }
        if (!force) {
            if (purchaseEquipment_ACTION) purchaseEquipment_ACTION->Invoke();
            if (AchievementCounter* counter = AchievementCounter::Live())
                counter->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::BUY_EQUIPMENT, 1.0f);
        }
    }
    RefreshEquipmentPrerequisites();
    return true;
}

int EquipmentManager::UpgradeEquipment(EquipmentBase* item) {
    bool wasUpgraded = false;
    return UpgradeEquipment(item, wasUpgraded);
}

int EquipmentManager::UpgradeEquipment(EquipmentBase* item, bool& wasUpgraded) {
    // Cleared first, so that each early return below reports a refusal.
    wasUpgraded = false;
    if (item == nullptr) return -1;
    if (!HasPurchasedEquipment(item)) return 0;
    const int level = GetUpgradeLevel(item);
    // A request approved by a story can come back after the card reached the top: no charge then.
    if (level >= MaxLevelOf(item)) {
        Qev::ConsoleLog::PrintWarning("Equipment] " + item->EquipmentName() + " is at its highest level already");
        return level;
    }
    if (!CanAffordEquipment(item)) return level;
    Qev::ConsoleLog::Print("Upgrading: " + item->EquipmentName());
    // Taken before the level rises, because the price belongs to the level left behind. With
    // upgradeCost 100 and a multiplier of 50, going from 1 to 2 costs 150; read afterwards it
    // would be 200, and analytics would get the wrong sum.
    const int price = item->GetUpgradeCost(level);
    ChargeGrant(static_cast<float>(price));
    IncrementEquipment(item);
    // Unlike onPurchase, this is raised after the record has changed, so its listeners read the
    // new level.
    item->onUpgrade.Raise();
    wasUpgraded = true;
    if (purchaseOrUpgradeEvent) purchaseOrUpgradeEvent->Invoke();
    if (Staff::StaffManager::staffHappinessSettings)
        ChangeStaffHappiness(Staff::StaffManager::staffHappinessSettings->onUpdatedNewEquipment);
    AnalyticsWrapper::SendResourceUpdate("GRANT", -static_cast<float>(price), "UPGRADE", item->EquipmentName());
    AnalyticsWrapper::SendDesignEventUpdate("EQUIPEMENT", "UPGRADE", Kind(item), item->EquipmentName());
    if (AchievementCounter* counter = AchievementCounter::Live())
        counter->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::UPGRADE_EQUIPMENT, 1.0f);
    if (updatedEquipment_ACTION) updatedEquipment_ACTION->Invoke();
    RefreshEquipmentPrerequisites();
    // Read from the record again, so it also reflects whatever the listeners above did.
    return GetUpgradeLevel(item);
}

bool EquipmentManager::EquipmentUnPurchase(EquipmentBase* item) {
    if (!HasPurchasedEquipment(item)) return false;
    // Dropped from the record before the event, so listeners see the item as no longer owned.
    // Nothing is paid back to the grant.
    RemoveEquipment(item);
    item->onUnPurchase.Raise();
    // Keeps an item that is still listed from being listed twice.
    if (InCatalogue(item)) return false;
    // Goes to the end of the catalogue, whatever its place was before.
    purchasableEquipment.emplace_back(item);
    RefreshEquipmentPrerequisites();
    return true;
}

// ---------------------------------------------------------------- the record

bool EquipmentManager::HasPurchasedEquipment(const EquipmentBase* item) const {
    return item != nullptr && savedEquipmentManager && savedEquipmentManager->HasPurchasedEquipment(item);
}

int EquipmentManager::GetUpgrade(const EquipmentBase* item) const {
    if (item == nullptr || !savedEquipmentManager) return -1;
    const SavedEquipment* saved = savedEquipmentManager->GetSavedEquipment(item);
    return saved != nullptr ? saved->upgradeLevel : -1;
}

int EquipmentManager::GetUpgradeLevel(const EquipmentBase* item) const {
    return HasPurchasedEquipment(item) ? GetUpgrade(item) : -1;
}

void EquipmentManager::IncrementEquipment(const EquipmentBase* item) {
    if (!savedEquipmentManager) return;
    // Changes the record's own entry and does not test the highest level; UpgradeEquipment does
    // that beforehand.
    if (SavedEquipment* saved = savedEquipmentManager->GetSavedEquipment(item)) saved->Increment();
}

void EquipmentManager::RemoveEquipment(const EquipmentBase* item) {
    if (savedEquipmentManager) savedEquipmentManager->RemoveEquipment(item);
}

std::vector<SavedEquipment>* EquipmentManager::PurchasedEquipment() const {
    // The record's own list, not a copy: edits through it change the record, and buying or
    // removing an item while walking it can invalidate iterators. Null when there is no record.
    return savedEquipmentManager ? &savedEquipmentManager->PurchasedEquipment() : nullptr;
}

EquipmentBase* EquipmentManager::GetEquipment(const std::string& equipmentName) const {
    auto it = equipmentDictionary.find(equipmentName);
    return it != equipmentDictionary.end() ? it->second.Get() : nullptr;
}

// ---------------------------------------------------------------- what is left

int EquipmentManager::NumberOfStationedOwned() const {
    // Starts at 1 for the lab itself, which counts without being looked up. With the staff room
    // owned and the office not, the result is 2.
    int rooms = 1;
    if (const UpgradeEventManager* upgrades = upgradeEventManager.Get()) {
        if (upgrades->staffRoom && HasPurchasedEquipment(upgrades->staffRoom->linkedRoom.Get())) ++rooms;
        if (upgrades->office && HasPurchasedEquipment(upgrades->office->linkedRoom.Get())) ++rooms;
    }
    return rooms;
}

int EquipmentManager::RemainingEquipmentToPurchase() const { return static_cast<int>(purchasableEquipment.size()); }

int EquipmentManager::RemainingEquipmentToUpgrade() const {
    int remaining = 0;
    // An item for sale counts the steps from level 1, which it has when bought, to its highest: a
    // highest level of 3 adds 2.
    for (const auto& item : purchasableEquipment)
        if (item) remaining += MaxLevelOf(item.Get()) - 1;
    if (savedEquipmentManager)
        for (const SavedEquipment& owned : savedEquipmentManager->PurchasedEquipment()) {
            const int max = MaxLevelOf(owned.Equipment());
            remaining += std::clamp(max - 1 - owned.upgradeLevel, 0, max);
        }
    return remaining;
}

void EquipmentManager::RefreshEquipmentPrerequisites() {
    // Both flags go false while a few are still left: 5 remaining gives true, 4 gives false.
    if (StillEquipmentToPurchase) StillEquipmentToPurchase->Value(RemainingEquipmentToPurchase() > 4);
    if (StillEquipmentToUpgrade) StillEquipmentToUpgrade->Value(RemainingEquipmentToUpgrade() > 4);
    // Unlocked means no longer for sale, which also holds when no office item is set.
    if (unlockedOffice) unlockedOffice->Value(!InCatalogue(officeEquipment.Get()));
}

void EquipmentManager::UpdateAllEquipmentItems() {
    // A listener may buy or give back an item: walk a copy of the catalogue.
    updateBuffer_.clear();
    for (const auto& item : purchasableEquipment)
        if (item) updateBuffer_.push_back(item.Get());
    // The buffer holds plain pointers, so each item is checked as still live before its event is
    // raised. As the buffer is a member, a listener must not set off this method again: the inner
    // call would refill the list being walked.
    for (EquipmentBase* item : updateBuffer_)
        if (Engine::IsLive(item)) item->onUpdate.Raise();
}

void EquipmentManager::ClearEquipmentInvokes(EquipmentBase* item) {
    if (item == nullptr) return;
    item->onPurchase.Clear();
    item->onUpgrade.Clear();
    item->onUnPurchase.Clear();
    item->onUpdate.Clear();
    // These two are separate objects the item points to, so clearing its own four events does not
    // reach them.
    if (item->OnEquipmentUpgraded) item->OnEquipmentUpgraded->RemoveAllListeners();
    if (item->OnEquipmentPurchased) item->OnEquipmentPurchased->RemoveAllListeners();
}

void EquipmentManager::ClearEquipmentInvokes() {
    // Catalogue and record together cover the items for sale and the owned ones. Empty entries are
    // harmless, as the overload returns on null.
    for (const auto& item : purchasableEquipment) ClearEquipmentInvokes(item.Get());
    if (savedEquipmentManager)
        for (const SavedEquipment& owned : savedEquipmentManager->PurchasedEquipment()) ClearEquipmentInvokes(owned.Equipment());
}

std::vector<EquipmentBase*> EquipmentManager::LoadAllEquipmentItems() {
    return Engine::Assets::LoadAll<EquipmentBase>(EquipmentBase::DATA_LOCATION);
}

// ---------------------------------------------------------------- helpers

bool EquipmentManager::InCatalogue(const EquipmentBase* item) const {
    // Compared by identity, not by key. The null test matters, since a null item would otherwise
    // match an empty entry.
    return item != nullptr && std::any_of(purchasableEquipment.begin(), purchasableEquipment.end(),
                                          [item](const Engine::Ref<EquipmentBase>& e) { return e.Get() == item; });
}

void EquipmentManager::RemoveFromCatalogue(const EquipmentBase* item) {
    // Also sweeps out empty entries, whatever the item, so that afterwards the catalogue's size
    // counts real items only.
    std::erase_if(purchasableEquipment, [item](const Engine::Ref<EquipmentBase>& e) { return !e || e.Get() == item; });
}

float EquipmentManager::Grant() {
    const Qev::Variables::FloatVariable* grant = SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CurrentGrant() : nullptr;
    // A missing grant reads as 0.
    return grant != nullptr ? grant->Value() : 0.0f;
}

void EquipmentManager::ChargeGrant(float amount) {
    if (!SharedVariablesManager::Exist()) return;
    // Takes the price as a positive amount and turns the sign here. It does not test whether the
    // grant suffices, so CanAffordEquipment has to pass first.
    if (Qev::Variables::FloatVariable* grant = SharedVariablesManager::instance->CurrentGrant()) grant->ApplyChange(-amount);
}

void EquipmentManager::ChangeStaffHappiness(float amount) {
    // The callers test the static settings, this tests the live manager; without one the change is
    // dropped.
    if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->UpdateAllStaffHappiness(amount);
}

}  // namespace Vornel::Lab::Equipment
