#include "staff/roster/StaffMemberDataAsset.h"

#include "engine/data/Assets.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffMemberDataAsset);

void StaffMemberDataAsset::VisitFields(Engine::FieldVisitor& v) {
    v("isPlayerCharacter", isPlayerCharacter);
    v("id", id);
    v("maxProductivityLevel", maxProductivityLevel);
    v("maxExperienceLevel", maxExperienceLevel);
    v("maxHappinessLevel", maxHappinessLevel);
    v("maxEnergyLevel", maxEnergyLevel);
    v("careerLevel", careerLevel);
    v("forename", forename);
    v("surname", surname);
    v("reputationRecruitmentRange", reputationRecruitmentRange);
    v("startingProductivityLevel", startingProductivityLevel);
    v("startingExperienceLevel", startingExperienceLevel);
    v("startingHappinessLevel", startingHappinessLevel);
    v("startingEnergyLevel", startingEnergyLevel);
}

}  // namespace Vornel::Staff
