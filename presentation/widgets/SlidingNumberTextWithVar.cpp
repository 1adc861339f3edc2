/*
 * Feeds a variable's value, mapped into valueRange when between01 is set, to the glide as its
 * target, at start and on each update.
 */
#include "presentation/widgets/SlidingNumberTextWithVar.h"

#include <algorithm>

namespace Qev::UI {

void SlidingNumberTextWithVar::OnStarted() {
    Variables::FloatVariable* variable = floatVar.Get();
    if (!variable) return;
    Keep(variable->onUpdate.Add([this] { OnVarChanged(); }));
    OnVarChanged();
}

void SlidingNumberTextWithVar::OnVarChanged() {
    const Variables::FloatVariable* variable = floatVar.Get();
    if (!variable) return;
    float shown = variable->Value();
    // Clamping first keeps the result inside the range: a value of 1.4 gives its upper end.
    if (between01) shown = valueRange.Lerp(std::clamp(shown, 0.0f, 1.0f));
    SetNumber(shown);
    SetTextInt();
}

}  // namespace Qev::UI
