/*
 * Lists the ways a differentiation can end and gives each a fixed text for log lines.
 */
#pragma once

#include <cstdint>

namespace Vornel::Lab::Station {

// How a differentiation ended; NotAssigned while none has.
enum class DifferentiationOutcome : std::int32_t { Success = 0, Failure = 1, Unknown = 2, NotAssigned = 3 };

inline const char* DifferentiationOutcomeName(DifferentiationOutcome outcome) {
    switch (outcome) {
        case DifferentiationOutcome::Success: return "Success";
        case DifferentiationOutcome::Failure: return "Failure";
        case DifferentiationOutcome::Unknown: return "Unknown";
        case DifferentiationOutcome::NotAssigned: return "NotAssigned";
    }
    // Reached only by a number outside the enum, such as 7 cast to it.
    return "NotAssigned";
}

}  // namespace Vornel::Lab::Station
