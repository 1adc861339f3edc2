/*
 * Subscribes to a float variable at start and passes each new value to SetNumber as the glide's
 * target; the base's frame step moves the number and writes the label.
 */
#include "presentation/widgets/FloatVariableSlidingNumberText.h"

namespace Qev::UI {

void FloatVariableSlidingNumberText::OnStarted() {
    if (Variables::FloatVariable* variable = floatValue.Get()) Keep(variable->onUpdate.Add([this] { UpdateNumber(); }));
}

void FloatVariableSlidingNumberText::SetText() { WriteFixed3(); }

void FloatVariableSlidingNumberText::UpdateNumber() {
    if (const Variables::FloatVariable* variable = floatValue.Get()) SetNumber(variable->Value());
}

}  // namespace Qev::UI
