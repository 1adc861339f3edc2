#include "staff/hiring/StaffCollaborationManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

StaffMemberDataAsset* StaffCollaborationManager::GetStaffMember(int id) const {
    auto it = allStaffMembers.find(id);
    return it == allStaffMembers.end() ? nullptr : it->second.Get();
}

bool StaffCollaborationManager::ContainsStaffMember(const StaffMemberDataAsset* staffMember) const {
    return savedStaffCollaborationManager && savedStaffCollaborationManager->ContainsStaffMember(staffMember);
}

std::vector<SavedStaffMember*> StaffCollaborationManager::CollaborationStaff() const {
    std::vector<SavedStaffMember*> out;
    if (!savedStaffCollaborationManager) return out;
    for (const auto& record : savedStaffCollaborationManager->CollaboratingStaffMembers()) out.push_back(record.get());
    return out;
}

SavedStaffMember* StaffCollaborationManager::SavedUserStaffMember() const {
    return savedStaffCollaborationManager ? &savedStaffCollaborationManager->PlayerStaffMember() : nullptr;
}

std::vector<StaffMemberDataAsset*> StaffCollaborationManager::PotentialCollaborationStaff() const {
    return savedStaffCollaborationManager ? savedStaffCollaborationManager->PotentialCollaborationStaffMembers()
                                          : std::vector<StaffMemberDataAsset*>{};
}

int StaffCollaborationManager::StaffMemberSlots() const {
    return savedStaffCollaborationManager ? savedStaffCollaborationManager->StaffMemberSlots() : 0;
}

void StaffCollaborationManager::IncrementStaffMemberSlots() {
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->IncrementStaffMemberSlots();
}

bool StaffCollaborationManager::CanAddAnotherStaffMember() const {
    if (!StaffManager::Exist()) return false;
    const StaffManager& staff = *StaffManager::instance;
    return staff.NumberOfStaffMembers() < std::clamp(StaffMemberSlots() + 3, 0, staff.MaxStaffMembers());
}

bool StaffCollaborationManager::CanHaveExtraCollaborators() const { return StaffManager::Exist() && CanAddAnotherStaffMember(); }

void StaffCollaborationManager::ForceAddStaff(StaffMemberDataAsset* staffMember) {
    if (!savedStaffCollaborationManager) return;
    SavedStaffMember* record = savedStaffCollaborationManager->AddNewStaffMember(staffMember);
    if (record != nullptr && StaffManager::Exist()) StaffManager::instance->AddNewStaffMember(record, true);
}

void StaffCollaborationManager::ForceRemoveStaff(StaffMemberDataAsset* staffMember) {
    if (!savedStaffCollaborationManager) return;
    SavedStaffMember* record = savedStaffCollaborationManager->GetSavedStaffMember(staffMember);
    if (record == nullptr) return;
    if (StaffManager::Exist()) StaffManager::instance->RemoveStaffMember(record);
    savedStaffCollaborationManager->RemoveStaffMember(staffMember);
}

void StaffCollaborationManager::LoadAllStaffMembers() {
    // Definitions given beforehand stay, unless a loaded one has the same id.
    allStaff.clear();
    for (const auto& [id, definition] : allStaffMembers)
        if (definition) allStaff.push_back(definition);
    for (StaffMemberDataAsset* definition : Engine::Assets::LoadAll<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION)) {
        auto& slot = allStaffMembers[definition->id];
        if (slot) std::erase(allStaff, slot);
        slot = definition;
        allStaff.emplace_back(definition);
    }
    // Ascending mean; among equal means the later-loaded goes first.
    std::vector<Engine::Ref<StaffMemberDataAsset>> ordered;
    for (const auto& definition : allStaff) {
        const float mean = definition->ReputationRecruitmentRange().Mean();
        const auto below = std::count_if(ordered.begin(), ordered.end(), [&](const Engine::Ref<StaffMemberDataAsset>& d) {
            return d->ReputationRecruitmentRange().Mean() < mean;
        });
        ordered.insert(ordered.begin() + below, definition);
    }
    allStaff = std::move(ordered);
    if (!allStaff.empty())
        totalRecruitmentRange = {allStaff.front()->ReputationRecruitmentRange().Mean(),
                                 allStaff.back()->ReputationRecruitmentRange().Mean()};
}

void StaffCollaborationManager::OnCreated() {
    Singleton<StaffCollaborationManager>::OnCreated();
    if (instance.Get() != this) return;
    savedStaffCollaborationManager = GetComponent<SaveLoad::SavedStaffCollaborationManager>();
    LoadAllStaffMembers();
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->Initialize();
}

}  // namespace Vornel::Staff
