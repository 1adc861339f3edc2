/*
 * Sends staff on courses or home and settles the results when they return. BeginUpgrade checks the
 * grant, lets the member start, then takes the cost and leaves a callback on the member. That
 * callback leads to UpgradeCompleted, which applies the course's effects and announces the return,
 * at once or when no story or dilemma is playing. Going home takes a path of its own, with no cost
 * and a different callback.
 */
#include "staff/courses/StaffUpgradeManager.h"

#include <algorithm>

#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "presentation/audio/QevAudioManager.h"
#include "gameui/VornelPopupManager.h"
#include "base/achievements/AchievementCounter.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryManager.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Staff {

namespace {

using Qev::Analytics::AnalyticsWrapper;

// Only used as the value sent with analytics events, where 0 stands in for an absent clock.
float Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

Qev::Variables::FloatVariable* Grant() {
    return SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CurrentGrant() : nullptr;
}

}  // namespace

// Without a grant variable nothing is affordable, not even a free course. A grant of 500 covers a
// cost of 500.
bool StaffUpgradeManager::CanUserAffordUpgrade(const StaffUpgradeBase* upgrade) const {
    const Qev::Variables::FloatVariable* grant = Grant();
    return grant != nullptr && upgrade != nullptr && grant->Value() >= upgrade->cost;
}

StaffUpgradeManager::UpgradeFlags StaffUpgradeManager::BeginUpgrade(StaffMember* staffMember, StaffUpgradeBase* upgrade) {
    // The member and the course are asked for before anything is read of them.
    if (staffMember == nullptr) {
        Qev::ConsoleLog::PrintWarning("No lab member to send on a course");
        return UpgradeFlags::NULL_COURSE;
    }
    // The member itself answers for a missing course, so the result is whatever StartUpgrade
    // returns for null.
    if (upgrade == nullptr) return staffMember->StartUpgrade(nullptr);
    if (!CanUserAffordUpgrade(upgrade)) {
        Qev::ConsoleLog::PrintWarning("User cannot afford the upgrade " + upgrade->upgradeName);
        return UpgradeFlags::NOT_ENOUGHT_GRANTS;
    }
    const UpgradeFlags result = staffMember->StartUpgrade(upgrade);
    if (result != UpgradeFlags::SENT_ON_COURSE) return result;
    // Paid only after the member has really left: a refusal by StartUpgrade returns above and
    // costs nothing.
    if (Qev::Variables::FloatVariable* grant = Grant()) grant->Value(grant->Value() - upgrade->cost);
    if (Achivements::AchievementCounter::Live())
        Achivements::AchievementCounter::Live()->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::STAFF_SENT_TO_CONFERENCE,
                                                                      1.0f);
    if (onSentOnCourseSFX && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*onSentOnCourseSFX);
    AnalyticsWrapper::SendDesignEventUpdate(STAFF_UPGRADE_TOP_LEVEL_EVENT, STAFF_UPGRADE_DESCRIPTOR, staffMember->Name(),
                                            upgrade->GetName(), Now());
    Engine::Ref<StaffMember> member = staffMember;
    Engine::Ref<StaffUpgradeBase> course = upgrade;
    // Assigned rather than added, so it replaces the callback set by an earlier course or rest. It
    // captures this manager, which must still exist when the member returns.
    staffMember->onUpgradeComplete = [this, member, course] { UpgradeCompleted(member.Get(), course.Get()); };
    if (sendStaffToConference_ACTION) sendStaffToConference_ACTION->Invoke();
    return UpgradeFlags::SENT_ON_COURSE;
}

// The whole staff's happiness changes first, then the member's own values.
void StaffUpgradeManager::UpgradeCompleted(StaffMember* staffMember, StaffUpgradeBase* upgrade) {
    if (staffMember == nullptr || upgrade == nullptr) return;
    if (StaffManager::Exist()) StaffManager::instance->UpdateAllStaffHappiness(upgrade->globalHappinessEffect);
    staffMember->UpdateProductivity(upgrade->productivityEffect, false);
    staffMember->UpdateHappiness(upgrade->individualHappinessEffect, false);
    staffMember->UpdateEnergy(upgrade->energyEffect, false);
    AnalyticsWrapper::SendDesignEventUpdate(STAFF_UPGRADE_TOP_LEVEL_EVENT, STAFF_UPGRADE_COMPLETED_DESCRIPTOR, staffMember->Name(),
                                            upgrade->GetName(), Now());
    // Built now as a string of its own, so a delayed popup no longer needs the member or the
    // course.
    const std::string message = MakeUpgradeCompletedString(*staffMember, *upgrade);
    if (CanShowStaffReturnedMessage())
        ShowMessage(message);
    else
        (void)StartRoutine(ShowWhenFree(message));
    // The clamp keeps reputation between 0 and 1: 0.97 with an effect of 0.05 would be 1.02 and
    // becomes 1.
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* reputation = SharedVariablesManager::instance->LabReputation())
            reputation->Value(std::clamp(reputation->Value() + upgrade->labReputationEffect, 0.0f, 1.0f));
}

std::string StaffUpgradeManager::MakeUpgradeCompletedString(const StaffMember& staffMember, const StaffUpgradeBase& upgrade) {
    return staffMember.Name() + " has returned to the lab! They have improved their " + upgrade.description;
}

// An absent story or dilemma manager counts as nothing playing, so it does not hold messages back.
bool StaffUpgradeManager::CanShowStaffReturnedMessage() {
    const bool story = Story::StoryManager::Exist() && Story::StoryManager::instance->IsStoryBeingPlayed();
    const bool dilemma = Dilemmas::DilemmaManager::Exist() && Dilemmas::DilemmaManager::instance->IsCurrentlyPlayingDilemma();
    return !story && !dilemma;
}

void StaffUpgradeManager::ShowMessage(const std::string& message) {
    if (UI::VornelPopupManager::Exist()) UI::VornelPopupManager::instance->ShowOkPopup({}, message);
}

// The message is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Engine::Routine StaffUpgradeManager::ShowWhenFree(std::string message) {
    while (!CanShowStaffReturnedMessage()) co_await Engine::NextFrame();
    ShowMessage(message);
}

void StaffUpgradeManager::SendStaffMemberHome(StaffMember* staffMember) {
    // A refusal by SendStaffHome ends the call before any event, achievement or callback.
    if (staffMember == nullptr || !staffMember->SendStaffHome(homeUpgrade.Get())) return;
    AnalyticsWrapper::SendDesignEventUpdate(STAFF_UPGRADE_TOP_LEVEL_EVENT, STAFF_SENT_HOME_DESCRIPTOR, staffMember->Name(), Now());
    if (Achivements::AchievementCounter::Live())
        Achivements::AchievementCounter::Live()->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__6_RR);
    Engine::Ref<StaffMember> member = staffMember;
    // Leads to SendHomeCompleted, so the course effects in UpgradeCompleted are not applied after
    // a rest.
    staffMember->onUpgradeComplete = [this, member] { SendHomeCompleted(member.Get()); };
    if (sendStaffHome_ACTION) sendStaffHome_ACTION->Invoke();
}

void StaffUpgradeManager::DEBUG_StaffMemberUpgrade() {
    if (debugStaffMember && debugUpgrade) BeginUpgrade(debugStaffMember.Get(), debugUpgrade.Get());
}

// Needs homeUpgrade as well as the debug member, and then takes the same path as a normal rest.
void StaffUpgradeManager::DEBUG_SendStaffMemberHome() {
    if (debugStaffMember && homeUpgrade) SendStaffMemberHome(debugStaffMember.Get());
}

}  // namespace Vornel::Staff
