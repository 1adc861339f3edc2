/*
 * Keeps one staff character in step with the saved record it shows, from stats and boosts to its
 * working state and time away from the lab. StaffSettings puts a record in and
 * InitializeStaffMember connects the visual, the animation, the particles and the day clock to it.
 * From then on the clock's events drive DayUpdate and OnDayStart, while stat changes are written
 * straight into the record. StartUpgrade sets currentStaffUpgrade and the finish time, and the
 * first DayUpdate past that time calls UpgradeCompleted. A boost lives between ApplyBoost and
 * RemoveBoost, with the stored values carrying what to go back to.
 */
#include "staff/roster/StaffMember.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "progression/story/MainStoryManager.h"
#include "staff/ui/StaffRoomBubble.h"
#include "base/debug/DebugTools.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffAnimation.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffEnergySlider.h"

namespace Vornel::Staff {

StaffAnimationTriggerEnum StaffMember::AnimationFromActivity(StaffMemberActivity activity) {
    return StaffAnimation::AnimationFromActivity(activity);
}

// Without a day clock the time is 0, so the remaining time of an upgrade does not shrink.
float StaffMember::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// The flag is cleared first so that debug mode writes its starting stats into the new record too.
void StaffMember::StaffSettings(SavedStaffMember* record) {
    staffMember = record;
    initializedStats = false;
    InitializeStaffMember();
}

// A definition implies a record: code that has checked this for null uses staffMember without a
// check of its own.
StaffMemberDataAsset* StaffMember::Definition() const { return staffMember ? staffMember->StaffMember() : nullptr; }

std::string StaffMember::Name() const {
    const StaffMemberDataAsset* definition = Definition();
    return definition ? definition->FullName() : std::string();
}

float StaffMember::Energy() const { return staffMember ? staffMember->currentEnergy : 0.0f; }
float StaffMember::Happiness() const { return staffMember ? staffMember->currentHappiness : 0.0f; }
float StaffMember::Productivity() const { return staffMember ? staffMember->currentProductivity : 0.0f; }
float StaffMember::Experience() const { return staffMember ? staffMember->currentExperience : 0.0f; }

::CareerLevel StaffMember::CareerLevel() const {
    const StaffMemberDataAsset* definition = Definition();
    return definition ? definition->careerLevel : ::CareerLevel::NOT_SET;
}

// Inside this class the plain name StaffManager means the accessors, so the type has to be written
// Staff::StaffManager. The drag handler is looked up in OnCreated; a manager set before that does
// not reach it.
void StaffMember::StaffManager(Staff::StaffManager* manager) {
    staffManager = manager;
    if (dragAndDrop) dragAndDrop->StaffManager(manager);
}

// Going from ResearchPaperStation to IdleByStation leaves ResearchPaperStation as the last
// station, which StartUpgrade uses to find the place still held there. Setting the same activity
// twice makes both fields equal and loses that station.
void StaffMember::CurrentActivity(StaffMemberActivity activity) {
    lastStationInteractedWith = currentActivity;
    currentActivity = activity;
    if (staffAnimation) staffAnimation->ReBind();
    onVariableChange.Raise();
}

void StaffMember::StaffRoomBubble(UI::StaffRoomBubble* bubble) { staffRoomBubble = bubble; }

// Can be zero or negative between the finish time and the DayUpdate that completes the upgrade.
float StaffMember::RemainingUpgradeTime() const { return IsUpgrading() ? upgradeFinishTime - Now() : 0.0f; }

// Started at 2.0 and finishing at 3.0, at time 2.25 there is 0.75 left of 1.0, so the progress is
// 0.25. An upgrade of no length answers 0 instead of dividing by zero.
float StaffMember::UpgradeProgress() const {
    if (!IsUpgrading() || UpgradeTime() <= 0.0f) return 0.0f;
    return (UpgradeTime() - RemainingUpgradeTime()) / UpgradeTime();
}

int StaffMember::GetRoughRemainingUpgradeTime() const {
    return DaySimulator::Exist() ? DaySimulator::instance->GetRoughRemainingTime(upgradeFinishTime) : 0;
}

void StaffMember::OnCreated() {
    dragAndDrop = GetComponent<DragAndDropStaffMember>();
    staffMemberVisual = GetComponent<CharacterVisual>();
    staffAnimation = GetComponent<StaffAnimation>();
}

void StaffMember::OnStarted() {
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onTimeModifierUpdated.Add([this] { TimeModifierUpdated(); }));
}

