/*
 * Keeps the player's career level in their saved record and derives everything else from it.
 * CareerLevelUp is the step that advances it: it writes the new level, then reports to analytics,
 * achievements, the farm and listeners. Reading goes through the record each time, so a missing
 * record gives NOT_SET or zero instead of a stale level. The static lookup reaches the same record
 * through the staff manager's player character.
 */
#include "staff/roster/PlayerStaffMember.h"

#include "foundation/analytics/AnalyticsWrapper.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/FarmManager.h"
#include "base/achievements/AchievementCounter.h"
#include "progression/story/MainStoryManager.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

namespace {
using Qev::Analytics::AnalyticsWrapper;
using Achivements::AchivementDataAssetEnum;

// The achievement that greets each level; none for a new career.
bool LevelAchievement(::CareerLevel level, AchivementDataAssetEnum& achievement) {
    switch (level) {
        case ::CareerLevel::PHDStudent: achievement = AchivementDataAssetEnum::A__49_PHDLIFE; return true;
        case ::CareerLevel::PostDoc: achievement = AchivementDataAssetEnum::A__50_POSTDOCLIFE; return true;
        case ::CareerLevel::PI: achievement = AchivementDataAssetEnum::A__51_HELLOPRINCIPALINVESTIGATOR; return true;
        case ::CareerLevel::Professor: achievement = AchivementDataAssetEnum::A__52_HELLOPROFESSOR; return true;
        default: return false;
    }
}
}  // namespace

::CareerLevel PlayerStaffMember::GetPlayerCareerLevel() {
    if (!StaffManager::Exist() || !StaffManager::instance->userStaffMember) return ::CareerLevel::NOT_SET;
    return StaffManager::instance->userStaffMember->CareerLevel();
}

// Despite being const, this writes to the record: NOT_SET is -1 and would pull the result below
// zero, so it is first turned into Undergraduate. A PostDoc (2) halfway through the level gives (2
// + 0.5) / 5 = 0.5; without a story manager the progression part is 0.
float PlayerStaffMember::Experience() const {
    if (staffMember == nullptr) return 0.0f;
    if (staffMember->careerLevel == ::CareerLevel::NOT_SET) staffMember->careerLevel = ::CareerLevel::Undergraduate;
    const float progression = Story::MainStoryManager::Exist() ? Story::MainStoryManager::instance->CareerLevelProgression()
                                                               : 0.0f;
    return (static_cast<float>(staffMember->careerLevel) + progression) / 5.0f;
}

::CareerLevel PlayerStaffMember::CareerLevel() const {
    return staffMember ? staffMember->careerLevel : ::CareerLevel::NOT_SET;
}

bool PlayerStaffMember::CareerLevelUp(bool unlockNewDish) {
    if (staffMember == nullptr) return false;
    const ::CareerLevel old = CareerLevel();
    // Professor is the last enumerator, so adding one to it would leave the ladder; nothing has
    // been reported or changed at this point.
    if (old == ::CareerLevel::Professor) return false;
    const int days = DaySimulator::Exist() ? DaySimulator::instance->DaysPassed() : 0;
    AnalyticsWrapper::SendProgressionUpdate(AnalyticsWrapper::ProgressionType::Complete, "CareerLevel",
                                            CareerLevelName(old), days);
    // The addition relies on the ladder's values being consecutive: PHDStudent (1) becomes PostDoc
    // (2).
    const ::CareerLevel next =
        unlockNewDish ? static_cast<::CareerLevel>(static_cast<int>(old) + 1) : ::CareerLevel::Undergraduate;
    staffMember->careerLevel = next;
    AnalyticsWrapper::SendProgressionUpdate(AnalyticsWrapper::ProgressionType::Start, "CareerLevel",
                                            CareerLevelName(next), days);
    AnalyticsWrapper::SendDesignEventUpdate("CareerLevelUpgrade", CareerLevelName(next),
                                            DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f);
    AchivementDataAssetEnum achievement{};
    if (Achivements::AchievementCounter::Live() != nullptr && LevelAchievement(next, achievement))
        Achivements::AchievementCounter::Live()->UnlockAchivement(achievement);
    if (unlockNewDish && Farm::FarmManager::Exist()) Farm::FarmManager::instance->UnlockNewDish();
    // Invoked after the record is written, so a listener that reads the level gets the new one.
    if (onCareerLevelChange) onCareerLevelChange->Invoke();
    return true;
}

void PlayerStaffMember::OnCreated() {
    StaffMember::OnCreated();
    isPlayerCharacter = true;
}

void PlayerStaffMember::InitializeStaffMember() {
    StaffMember::InitializeStaffMember();
    if (!saveManager || staffMember == nullptr || Definition() == nullptr) return;
    Qev::SaveLoad::SaveSlotData* slot = saveManager->CurrentSaveSlot();
    // A surname is needed for the initial, so an empty one leaves the slot's title as it was; Jane
    // Doe becomes "Jane D.".
    const std::string& surname = Definition()->Surname();
    if (slot == nullptr || surname.empty()) return;
    slot->saveTitle = Definition()->Forename() + " " + surname.substr(0, 1) + ".";
}

}  // namespace Vornel::Staff
