#pragma once

#include <cstdint>

namespace Vornel::Staff {

// The animations of a drawn staff character. Stations name the one their workers play; story
// portraits use the talking and two-staff ones.
enum class StaffAnimationTriggerEnum : std::int32_t {
    SA_Differentiation = 0,
    SA_Dragging = 1,
    SA_Idle = 2,
    // Played at the stem-cell station.
    SA_Journal_Station = 3,
    SA_Medium_Station = 4,
    SA_OnScreenSolo_Talking = 5,
    SA_ResearchPaper_Station = 6,
    SA_Social_Station = 7,
    SA_Staff_Room = 8,
    SA_TwoStaff_Idle = 9,
    SA_TwoStaff_Talking = 10,
};

}  // namespace Vornel::Staff
