#pragma once

#include <cstdint>

#include "engine/data/Fields.h"
#include "lab/farm/BaseCellDataEnum.h"
#include "lab/stations/DifferentiationOutcome.h"

namespace Vornel::Lab::Station {

// The result, saved: the type the dish gets (CELL_Unknown for a mystery cell, the aim kept apart)
// and its alive and dead cells.
class DifferentiationOutcomeStats : public Engine::Serializable {
public:
    DifferentiationOutcomeStats() = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    Farm::BaseCellDataEnum cellType = Farm::BaseCellDataEnum::CELL_NULL;
    Farm::BaseCellDataEnum actualCellType = Farm::BaseCellDataEnum::CELL_NULL;
    std::int32_t aliveCells = 0;
    std::int32_t deadCells = 0;
    DifferentiationOutcome outcome = DifferentiationOutcome::NotAssigned;
};

}  // namespace Vornel::Lab::Station
