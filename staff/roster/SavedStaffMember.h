#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// What lasts of one employed person: the definition's id (-1 for the player), the career level
// and the current stats. Kept per slot by the hiring state and shown by one staff character. The
// definition reference is written too but not trusted after a load: Initialize finds it again by id.
class SavedStaffMember : public Engine::Serializable {
public:
    static constexpr std::int32_t PLAYER_ID = -1;

    // A record for loading into.
    SavedStaffMember() = default;
    // A fresh record at the definition's starting values.
    explicit SavedStaffMember(StaffMemberDataAsset* staffMember);

    // Finds the definition again after a load: the staff manager's player definition for the
    // player, the hiring manager's definition with this id for anyone else. False when none.
    bool Initialize();

    StaffMemberDataAsset* StaffMember() const { return staffMember.Get(); }
    bool IsLoaded() const { return staffMember.Get() != nullptr; }

    void VisitFields(Engine::FieldVisitor& v) override;

    std::int32_t id = 0;
    bool isPlayerCharacter = false;
    Engine::Ref<StaffMemberDataAsset> staffMember{};
    CareerLevel careerLevel = CareerLevel::Undergraduate;
    float currentEnergy = 0.0f;
    // The definition's starting experience; it does not change in play.
    float currentExperience = 0.0f;
    float currentProductivity = 0.0f;
    float currentHappiness = 0.0f;
};

}  // namespace Vornel::Staff
