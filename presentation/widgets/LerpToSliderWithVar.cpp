/*
 * Sets the slider's glide target from a variable, once at start and again on each update. A value
 * of 30 with a maximum of 120 glides to 0.25.
 */
#include "presentation/widgets/LerpToSliderWithVar.h"

#include "presentation/widgets/VariableShare.h"

namespace Qev::UI {

void LerpToSliderWithVar::OnStarted() {
    Variables::FloatVariable* variable = floatVar.Get();
    if (!variable) return;
    Keep(variable->onUpdate.Add([this] { OnVarChanged(); }));
    OnVarChanged();
}

void LerpToSliderWithVar::OnVarChanged() {
    if (const Variables::FloatVariable* variable = floatVar.Get()) SetNumber(ShareOfMaximum(*variable));
}

}  // namespace Qev::UI
