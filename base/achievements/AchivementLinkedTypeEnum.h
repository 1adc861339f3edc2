#pragma once

#include <cstdint>

namespace Vornel::Achivements {

// The kinds of game event an achievement can count; code reports an event by its kind and every
// achievement linked to it moves on. Saved by value.
enum class AchivementLinkedTypeEnum : std::int32_t {
    NONE = 0,
    FREEZE_STEM_CELL = 1,
    COMPLETE_RESARCH = 2,
    BUY_EQUIPMENT = 3,
    UPGRADE_EQUIPMENT = 4,
    ON_FREEZE_DISH = 5,
    HIRE_STAFF = 6,
    FIRE_STAFF = 7,
    STAFF_SENT_TO_CONFERENCE = 8,
    DIFFERENCIATE_CELL = 9,
    DIFFERENTIATE_EYE = 10,
    DIFFERENTIATE_BLOOD = 11,
    DIFFERENTIATE_NEURON = 12,
    DIFFERENTIATE_SKIN = 13,
    DIFFERENTIATE_INTESTINE = 14,
    DIFFERENTIATE_LIVER = 15,
    PUBLISH_PAPER = 16,
    BUY_SUPPLIER_CELLS = 17,
    GROW_CELLS = 18,
};

}  // namespace Vornel::Achivements
