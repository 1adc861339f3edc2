/*
 * Keeps the stations both as typed references, used for lookups, and as a base-class list, used
 * for locking and unlocking in bulk. OnCreated builds the list from the references, so the scene
 * has to set them first. A staff member's activity is mapped to a station by a switch, and the lab
 * upgrade event is passed on to three of the stations.
 */
#include "lab/stations/LabStationManager.h"

#include "engine/render/Camera.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/stations/SocialLabStation.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StemCellStation.h"
#include "staff/roster/StaffMember.h"

namespace Vornel::Lab::Station {

using Staff::StaffMemberActivity;

void LabStationManager::OnCreated() {
    Singleton<LabStationManager>::OnCreated();
    // A copy of the references at this moment: assigning a typed field later does not change the
    // list. A station that is not set becomes an empty entry, which is why the loops below test
    // each one.
    stations = {Engine::Ref<BaseLabStation>(stemCellStation.Get()), Engine::Ref<BaseLabStation>(mediumLabStation.Get()),
                Engine::Ref<BaseLabStation>(staffRoomStation.Get()), Engine::Ref<BaseLabStation>(researchPaperStation.Get()),
                Engine::Ref<BaseLabStation>(differentiationStation.Get()), Engine::Ref<BaseLabStation>(socialLabStation.Get())};
    // The handler captures this, so its subscription is kept in a member of the manager.
    if (onLabUpgraded) upgraded_ = onLabUpgraded->onEventVoid.Add([this] { OnLabUpgraded(); });
}

float LabStationManager::DistanceToFrontOfLab() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Callers cannot tell this 0 from a camera standing exactly at the front of the lab.
    if (camera == nullptr || !frontOfLab) return 0.0f;
    return glm::distance(camera->GetTransform().Position(), frontOfLab->GetTransform().Position());
}

BaseLabStation* LabStationManager::GetLabStation(const Staff::StaffMember* staffMember) const {
    return staffMember != nullptr ? GetLabStation(staffMember->CurrentActivity()) : nullptr;
}

// There is no default case, so a compiler can warn when a new activity is not handled. The return
// after the switch covers values outside the enum.
BaseLabStation* LabStationManager::GetLabStation(StaffMemberActivity activity) const {
    switch (activity) {
        case StaffMemberActivity::StaffRoom: return staffRoomStation.Get();
        case StaffMemberActivity::ResearchPaperStation: return researchPaperStation.Get();
        case StaffMemberActivity::FeedCellsStation: return mediumLabStation.Get();
        case StaffMemberActivity::StemCellStation: return stemCellStation.Get();
        case StaffMemberActivity::DifferentiationStation: return differentiationStation.Get();
        case StaffMemberActivity::SocialStation: return socialLabStation.Get();
        case StaffMemberActivity::Idle:
        case StaffMemberActivity::IdleByStation: return nullptr;
    }
    return nullptr;
}

void LabStationManager::LockAllStations() {
    for (const auto& station : stations)
        if (station) station->HasBeenUnlocked(false);
}

void LabStationManager::UnlockAllStations() {
    for (const auto& station : stations)
        if (station) station->HasBeenUnlocked(true);
}

// Locks nothing. To return to a new lab's state, call LockAllStations first.
void LabStationManager::UnlockStartingStations() {
    for (const auto& station : stations)
        if (station && station->startsUnlocked) station->HasBeenUnlocked(true);
}

void LabStationManager::OnLabUpgraded() {
    // A fixed choice, separate from the onUpgradedEvent a station may have itself. The casts give
    // the list one element type.
    for (BaseLabStation* station : {static_cast<BaseLabStation*>(mediumLabStation.Get()),
                                    static_cast<BaseLabStation*>(differentiationStation.Get()),
                                    static_cast<BaseLabStation*>(stemCellStation.Get())})
        if (station != nullptr) station->UpgradeStation();
}

}  // namespace Vornel::Lab::Station
