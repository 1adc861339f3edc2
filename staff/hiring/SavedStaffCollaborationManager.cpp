/*
 * Keeps the staff records that go into the save and matches them to staff definitions by pointer.
 * Records are held through unique_ptr, so growing or shrinking a list moves the pointers and not
 * the records. Loading fills the lists through VisitFields, after which Initialize binds each
 * record to its definition and drops those that fail. Hiring and removal work on the
 * collaborators' list; the candidates are replaced as a whole.
 */
#include "staff/hiring/SavedStaffCollaborationManager.h"

#include <algorithm>
#include <string>

#include "foundation/log/ConsoleLog.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::SaveLoad {

using Staff::StaffMemberDataAsset;

// Records without a definition are skipped, so a position in the result need not match the
// position in the stored list.
std::vector<StaffMemberDataAsset*> SavedStaffCollaborationManager::PotentialCollaborationStaffMembers() const {
    std::vector<StaffMemberDataAsset*> out;
    for (const auto& record : potentialCollaborationStaffMembers)
        if (record && record->StaffMember()) out.push_back(record->StaffMember());
    return out;
}

void SavedStaffCollaborationManager::ClearCurrentPotentialCollaborators() {
    Qev::ConsoleLog::Print("Clearing current potential collaborators");
    potentialCollaborationStaffMembers.clear();
}

void SavedStaffCollaborationManager::ReplaceCurrentPotentialCollaborators(const std::vector<StaffMemberDataAsset*>& staffMembers) {
    ClearCurrentPotentialCollaborators();
    Qev::ConsoleLog::Print("Adding new potential collaboration staff members");
    for (StaffMemberDataAsset* definition : staffMembers)
        if (definition != nullptr) potentialCollaborationStaffMembers.push_back(std::make_unique<SavedStaffMember>(definition));
}

// Adds at most one slot per call, even when several are due. With room for 6 people, level 1 gives
// a limit of 3, so 2 slots become 3 and then stay; level 5 gives 7, clamped to 6.
void SavedStaffCollaborationManager::IncrementStaffMemberSlots() {
    if (!Staff::StaffManager::Exist()) return;
    const int most = Staff::StaffManager::instance->MaxStaffMembers();
    const int level = static_cast<int>(Staff::PlayerStaffMember::GetPlayerCareerLevel());
    if (staffMemberSlots < most && staffMemberSlots < std::clamp(level + 2, 0, most)) ++staffMemberSlots;
}

void SavedStaffCollaborationManager::BindRecords(Records& records) {
    for (std::size_t i = 0; i < records.size();) {
        if (records[i] && records[i]->Initialize()) {
            ++i;
            continue;
        }
        Qev::ConsoleLog::PrintError("Failed to initialize staff member (index " + std::to_string(i) + ")");
        // The next record moves into index i, so i is not advanced; doing so would skip it. The
        // index logged above counts from the list as already shortened.
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SavedStaffCollaborationManager::Initialize() {
    if (!playerInitialized) {
        StaffMemberDataAsset* player =
            Staff::StaffCollaborationManager::Exist() ? Staff::StaffCollaborationManager::instance->UserStaffMember() : nullptr;
        playerStaffMember = SavedStaffMember(player);
        // Stays false when no definition was found, so a later call tries again. Once true, and
        // saved as such, the record is rebound instead of being rebuilt, which would discard its
        // saved values.
        playerInitialized = player != nullptr;
    } else if (!playerStaffMember.Initialize()) {
        Qev::ConsoleLog::PrintError("Failed to initialize player staff member save");
    }
    BindRecords(collaboratingStaffMembers);
    BindRecords(potentialCollaborationStaffMembers);
}

// The list keeps ownership; the returned pointer stays valid through later hires, until the record
// is removed, reset or reloaded. The slot count is not checked here, so that is up to the caller.
Staff::SavedStaffMember* SavedStaffCollaborationManager::AddNewStaffMember(StaffMemberDataAsset* staffMember) {
    if (staffMember == nullptr || ContainsStaffMember(staffMember)) return nullptr;
    collaboratingStaffMembers.push_back(std::make_unique<SavedStaffMember>(staffMember));
    return collaboratingStaffMembers.back().get();
}

bool SavedStaffCollaborationManager::ContainsStaffMember(const StaffMemberDataAsset* staffMember) const {
    return GetSavedStaffMember(staffMember) != nullptr;
}

// Searches the collaborators alone: the player and the candidates are not found here.
Staff::SavedStaffMember* SavedStaffCollaborationManager::GetSavedStaffMember(const StaffMemberDataAsset* staffMember) const {
    if (staffMember == nullptr) return nullptr;
    for (const auto& record : collaboratingStaffMembers)
        if (record && record->StaffMember() == staffMember) return record.get();
    return nullptr;
}

bool SavedStaffCollaborationManager::RemoveStaffMember(const StaffMemberDataAsset* staffMember) {
    // This also turns away null, which would otherwise match and erase every record that has no
    // definition.
    if (!ContainsStaffMember(staffMember)) return false;
    // Destroys the record, so pointers to it must be dropped beforehand.
    std::erase_if(collaboratingStaffMembers,
                  [&](const std::unique_ptr<SavedStaffMember>& r) { return !r || r->StaffMember() == staffMember; });
    return true;
}

void SavedStaffCollaborationManager::Reset() {
    playerStaffMember = SavedStaffMember();
    // Makes the next Initialize build a new player record instead of rebinding the empty one.
    playerInitialized = false;
    collaboratingStaffMembers.clear();
    potentialCollaborationStaffMembers.clear();
    staffMemberSlots = 0;
}

// The visitor is given plain values, so the records are copied into a flat list and, on reading,
// wrapped in unique_ptr again. Empty entries are left out both ways.
void SavedStaffCollaborationManager::VisitRecords(Engine::FieldVisitor& v, const char* name, Records& records) {
    std::vector<SavedStaffMember> flat;
    if (v.IsWriting()) {
        flat.reserve(records.size());
        for (const auto& record : records)
            if (record) flat.push_back(*record);
        v(name, flat);
        return;
    }
    // Read into a copy: a missing key leaves the records as they are.
    for (const auto& record : records)
        if (record) flat.push_back(*record);
    v(name, flat);
    // Reading creates new records even for unchanged values, so pointers taken before a load no
    // longer hold.
    records.clear();
    for (SavedStaffMember& record : flat) records.push_back(std::make_unique<SavedStaffMember>(record));
}

// Serves both saving and loading. The strings are the keys in the save, so renaming one cuts it
// off from values already saved.
void SavedStaffCollaborationManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSceneBehaviour::VisitFields(v);
    v("playerStaffMember", playerStaffMember);
    v("playerInitialized", playerInitialized);
    VisitRecords(v, "collaboratingStaffMembers", collaboratingStaffMembers);
    VisitRecords(v, "potentialCollaborationStaffMembers", potentialCollaborationStaffMembers);
    v("staffMemberSlots", staffMemberSlots);
}

}  // namespace Vornel::SaveLoad
