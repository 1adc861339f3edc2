/*
 * Lists the two extra fields for the engine's visitor after those of the base cell type.
 */
#include "lab/farm/BlankCellData.h"

#include "engine/data/Assets.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(BlankCellData);

void BlankCellData::VisitFields(Engine::FieldVisitor& v) {
    BaseCellData::VisitFields(v);
    v("minimumPercentToDifferentiate", minimumPercentToDifferentiate);
    v("differentiationAttempt", differentiationAttempt);
}

}  // namespace Vornel::Farm
