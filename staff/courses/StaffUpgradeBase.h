/*
 * Defines a course as plain data: what it costs, how long it takes and what it changes. The length
 * is read through a virtual method, so a derived course can compute it instead of using the field.
 * The effects are only stored here; StaffUpgradeManager applies them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Staff {

// A course a member can be sent on ("SU_" + name): it lasts timeToComplete days and costs grant;
// what it improves applies when the member is back.
class StaffUpgradeBase : public Engine::DataAsset {
public:
    enum class UpgradeType : std::int32_t { ExpFocus = 0, ProductivityFocus = 1, MediumFocus = 2 };
    enum class StaffUpgradeBaseEnum : std::int32_t {
        StaffUpgrade_BiomaterialBasic = 0,
        StaffUpgrade_FutureSciences_1 = 1,
        StaffUpgrade_SendHome = 2,
        StaffUpgrade_StemCellBiology = 3,
        StaffUpgrade_StemCellDevelop = 4,
    };

    static inline const std::string PREFIX = "SU_";
    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Staff Members/StaffUpgrades";

    StaffUpgradeBase() = default;
    ~StaffUpgradeBase() override = default;

    // Days away.
    virtual float TimeToComplete() const { return timeToComplete; }
    UpgradeType GetUpgradeType() const { return upgradeType; }

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string upgradeName{};
    std::string textName{};
    // Ends the sentence "They have improved their ...", so it has to read as what was improved.
    std::string description{};
    Engine::Ref<Engine::Sprite> upgradeImage{};
    float timeToComplete = 0.0f;
    UpgradeType upgradeType = UpgradeType::ExpFocus;
    // Taken from the grant once the member has left; a grant equal to it is enough.
    float cost = 0.0f;
    float experienceEffect = 0.0f;
    float productivityEffect = 0.0f;
    // For the returning member alone, while globalHappinessEffect goes to the whole staff.
    float individualHappinessEffect = 0.2f;
    float globalHappinessEffect = 0.1f;
    float energyEffect = 0.0f;
    float labReputationEffect = 0.05f;
    StaffUpgradeBaseEnum attachedEnum = StaffUpgradeBaseEnum::StaffUpgrade_BiomaterialBasic;
};

}  // namespace Vornel::Staff
