/*
 * Hands each field of a differentiation result to a field visitor, paired with its name as key.
 */
#include "lab/stations/DifferentiationOutcomeStats.h"

namespace Vornel::Lab::Station {

void DifferentiationOutcomeStats::VisitFields(Engine::FieldVisitor& v) {
    v("cellType", cellType);
    v("actualCellType", actualCellType);
    v("aliveCells", aliveCells);
    v("deadCells", deadCells);
    v("outcome", outcome);
}

}  // namespace Vornel::Lab::Station
