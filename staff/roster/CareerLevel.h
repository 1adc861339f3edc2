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
