#pragma once

#include <cstdint>

// The career ladder of the player and of every collaborator. Global, as every subsystem keys off it.
enum class CareerLevel : std::int32_t {
    NOT_SET = -1,
    Undergraduate = 0,
    PHDStudent = 1,
    PostDoc = 2,
    PI = 3,
    Professor = 4,
};

// The enumerator's own name ("PHDStudent"), as analytics events name a level; "ERROR" for a value
// outside the ladder. The player-facing text is StaffMemberDataAsset::GetCareerLevelAsString.
inline const char* CareerLevelName(CareerLevel level) {
    switch (level) {
        case CareerLevel::NOT_SET:
            return "NOT_SET";
        case CareerLevel::Undergraduate:
            return "Undergraduate";
        case CareerLevel::PHDStudent:
            return "PHDStudent";
        case CareerLevel::PostDoc:
            return "PostDoc";
        case CareerLevel::PI:
            return "PI";
        case CareerLevel::Professor:
            return "Professor";
    }
    return "ERROR";
}
