#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/EventVariable.h"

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
//
// The stations are not in the scene yet: every station reads as none and there is nothing to lock.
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

    // The station of the member's current activity; none for an idle member.
    BaseLabStation* GetLabStation(Staff::StaffMember* staffMember) const;
    void LockAllStations();
    void UnlockAllStations();

    Engine::Ref<Engine::Node> frontOfLab{};
    Engine::Ref<Station::StaffRoomStation> staffRoomStation{};
    Engine::Ref<Station::ResearchPaperStation> researchPaperStation{};
    Engine::Ref<Station::FeedingLabStation> mediumLabStation{};
    Engine::Ref<Station::StemCellStation> stemCellStation{};
    Engine::Ref<Station::DifferentiationStation> differentiationStation{};
    Engine::Ref<Station::SocialLabStation> socialLabStation{};
    Engine::Ref<Qev::EventVariable> onLabUpgraded{};
    std::vector<Engine::Ref<BaseLabStation>> stations{};
};

}  // namespace Vornel::Lab::Station
