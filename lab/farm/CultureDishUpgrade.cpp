/*
 * Keeps a dish capacity whose setter stores the value first and then raises the event, even when
 * nothing has changed.
 */
#include "lab/farm/CultureDishUpgrade.h"

#include "engine/data/Assets.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(CultureDishUpgrade);

void CultureDishUpgrade::MaxNumberOfCells(int value) {
    maxNumberOfCells = value;
    onVariableChange_.Raise();
}

void CultureDishUpgrade::VisitFields(Engine::FieldVisitor& v) {
    v("costToBuy", costToBuy);
    v("maxNumberOfCells", maxNumberOfCells);
}

}  // namespace Vornel::Farm
