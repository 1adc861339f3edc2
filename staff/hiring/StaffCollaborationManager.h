#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel::SaveLoad {
class SavedStaffCollaborationManager;
}

namespace Vornel::Staff {

class SavedStaffMember;
class StaffMemberDataAsset;

// Hiring and dismissal of collaborators, one per lab scene. It loads every staff definition and
// keeps the hiring state (SavedStaffCollaborationManager, on its own node and loaded before it):
// the records of the player and the collaborators, the candidates and the slots earned. The lab
// holds another member while fewer than slots + 3 (at most the staff manager's maximum) are employed.
class StaffCollaborationManager : public Qev::Singleton<StaffCollaborationManager> {
public:
    StaffCollaborationManager() = default;
    ~StaffCollaborationManager() override = default;

    // The definition with that id, or none.
    StaffMemberDataAsset* GetStaffMember(int id) const;
    bool ContainsStaffMember(const StaffMemberDataAsset* staffMember) const;
    // The saved collaborators' records, in order of hiring.
    std::vector<SavedStaffMember*> CollaborationStaff() const;
    // The saved player record; none without the saved state.
    SavedStaffMember* SavedUserStaffMember() const;
    StaffMemberDataAsset* UserStaffMember() const { return userStaffMember.Get(); }
    std::vector<StaffMemberDataAsset*> PotentialCollaborationStaff() const;

    int StaffMemberSlots() const;
    void IncrementStaffMemberSlots();
    bool CanAddAnotherStaffMember() const;
    bool CanHaveExtraCollaborators() const;

    // Hiring and dismissal without stories, popups or analytics.
    void ForceAddStaff(StaffMemberDataAsset* staffMember);
    void ForceRemoveStaff(StaffMemberDataAsset* staffMember);

    // Every definition under the staff folder, by id and in ascending order of recruitment mean.
    void LoadAllStaffMembers();

    void OnCreated() override;

    Engine::Ref<SaveLoad::SavedStaffCollaborationManager> savedStaffCollaborationManager{};
    std::vector<Engine::Ref<StaffMemberDataAsset>> allStaff{};
    // Every definition by its id.
    std::map<int, Engine::Ref<StaffMemberDataAsset>> allStaffMembers{};
    Qev::Variables::RangedFloat totalRecruitmentRange{};
    Engine::Ref<StaffMemberDataAsset> userStaffMember{};
    int maxPotentialCollaborationStaff = 3;
};

}  // namespace Vornel::Staff
