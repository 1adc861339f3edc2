/*
 * Builds a person's record from their definition's starting values, lists its fields for saving,
 * and reconnects it to a definition after a load. Until Initialize succeeds, a loaded record's
 * definition should not be relied on.
 */
#include "staff/roster/SavedStaffMember.h"

#include "foundation/log/ConsoleLog.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

SavedStaffMember::SavedStaffMember(StaffMemberDataAsset* definition) {
    if (definition == nullptr) {
        Qev::ConsoleLog::PrintError("A staff record needs a staff definition");
        return;
    }
    id = definition->id;
    staffMember = definition;
    careerLevel = definition->careerLevel;
    currentEnergy = definition->startingEnergyLevel;
    currentExperience = definition->startingExperienceLevel;
    currentHappiness = definition->startingHappinessLevel;
    currentProductivity = definition->startingProductivityLevel;
    // Comes after the definition's id was copied, so that PLAYER_ID replaces it.
    if (definition->isPlayerCharacter) {
        isPlayerCharacter = true;
        id = PLAYER_ID;
    }
}

bool SavedStaffMember::Initialize() {
    // A negative id is valid just for the player, who is found by the flag and not by id.
    if (id < 0 && !isPlayerCharacter) return false;
    if (isPlayerCharacter) {
        if (!StaffManager::Exist()) return false;
        staffMember = StaffManager::instance->userStaffCharacter;
    } else {
        // An id the hiring manager does not know clears the reference, and IsLoaded then reports
        // the failure.
        staffMember = StaffCollaborationManager::Exist() ? StaffCollaborationManager::instance->GetStaffMember(id)
                                                          : nullptr;
    }
    return IsLoaded();
}

void SavedStaffMember::VisitFields(Engine::FieldVisitor& v) {
    v("id", id);
    v("isPlayerCharacter", isPlayerCharacter);
    v("staffMember", staffMember);
    v("careerLevel", careerLevel);
    v("currentEnergy", currentEnergy);
    v("currentExperience", currentExperience);
    v("currentProductivity", currentProductivity);
    v("currentHappiness", currentHappiness);
}

}  // namespace Vornel::Staff
