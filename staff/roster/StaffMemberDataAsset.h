#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/RangedFloat.h"
#include "staff/character/CharacterCustomizationCombination.h"
#include "staff/roster/CareerLevel.h"
#include "staff/roster/StaffMemberDataAssetEnum.h"

namespace Vornel::Staff {

// Everyone who can work in the lab, the player included (under Data/Lab/Staff/Staff Members/).
// Authored data: what changes in play lives in each member's saved record, not here. The one
// exception is the player's definition, whose names and look are the player's own: they come from
// the "PlayerCustomization" record of the current slot (authored values when the slot has none).
class StaffMemberDataAsset : public Engine::DataAsset {
public:
    using CharacterCustomizationCombination = CharacterCustomization::CharacterCustomizationCombination;

    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Staff Members/";

    // The player's chosen names and look, saved in the current slot as "PlayerCustomization".
    class PlayerStaffSaveClass : public Qev::SaveLoad::SaveableDataAsset {
    public:
        static inline const std::string SAVE_NAME = "PlayerCustomization";

        PlayerStaffSaveClass() { needSaving = true; }
        ~PlayerStaffSaveClass() override = default;

        void OnEnabled() override;
        void VisitFields(Engine::FieldVisitor& v) override;

        std::string forename{};
        std::string surname{};
        CharacterCustomizationCombination playerVisuals{};
    };

    StaffMemberDataAsset() = default;
    ~StaffMemberDataAsset() override = default;

    const std::string& Forename() const { return forename; }
    void Forename(const std::string& value) { forename = value; }
    const std::string& Surname() const { return surname; }
    void Surname(const std::string& value) { surname = value; }
    std::string FullName() const { return forename + " " + surname; }
    const Qev::Variables::RangedFloat& ReputationRecruitmentRange() const { return reputationRecruitmentRange; }

    std::string GetCareerLevelAsString() const { return GetCareerLevelAsString(careerLevel); }
    static std::string GetCareerLevelAsString(CareerLevel level);
    static std::vector<StaffMemberDataAsset*> GetRecruitableStaffMembers(float recruitmentValue);

    // Both only for the player's definition.
    void InitPlayerSaveData();
    void SavePlayerStaffSettings();

    void OnEnabled() override;
    void VisitFields(Engine::FieldVisitor& v) override;
    // A look beyond the part catalogue would build no character: it is brought within it here.
    void OnAfterRead() override;

    bool isPlayerCharacter = false;
    Engine::Ref<Qev::SaveLoad::SaveLoadManager> saveManager{};
    // Made at run time, never authored, so not among the fields.
    Engine::Ref<PlayerStaffSaveClass> playerSaveData{};
    int id = 0;
    float maxProductivityLevel = 0.2f;
    // Stored only: experience never changes in play.
    float maxExperienceLevel = 0.2f;
    float maxHappinessLevel = 1.0f;
    float maxEnergyLevel = 1.0f;
    CareerLevel careerLevel = CareerLevel::Undergraduate;
    std::string forename = "First Name";
    std::string surname = "Second Name";
    // Its mean orders the definitions for hiring.
    Qev::Variables::RangedFloat reputationRecruitmentRange{};
    float startingProductivityLevel = 0.05f;
    float startingExperienceLevel = 1.0f;
    float startingHappinessLevel = 1.0f;
    float startingEnergyLevel = 1.0f;
    StaffMemberDataAssetEnum attachedEnum = StaffMemberDataAssetEnum::Demo_LabTechnician;
    CharacterCustomizationCombination characterCustomizationCombination =
        CharacterCustomizationCombination::DefaultCombination();

private:
    PlayerStaffSaveClass& PlayerSaveData();
    void ClampLook(CharacterCustomizationCombination& look, const std::string& whose) const;

    // The authored names and look of the player's definition, for a slot that has none saved.
    struct Authored {
        bool kept = false;
        std::string forename{};
        std::string surname{};
        CharacterCustomizationCombination look{};
    };
    Authored authored_{};
};

}  // namespace Vornel::Staff