// Runs again for each new record, so every step here has to bear repeating. Without a record only
// the visual is emptied; the particle lookup and the clock subscriptions below still happen.
void StaffMember::InitializeStaffMember() {
    if (staffMember != nullptr) {
        StaffMemberDataAsset* definition = Definition();
        if (isPlayerCharacter && definition) definition->InitPlayerSaveData();
        Qev::ConsoleLog::Print("Initializing staff member " + Name(), Qev::VerboseLevel::TRACE);
        if (dragAndDrop) dragAndDrop->StaffMember(this);
        if (staffMemberVisual) staffMemberVisual->StaffMember(definition);
        if (staffAnimation) staffAnimation->ReBind();
        if (!initializedStats) {
            // Debug mode overwrites the stats in the record itself. The flag keeps a repeated call
            // for the same record from resetting them again.
            if (DebugTools::IsStaffSettingDebugMode()) {
                staffMember->currentEnergy = DEBUG_startingStaffMemberEnergy;
                staffMember->currentExperience = DEBUG_startingStaffMemberExperience;
                staffMember->currentProductivity = DEBUG_startingStaffMemberProductivity;
                staffMember->currentHappiness = DEBUG_startingStaffMemberHappiness;
            }
            initializedStats = true;
        }
        // One listener however often the character is given a record.
        ownChange_ = onVariableChange.Add([this] { UpdateWorkingAnimation(); });
        staffHappinessSettings = StaffHappinessSettings::Load();
        // Raised once the record, visual and settings are in place, so listeners read the new
        // member's values.
        onVariableChange.Raise();
    } else if (staffMemberVisual) {
        staffMemberVisual->StaffMember(nullptr);
    }
    staffWorkingParticles = GetNode().GetComponentInChildren<Engine::ParticleSystem>(true);
    // Subscribed once per character, or DayUpdate would run several times a tick after a change of
    // record. When there is no clock yet, the flag stays false and the next call tries again.
    if (DaySimulator::Exist() && !initializedEvents) {
        Keep(DaySimulator::instance->onUpdateTime.Add([this] { DayUpdate(); }));
        Keep(DaySimulator::instance->onStartOfDaySimulations.Add([this] { OnDayStart(); }));
        initializedEvents = true;
    }
    // A character given a record during an upgrade must stay hidden until UpgradeCompleted shows
    // it.
    if (IsUpgrading() && staffMemberVisual) staffMemberVisual->SetVisible(false);
    if (energySlider && staffMember) energySlider->ForceSlider(staffMember->currentEnergy);
}

void StaffMember::StoreForBoost(float& stored, float current, float change, bool isBoost, bool boosting, float low,
                                float high) {
    // The boost's own change saves the value from before it, so this has to run before the stat is
    // changed. Outside a boost the stored value is left alone.
    if (isBoost)
        stored = current;
    else if (boosting)
        stored = std::clamp(stored + change, low, high);
}

bool StaffMember::UpdateEnergy(float energyChange, bool isBoost) {
    const StaffMemberDataAsset* definition = Definition();
    if (definition == nullptr) return false;
    const float maximum = definition->maxEnergyLevel;
    StoreForBoost(storedEnergy, staffMember->currentEnergy, energyChange, isBoost, usingBoost, 0.0f, maximum);
    if (staffWorkingParticles)
        staffWorkingParticles->simulationSpeed = workingParticlesPlaybackSpeed.Lerp(staffMember->currentEnergy);
    staffMember->currentEnergy = std::clamp(staffMember->currentEnergy + energyChange, 0.0f, maximum);
    if (energySlider) energySlider->SetNumber(staffMember->currentEnergy, energyChange, false, {});
    // The exact comparison works because clamp returns the bound itself. Each update that ends at
    // 0 takes the happiness reduction again, not only the one that first reaches it.
    if (staffMember->currentEnergy == 0.0f) {
        // Without the settings (reported when they failed to load) there is no amount to take.
        if (staffHappinessSettings) UpdateHappiness(staffHappinessSettings->outOfEnergyReduction, false);
        return false;
    }
    return staffMember->currentEnergy == maximum;
}

// The manager is told after the record is written, since the shared happiness is the mean of the
// members' values.
void StaffMember::UpdateHappiness(float happinessChange, bool isBoost) {
    const StaffMemberDataAsset* definition = Definition();
    if (definition == nullptr) return;
    const float maximum = definition->maxHappinessLevel;
    StoreForBoost(storedHappiness, staffMember->currentHappiness, happinessChange, isBoost, usingBoost, 0.0f, maximum);
    staffMember->currentHappiness = std::clamp(staffMember->currentHappiness + happinessChange, 0.0f, maximum);
    if (staffManager) staffManager->UpdateGlobalHappinessValue(false);
}

