/*
 * Keeps a success range whose two ends are stored independently; each setter stores and then
 * raises the same shared event, so changing both notifies listeners twice.
 */
#include "lab/farm/EnzymeUpgrade.h"

#include "engine/data/Assets.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(EnzymeUpgrade);

void EnzymeUpgrade::MinimumSuccessRate(float value) {
    minimumSuccessRate = value;
    onVariableChange_.Raise();
}

void EnzymeUpgrade::MaximumSuccessRate(float value) {
    maximumSuccessRate = value;
    onVariableChange_.Raise();
}

void EnzymeUpgrade::VisitFields(Engine::FieldVisitor& v) {
    v("costToBuy", costToBuy);
    v("minimumSuccessRate", minimumSuccessRate);
    v("maximumSuccessRate", maximumSuccessRate);
}

}  // namespace Vornel::Farm
