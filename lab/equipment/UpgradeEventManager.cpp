/*
 * Brings the rooms in line with the equipment record at start, then follows purchases and upgrades
 * through the items' events. OnStarted hides the two optional rooms, unlocks each owned one or
 * waits for its purchase, and ends by dressing all three rooms. Later upgrades reach the same
 * CheckAndUpgradeRoom through the OnUpgrade methods.
 */
#include "lab/equipment/UpgradeEventManager.h"

#include "foundation/log/ConsoleLog.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "base/debug/DebugTools.h"

namespace Vornel::Lab::Equipment {

void UpgradeEventManager::OnStarted() {
    // Hiding comes before the manager test, so without a manager the optional rooms and the bar
    // stay hidden.
    if (staffRoom) staffRoom->SetActive(false);
    if (office) office->SetActive(false);
    SetProductivityBar(false);
    if (!EquipmentManager::Exist()) return;
    EquipmentManager& shop = *EquipmentManager::instance;

    EquipmentBase* staffRoomItem = staffRoom ? staffRoom->linkedRoom.Get() : nullptr;
    if (shop.HasPurchasedEquipment(staffRoomItem)) {
        // True asks for a snap to the overview, as the room was owned before the start; a purchase
        // during play passes false.
        UnlockStaffRoom(true);
    } else if (DebugTools::ForceStartWithStaffRoom()) {
        // No purchase handler is added in this branch, so the unlock is called directly.
        shop.EquipmentPurchase(staffRoomItem, true);
        UnlockStaffRoom(true);
    } else if (staffRoomItem != nullptr) {
        Keep(staffRoomItem->onPurchase.Add([this] { UnlockStaffRoom(false); }));
    }

    EquipmentBase* officeItem = office ? office->linkedRoom.Get() : nullptr;
    // The staff room is settled first: with both owned, it asks for LabAndStaffRoom while the
    // office is still hidden, then the office asks for Full.
    if (shop.HasPurchasedEquipment(officeItem)) {
        UnlockOffice(true);
    } else if (DebugTools::ForceStartWithReserachRoom()) {
        shop.EquipmentPurchase(officeItem, true);
        UnlockOffice(true);
        SetProductivityBar(true);
    } else if (officeItem != nullptr) {
        Keep(officeItem->onPurchase.Add([this] { UnlockOffice(false); }));
    }

    // Upgrade handlers are added whether or not the room is owned, so a room bought later also
    // follows its upgrades.
    if (staffRoomItem != nullptr) Keep(staffRoomItem->onUpgrade.Add([this] { OnUpgradeStaffRoom(); }));
    if (EquipmentBase* labItem = lab ? lab->linkedRoom.Get() : nullptr) Keep(labItem->onUpgrade.Add([this] { OnUpgradeLab(); }));
    if (officeItem != nullptr) Keep(officeItem->onUpgrade.Add([this] { OnUpgradeOffice(); }));

    // Dressing comes after the debug purchases above, so the levels read here include them.
    CheckAndUpgradeRoom(lab.Get(), RoomVisualStyleChanger::RoomType::LAB);
    CheckAndUpgradeRoom(staffRoom.Get(), RoomVisualStyleChanger::RoomType::STAFFROOM);
    CheckAndUpgradeRoom(office.Get(), RoomVisualStyleChanger::RoomType::STUDY);
}

void UpgradeEventManager::UnlockStaffRoom(bool force) {
    if (staffRoom) staffRoom->SetActive(true);
    if (staffRoomStation) staffRoomStation->HasBeenUnlocked(true);
    // The overview depends on what is visible now, so the room has to be turned on before this.
    onOverviewChange.Raise(Shown(office) ? Overview::Full : Overview::LabAndStaffRoom, force);
}

void UpgradeEventManager::UnlockOffice(bool force) {
    if (office) office->SetActive(true);
    SetProductivityBar(true);
    // Set again at each start with an owned office, so the flag catches up with the equipment
    // record.
    if (officeRoomUnlocked) {
        officeRoomUnlocked->Value(true);
        officeRoomUnlocked->SaveObj();
    }
    onOverviewChange.Raise(Shown(staffRoom) ? Overview::Full : Overview::LabAndOffice, force);
}

void UpgradeEventManager::CheckAndUpgradeRoom(UpgradeRoom* room, RoomVisualStyleChanger::RoomType roomType) {
    if (room == nullptr) return;
    // Without a manager the level is -1, which StyleForLevel turns into OLD. The log prints one
    // less than the level: 3 appears as 2.
    const int level = EquipmentManager::Exist() ? EquipmentManager::instance->GetUpgradeLevel(room->linkedRoom.Get()) : -1;
    Qev::ConsoleLog::Print("Current Room level (" + room->GetNode().GetName() + "): " + std::to_string(level - 1),
                           Qev::VerboseLevel::TRACE);
    if (roomVisualStyleChanger) roomVisualStyleChanger->UpdateVisuals(RoomVisualStyleChanger::StyleForLevel(level), roomType);
}

// The event brings no level, so the record must already hold the new one when onUpgrade is raised.
void UpgradeEventManager::OnUpgradeLab() {
    Qev::ConsoleLog::Print("Lab visuals being upgraded");
    CheckAndUpgradeRoom(lab.Get(), RoomVisualStyleChanger::RoomType::LAB);
}

void UpgradeEventManager::OnUpgradeStaffRoom() {
    Qev::ConsoleLog::Print("Staff room visuals being upgraded");
    CheckAndUpgradeRoom(staffRoom.Get(), RoomVisualStyleChanger::RoomType::STAFFROOM);
}

void UpgradeEventManager::OnUpgradeOffice() {
    Qev::ConsoleLog::Print("Study visuals being upgraded");
    CheckAndUpgradeRoom(office.Get(), RoomVisualStyleChanger::RoomType::STUDY);
}

// The equipment record is untouched, so owned rooms come back at the next start; the bar and the
// station keep their state.
void UpgradeEventManager::DebugTurnOffRooms() {
    if (staffRoom) staffRoom->SetActive(false);
    if (office) office->SetActive(false);
    onOverviewChange.Raise(Overview::LabOnly, false);
}

// A room turned on under an inactive parent does not count as shown.
bool UpgradeEventManager::Shown(const Engine::Ref<UpgradeRoom>& room) {
    return room && room->GetNode().IsActiveInHierarchy();
}

void UpgradeEventManager::SetProductivityBar(bool shown) {
    if (productivityBar) productivityBar->SetActive(shown);
}

}  // namespace Vornel::Lab::Equipment
