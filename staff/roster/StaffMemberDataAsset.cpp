/*
 * Keeps staff definitions usable and ties the player's one to the save slot. Fields arrive through
 * VisitFields, and OnAfterRead brings the authored look within the part catalogue. OnEnabled then
 * runs InitPlayerSaveData, which overlays the slot's saved names and look on the player's
 * definition or falls back to the authored ones. SavePlayerStaffSettings goes the other way, from
 * definition to record. Both share one lazily made record, and other definitions leave them at
 * once.
 */
#include "staff/roster/StaffMemberDataAsset.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "staff/character/CharacterBuilder.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffMemberDataAsset);

// The name is set before the base runs, so whatever the base does on enabling already sees the
// final one.
void StaffMemberDataAsset::PlayerStaffSaveClass::OnEnabled() {
    // The file is named after the object, whoever made it.
    SetName(SAVE_NAME);
    SaveableDataAsset::OnEnabled();
}

// The base visits its own fields first; the names and look follow, so a new player choice must be
// added here to be part of the record.
void StaffMemberDataAsset::PlayerStaffSaveClass::VisitFields(Engine::FieldVisitor& v) {
    SaveableDataAsset::VisitFields(v);
    v("forename", forename);
    v("surname", surname);
    v("playerVisuals", playerVisuals);
}

std::string StaffMemberDataAsset::GetCareerLevelAsString(CareerLevel level) {
    switch (level) {
        case CareerLevel::NOT_SET:
            return "NOT SET";
        case CareerLevel::Undergraduate:
            return "Undergraduate";
        case CareerLevel::PHDStudent:
            return "PHD Student";
        case CareerLevel::PostDoc:
            return "Post Doc";
        case CareerLevel::PI:
            return "Principal Investigator";
        case CareerLevel::Professor:
            return "Professor";
    }
    // Reached when the value matches none of the cases, for example a number cast to CareerLevel.
    return "ERROR";
}

std::vector<StaffMemberDataAsset*> StaffMemberDataAsset::GetRecruitableStaffMembers(float recruitmentValue) {
    (void)recruitmentValue;
    return {};
}

// Made on first use and then reused, so loading and saving work on the same object and the
// returned reference is never to a missing record.
StaffMemberDataAsset::PlayerStaffSaveClass& StaffMemberDataAsset::PlayerSaveData() {
    if (!playerSaveData)
        playerSaveData = Engine::Assets::Create<PlayerStaffSaveClass>(PlayerStaffSaveClass::SAVE_NAME);
    return *playerSaveData;
}

void StaffMemberDataAsset::InitPlayerSaveData() {
    if (!isPlayerCharacter) return;
    // Copied once, before any slot's values are laid over the definition. Without the kept flag, a
    // second call would take the previous slot's names for the authored ones.
    if (!authored_.kept) authored_ = {true, forename, surname, characterCustomizationCombination};
    // Must come before PlayerSaveData, which makes the record and so would leave this test false.
    if (!playerSaveData) Qev::ConsoleLog::Print("Creating player save data");
    PlayerStaffSaveClass& record = PlayerSaveData();
    record.saveManager = saveManager;
    // A record without a name was saved by a lab that never went through character creation
    // (a headless days run did): it holds no choice of the player's.
    if (record.LoadObj() && !(record.forename.empty() && record.surname.empty())) {
        surname = record.surname;
        forename = record.forename;
        characterCustomizationCombination = record.playerVisuals;
        // This look comes from the record, not from the definition's own fields, so the clamp in
        // OnAfterRead has not covered it.
        ClampLook(characterCustomizationCombination, "the saved player look");
        return;
    }
    // Names and look of one slot must not show in a slot that never saved its own; only in debug
    // mode, where nothing is ever saved, are the ones in memory the player's.
    if (saveManager && !saveManager->isDebugMode) {
        forename = authored_.forename;
        surname = authored_.surname;
        characterCustomizationCombination = authored_.look;
    }
    // The record is saved with the game: it must hold what the lab shows, not blanks.
    record.forename = forename;
    record.surname = surname;
    record.playerVisuals = characterCustomizationCombination;
}

// Copies the current names and look over the record before writing it, so edits made to the
// definition are lost to the slot until this is called. The authored copy stays untouched.
void StaffMemberDataAsset::SavePlayerStaffSettings() {
    if (!isPlayerCharacter) return;
    PlayerStaffSaveClass& record = PlayerSaveData();
    record.saveManager = saveManager;
    record.surname = surname;
    record.forename = forename;
    record.playerVisuals = characterCustomizationCombination;
    record.SaveObj();
}

void StaffMemberDataAsset::OnEnabled() { InitPlayerSaveData(); }

void StaffMemberDataAsset::ClampLook(CharacterCustomizationCombination& look, const std::string& whose) const {
    const auto* catalogue = CharacterCustomization::CharacterBuilder::LoadIfPresent();
    // With no catalogue there are no limits to check against, so the look stays as it is.
    if (catalogue == nullptr) return;
    // ClampCombination changes the look in place, so the warning needs this copy to show the old
    // values.
    const CharacterCustomizationCombination before = look;
    if (!catalogue->ClampCombination(look)) return;
    Qev::ConsoleLog::PrintWarning("Staff definition '" + GetName() + "': " + whose + " (" + before.ToString() +
                                  ", gender " + std::to_string(static_cast<int>(before.genderID)) +
                                  ") is beyond the part catalogue; using " + look.ToString());
}

void StaffMemberDataAsset::OnAfterRead() { ClampLook(characterCustomizationCombination, "characterCustomizationCombination"); }

void StaffMemberDataAsset::VisitFields(Engine::FieldVisitor& v) {
    v("isPlayerCharacter", isPlayerCharacter);
    v("saveManager", saveManager);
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
    v("attachedEnum", attachedEnum);
    v("characterCustomizationCombination", characterCustomizationCombination);
}

}  // namespace Vornel::Staff
