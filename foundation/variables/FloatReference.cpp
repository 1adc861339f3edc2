/*
 * Adds an amount to the constant or to the variable in use; with no variable set, nothing is
 * written.
 */
#include "foundation/variables/FloatReference.h"

namespace Qev::Variables {

void FloatReference::ApplyChange(float amount) {
    if (UseConstant) {
        ConstantValue += amount;
    } else if (FloatVariable* variable = LiveVariable()) {
        variable->Value(variable->Value() + amount);
    }
}

void FloatReference::ApplyChange(const FloatVariable& amount) { ApplyChange(amount.Value()); }

}  // namespace Qev::Variables
