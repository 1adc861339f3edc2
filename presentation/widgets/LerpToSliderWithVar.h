#pragma once

#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/widgets/LerpToSlider.h"

namespace Qev::UI {

// A slider that glides to its variable's value over the variable's maximum, from the start and on
// every change.
class LerpToSliderWithVar : public LerpToSlider {
public:
    LerpToSliderWithVar() = default;
    ~LerpToSliderWithVar() override = default;

    void OnStarted() override;

    void OnVarChanged();

    Engine::Ref<Variables::FloatVariable> floatVar{};
};

}  // namespace Qev::UI
