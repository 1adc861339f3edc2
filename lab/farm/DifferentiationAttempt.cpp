/*
 * Hands a visitor the aimed-at outcome and its alternatives, each entry pairing a cell reference
 * with its own chance.
 */
#include "lab/farm/DifferentiationAttempt.h"

#include "lab/farm/BaseCellData.h"

namespace Vornel::Farm {

void DifferentiationAttempt::CellAttempt::VisitFields(Engine::FieldVisitor& v) {
    v("cellToAttempt", cellToAttempt);
    v("chanceToGet", chanceToGet);
}

void DifferentiationAttempt::VisitFields(Engine::FieldVisitor& v) {
    v("aim", aim);
    v("otherCellChance", otherCellChance);
}

}  // namespace Vornel::Farm
