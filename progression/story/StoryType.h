#pragma once

#include <cstdint>

namespace Vornel::Story {

// The kind of a story, which picks the view that shows it.
enum class StoryType : std::int32_t {
    Solo = 0,
    TwoStaff = 1,
    Journal = 2,
    News = 3,
    OnScreenSolo = 4,
    CollaborationOffer = 5,
    NOT_SET = 6,
};

// Where the camera looks while a story plays.
enum class BGType : std::int32_t {
    Lab = 0,
    Office = 1,
    StaffRoom = 2,
    CultureDish = 3,
    StudyDesk = 4,
    Overview = 5,
    NOT_SET = 6,
};

}  // namespace Vornel::Story