// The floor is the definition's starting level, not 0: with a start of 0.2, a change of -0.3 at
// 0.4 ends at 0.2.
void StaffMember::UpdateProductivity(float productivityChange, bool isBoost) {
    const StaffMemberDataAsset* definition = Definition();
    if (definition == nullptr) return;
    const float low = definition->startingProductivityLevel;
    // A definition authored with its maximum below its start keeps the start.
    const float high = std::max(low, definition->maxProductivityLevel);
    StoreForBoost(storedProductivity, staffMember->currentProductivity, productivityChange, isBoost, usingBoost, low,
                  high);
    staffMember->currentProductivity = std::clamp(staffMember->currentProductivity + productivityChange, low, high);
}

void StaffMember::UpdateExperience(float experienceChange, bool isBoost) {
    (void)experienceChange;
    (void)isBoost;
}

// The amount is a share of each current value. With energy 0.5, a maximum of 1 and an amount of
// 0.2, 0.5 is stored and the energy becomes 0.6; a normal change of -0.2 then gives 0.4 and moves
// the stored value to 0.3. A second boost is ignored, as it would store boosted values as the ones
// to return to.
void StaffMember::ApplyBoost(float ammount) {
    if (usingBoost || staffMember == nullptr) return;
    usingBoost = true;
    UpdateEnergy(staffMember->currentEnergy * ammount, true);
    UpdateHappiness(staffMember->currentHappiness * ammount, true);
    UpdateProductivity(staffMember->currentProductivity * ammount, true);
}

// Each stat is moved by its difference to the stored value: at 0.4 with 0.3 stored, the change is
// -0.1. The flag is cleared first so that these corrections do not move the stored values as well.
void StaffMember::RemoveBoost() {
    if (!usingBoost || staffMember == nullptr) return;
    usingBoost = false;
    UpdateEnergy(storedEnergy - staffMember->currentEnergy, false);
    UpdateHappiness(storedHappiness - staffMember->currentHappiness, false);
    UpdateProductivity(storedProductivity - staffMember->currentProductivity, false);
}

void StaffMember::DayUpdate() {
    if (IsUpgrading() && RemainingUpgradeTime() <= 0.0f) UpgradeCompleted();
    UpdateWorkingAnimation();
}

void StaffMember::OnDayStart() {
    if (!isFirstDay && energyGainedOverNight && staffMember != nullptr && Definition() != nullptr) {
        const float maximum = Definition()->maxEnergyLevel;
        staffMember->currentEnergy =
            std::clamp(staffMember->currentEnergy + energyGainedOverNight->Value() * maximum, 0.0f, maximum);
        if (energySlider) energySlider->SetNumber(staffMember->currentEnergy);
    }
    isFirstDay = false;
}

// Working is decided by enum order: ResearchPaperStation and every activity with a higher value
// count. Adding or reordering activities changes which ones show the particles.
void StaffMember::UpdateWorkingAnimation() {
    Engine::ParticleSystem* particles = staffWorkingParticles.Get();
    if (!particles) return;
    const bool working = static_cast<int>(currentActivity) >= static_cast<int>(StaffMemberActivity::ResearchPaperStation);
    if (working && !particles->IsPlaying())
        particles->Play();
    else if (!working && particles->IsPlaying())
        particles->Stop();
}

void StaffMember::TimeModifierUpdated() {
    if (staffWorkingParticles && DaySimulator::Exist())
        staffWorkingParticles->simulationSpeed = DaySimulator::instance->TimeModifier();
}

