#pragma once

#include <cstdint>

namespace Vornel::Staff {

// What a lab member is doing. Idle and IdleByStation count as idle everywhere (an idle point, no
// working effect), StaffRoom is resting, the rest are the working stations.
enum class StaffMemberActivity : std::int32_t {
    Idle = 0,
    IdleByStation = 1,
    StaffRoom = 2,
    ResearchPaperStation = 3,
    // The medium (feed-making) station.
    FeedCellsStation = 4,
    StemCellStation = 5,
    DifferentiationStation = 6,
    SocialStation = 7,
};

// The enumerator's own name ("FeedCellsStation"), for reports and logs.
inline const char* StaffMemberActivityName(StaffMemberActivity activity) {
    switch (activity) {
        case StaffMemberActivity::Idle: return "Idle";
        case StaffMemberActivity::IdleByStation: return "IdleByStation";
        case StaffMemberActivity::StaffRoom: return "StaffRoom";
        case StaffMemberActivity::ResearchPaperStation: return "ResearchPaperStation";
        case StaffMemberActivity::FeedCellsStation: return "FeedCellsStation";
        case StaffMemberActivity::StemCellStation: return "StemCellStation";
        case StaffMemberActivity::DifferentiationStation: return "DifferentiationStation";
        case StaffMemberActivity::SocialStation: return "SocialStation";
    }
    return "Unknown";
}

}  // namespace Vornel::Staff
