#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/saveload/SaveableSceneBehaviour.h"
#include "staff/roster/SavedStaffMember.h"

namespace Vornel::Staff {
class StaffMemberDataAsset;
}

namespace Vornel::SaveLoad {

// The hiring state saved with the slot: the player's record, the collaborators' records in order
// of hiring, the current candidates and the collaborator slots earned. Each record keeps one
// address for as long as it is employed, as the lab's characters point at it.
class SavedStaffCollaborationManager : public Qev::SaveLoad::SaveableSceneBehaviour {
public:
    using SavedStaffMember = Staff::SavedStaffMember;
    using Records = std::vector<std::unique_ptr<SavedStaffMember>>;

    SavedStaffCollaborationManager() { needSaving = true; }
    ~SavedStaffCollaborationManager() override = default;

    SavedStaffMember& PlayerStaffMember() { return playerStaffMember; }
    const Records& CollaboratingStaffMembers() const { return collaboratingStaffMembers; }
    std::int32_t StaffMemberSlots() const { return staffMemberSlots; }
    // The candidates' definitions, those that have one, in order.
    std::vector<Staff::StaffMemberDataAsset*> PotentialCollaborationStaffMembers() const;

    void ClearCurrentPotentialCollaborators();
    // The candidates become fresh records of these definitions, in order.
    void ReplaceCurrentPotentialCollaborators(const std::vector<Staff::StaffMemberDataAsset*>& staffMembers);
    // One more slot while below the most people the lab holds and the player's level + 2.
    void IncrementStaffMemberSlots();
    // Binds every record to its definition; a record whose definition is gone is dropped.
    void Initialize();
    // None when that definition is already a collaborator.
    SavedStaffMember* AddNewStaffMember(Staff::StaffMemberDataAsset* staffMember);
    bool ContainsStaffMember(const Staff::StaffMemberDataAsset* staffMember) const;
    SavedStaffMember* GetSavedStaffMember(const Staff::StaffMemberDataAsset* staffMember) const;
    bool RemoveStaffMember(const Staff::StaffMemberDataAsset* staffMember);

    void VisitFields(Engine::FieldVisitor& v) override;
    void Reset() override;

    SavedStaffMember playerStaffMember{};
    bool playerInitialized = false;
    Records collaboratingStaffMembers{};
    Records potentialCollaborationStaffMembers{};
    std::int32_t staffMemberSlots = 0;

private:
    static void VisitRecords(Engine::FieldVisitor& v, const char* name, Records& records);
    static void BindRecords(Records& records);
};

}  // namespace Vornel::SaveLoad
