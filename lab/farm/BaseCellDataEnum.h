#pragma once

#include <cstdint>

namespace Vornel::Farm {

// The key of a cell type; dishes, stations and save files refer to a type by it, by value. The
// member names are the asset names ("CELL_Stem"). No asset carries CELL_NULL: it marks an empty
// dish; CELL_Unknown is cells under differentiation and what a failed one leaves.
enum class BaseCellDataEnum : std::int32_t {
    CELL_Blood = 0,
    CELL_Eye = 1,
    CELL_Intestines = 2,
    CELL_Liver = 3,
    CELL_Neuron = 4,
    CELL_NULL = 5,
    CELL_Skin = 6,
    CELL_Stem = 7,
    CELL_Unknown = 8,
};

}  // namespace Vornel::Farm
