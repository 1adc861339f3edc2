#pragma once

#include "lab/stations/BaseLabStation.h"

namespace Vornel::Lab::Station {

// The office desk where papers are written for the journals. For now only a place to work: no
// paper is written or published yet.
class ResearchPaperStation : public BaseLabStation {
public:
    ResearchPaperStation() {
        stationName = "Journals Station";
        maxStaffOnStation = 1;
    }
    ~ResearchPaperStation() override = default;

    Staff::StaffMemberActivity StationActivity() override { return Staff::StaffMemberActivity::ResearchPaperStation; }
};

}  // namespace Vornel::Lab::Station
