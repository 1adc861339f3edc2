/*
 * Divides a variable's value by its maximum, after logging and turning away the two cases that
 * give no usable divisor.
 */
#include "presentation/widgets/VariableShare.h"

#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/FloatVariable.h"

namespace Qev::UI {

float ShareOfMaximum(const Variables::FloatVariable& variable) {
    if (!variable.hasMaxValue) {
        ConsoleLog::PrintError("Float: " + variable.GetName() + " : has no max value for changing slider");
        return 0.0f;
    }
    if (variable.maxValue == 0.0f) {
        ConsoleLog::PrintError("Float: " + variable.GetName() + " : has a max value of 0 for changing slider");
        return 0.0f;
    }
    // The share is not clamped: 150 with a maximum of 100 gives 1.5.
    return variable.Value() / variable.maxValue;
}

}  // namespace Qev::UI
