#pragma once

#include <cstdint>

namespace Vornel::Lab::Equipment {

// The catalogue's items by asset name ("EQ_ROOM_Lab"), saved by value: three rooms and three
// pieces for each.
enum class EquipmentBaseEnum : std::int32_t {
    EQ_ROOM_Lab = 0,
    EQ_ROOM_ResearchStudy = 1,
    EQ_ROOM_StaffRoom = 2,
    EQ_LAB_CleaningArea = 3,
    EQ_LAB_MicroScope = 4,
    EQ_LAB_TestTubes = 5,
    EQ_STAFF_CoffeeMaker = 6,
    EQ_STAFF_Sofa = 7,
    EQ_STAFF_TV = 8,
    EQ_STUDY_Bookshelf = 9,
    EQ_STUDY_PC = 10,
    EQ_STUDY_StudyDesk = 11,
};

}  // namespace Vornel::Lab::Equipment
