#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "foundation/variables/RangedFloat.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Staff {

// Everyone who can work in the lab, the player included (under Data/Lab/Staff/Staff Members/).
// Authored data: what changes in play lives in each member's saved record, not here.
class StaffMemberDataAsset : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Staff Members/";

    StaffMemberDataAsset() = default;
    ~StaffMemberDataAsset() override = default;

    const std::string& Forename() const { return forename; }
    void Forename(const std::string& value) { forename = value; }
    const std::string& Surname() const { return surname; }
    void Surname(const std::string& value) { surname = value; }
    std::string FullName() const { return forename + " " + surname; }
    const Qev::Variables::RangedFloat& ReputationRecruitmentRange() const { return reputationRecruitmentRange; }

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isPlayerCharacter = false;
    int id = 0;
    float maxProductivityLevel = 0.2f;
    float maxExperienceLevel = 0.2f;
    float maxHappinessLevel = 1.0f;
    float maxEnergyLevel = 1.0f;
    CareerLevel careerLevel = CareerLevel::Undergraduate;
    std::string forename = "First Name";
    std::string surname = "Second Name";
    Qev::Variables::RangedFloat reputationRecruitmentRange{};
    float startingProductivityLevel = 0.05f;
    float startingExperienceLevel = 1.0f;
    float startingHappinessLevel = 1.0f;
    float startingEnergyLevel = 1.0f;
};

}  // namespace Vornel::Staff
