#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/EventVariable.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {
class StaffMember;
}

namespace Vornel::Lab::Station {

class BaseLabStation;
class StaffRoomStation;
class ResearchPaperStation;
class FeedingLabStation;
class StemCellStation;
class DifferentiationStation;
class SocialLabStation;

// Holds the lab scene's six stations, finds the station a staff member works at, locks or unlocks
// them all, and applies lab upgrades.
class LabStationManager : public Qev::Singleton<LabStationManager> {
public:
    LabStationManager() = default;
    ~LabStationManager() override = default;

    Station::StaffRoomStation* StaffRoomStation() const { return staffRoomStation.Get(); }
    Station::ResearchPaperStation* ResearchPaperStation() const { return researchPaperStation.Get(); }
    // The medium (feed-making) station.
    Station::FeedingLabStation* MediumLabStation() const { return mediumLabStation.Get(); }
    Station::StemCellStation* StemCellStation() const { return stemCellStation.Get(); }
    Station::DifferentiationStation* DifferentiationStation() const { return differentiationStation.Get(); }
    Station::SocialLabStation* SocialLabStation() const { return socialLabStation.Get(); }

    // From the main camera to the front of the lab; 0 without one of them.
    float DistanceToFrontOfLab() const;
    // The station of the member's current activity; none for an idle member.
    BaseLabStation* GetLabStation(const Staff::StaffMember* staffMember) const;
    // The station where that activity is done; none for the idle ones.
    BaseLabStation* GetLabStation(Staff::StaffMemberActivity activity) const;
    void LockAllStations();
    void UnlockAllStations();
    // Opens again the stations a new lab starts with; the others keep their state.
    void UnlockStartingStations();
    // Unlocks the medium, differentiation and stem-cell stations and shortens their tasks.
    void OnLabUpgraded();

    void OnCreated() override;

    Engine::Ref<Engine::Node> frontOfLab{};
    Engine::Ref<Station::StaffRoomStation> staffRoomStation{};
    Engine::Ref<Station::ResearchPaperStation> researchPaperStation{};
    Engine::Ref<Station::FeedingLabStation> mediumLabStation{};
    Engine::Ref<Station::StemCellStation> stemCellStation{};
    Engine::Ref<Station::DifferentiationStation> differentiationStation{};
    Engine::Ref<Station::SocialLabStation> socialLabStation{};
    Engine::Ref<Qev::EventVariable> onLabUpgraded{};
    // Stem cell, medium, staff room, research paper, differentiation, social.
    std::vector<Engine::Ref<BaseLabStation>> stations{};

private:
    Engine::Subscription upgraded_{};
};

}  // namespace Vornel::Lab::Station