// All refusals come before the member is hidden or any time is set, so a caller that gets anything
// but SENT_ON_COURSE still has the member where it was. The completion callback is not touched
// here.
StaffMember::UpgradeFlags StaffMember::StartUpgrade(StaffUpgradeBase* upgrade, std::optional<float> timeOverride) {
    if (upgrade == nullptr) {
        Qev::ConsoleLog::PrintWarning("Supplied upgrade for staff member " + Name() + " was null");
        return UpgradeFlags::NULL_COURSE;
    }
    if (IsUpgrading()) {
        Qev::ConsoleLog::PrintWarning("Staff member " + Name() + " is already completing upgrade " +
                                      currentStaffUpgrade->upgradeName);
        return UpgradeFlags::ALREADY_ON_COURSE;
    }
    if (Lab::Station::LabStationManager::Exist()) {
        Lab::Station::BaseLabStation* station = Lab::Station::LabStationManager::instance->GetLabStation(this);
        if (station != nullptr) {
            if (!station->RemoveStaff(Definition(), false, true)) {
                Qev::ConsoleLog::PrintWarning("Staff member " + Name() + " is currently working at " +
                                              station->GetNode().GetName() + " and cannot be moved");
                return UpgradeFlags::STUCK_TO_LAB_STATION;
            }
            // Leaving the work does not by itself give up the standing place at the station, so
            // that is freed before a lab idle point is claimed. When no point is free, the member
            // stays where it stands.
            station->UnassignFromIdle(Definition());
            if (staffManager)
                if (auto point = staffManager->AssignStaffMemberToClosestIdlePoint(this)) GetTransform().SetPosition(*point);
            // Written directly, not through CurrentActivity, so lastStationInteractedWith is kept
            // and no change event is raised.
            currentActivity = StaffMemberActivity::Idle;
        } else if (currentActivity == StaffMemberActivity::IdleByStation) {
            // Still holding a place and an entry at the station it last worked at: both go, or the
            // station would take the absent member back to work.
            if (Lab::Station::BaseLabStation* last =
                    Lab::Station::LabStationManager::instance->GetLabStation(lastStationInteractedWith)) {
                last->UnassignFromIdle(Definition());
                if (staffManager)
                    if (auto point = staffManager->AssignStaffMemberToClosestIdlePoint(this))
                        GetTransform().SetPosition(*point);
            }
            currentActivity = StaffMemberActivity::Idle;
        }
    } else {
        Qev::ConsoleLog::Print("No lab station manager instance found, starting staff upgrade anyway");
    }
    if (staffMemberVisual) staffMemberVisual->SetVisible(false);
    upgradeStartTime = Now();
    // An override of 0 is still an override; only an empty one falls back to the upgrade's own
    // duration.
    upgradeFinishTime = upgradeStartTime + (timeOverride ? *timeOverride : upgrade->TimeToComplete());
    currentStaffUpgrade = upgrade;
    return UpgradeFlags::SENT_ON_COURSE;
}

// At a current time of 0.75 the member is away for 0.25. A refused upgrade leaves the energy as it
// was.
bool StaffMember::SendStaffHome(StaffUpgradeBase* sentHomeUpgrade) {
    const float restOfDay = DaySimulator::Exist() ? 1.0f - DaySimulator::instance->CurrentTime() : 1.0f;
    if (StartUpgrade(sentHomeUpgrade, restOfDay) != UpgradeFlags::SENT_ON_COURSE) return false;
    if (staffMember != nullptr && Definition() != nullptr) staffMember->currentEnergy = Definition()->startingEnergyLevel;
    // StartUpgrade changes the activity without raising the event; this brings the particles and
    // other listeners up to date.
    onVariableChange.Raise();
    return true;
}

void StaffMember::UpgradeCompleted() {
    // Moved out before the call, so it runs once and a callback that sets a new onUpgradeComplete
    // does not have it wiped. The upgrade is still current during the call: the callback can read
    // it, but StartUpgrade would answer ALREADY_ON_COURSE.
    auto done = std::move(onUpgradeComplete);
    onUpgradeComplete = nullptr;
    if (done) done();
    if (staffMemberVisual) staffMemberVisual->SetVisible(true);
    currentStaffUpgrade.Reset();
    // The main story holds back while the player is away; back in the lab, it looks again.
    if (isPlayerCharacter && Story::MainStoryManager::Exist()) Story::MainStoryManager::instance->CheckIfTriggerNextStory();
}

// Asks the station without moving anybody. It does not look at whether an upgrade is already
// running.
bool StaffMember::CanStaffMemberBeUpgraded() const {
    if (!Lab::Station::LabStationManager::Exist()) return true;
    Lab::Station::BaseLabStation* station = Lab::Station::LabStationManager::instance->GetLabStation(this);
    return station == nullptr || station->CanRemoveStaff(Definition());
}

void StaffMember::SentStaffHomeEarly() {
    if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->SendStaffMemberHome(this);
}

// The activity is kept overnight, so the particles are stopped directly; ComeInToWork starts them
// again from that same activity.
void StaffMember::GoHome(float transitionTime) {
    if (!GetNode().IsActiveInHierarchy()) return;
    if (staffMemberVisual) staffMemberVisual->FadeOut(transitionTime);
    if (staffWorkingParticles && staffWorkingParticles->IsPlaying()) staffWorkingParticles->Stop();
}

void StaffMember::ComeInToWork(float transitionTime) {
    if (staffMemberVisual) staffMemberVisual->FadeIn(transitionTime);
    UpdateWorkingAnimation();
}

void StaffMember::DEBUG_ResetStaff() {
    currentActivity = StaffMemberActivity::Idle;
    onVariableChange.Raise();
}

// Takes the path without a record, which empties the visual; the clock subscriptions stay for the
// next record.
void StaffMember::DEBUG_ClearStaffMember() {
    staffMember = nullptr;
    initializedStats = false;
    InitializeStaffMember();
}

}  // namespace Vornel::Staff
