#pragma once

#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Qev::UI {

// Glides to a variable's value from the start and on every change. With between01 the value is
// read as a share (clamped to 0..1) of valueRange: 0.5 of 10..20 shows 15.
class SlidingNumberTextWithVar : public SlidingNumberText {
public:
    SlidingNumberTextWithVar() = default;
    ~SlidingNumberTextWithVar() override = default;

    void OnStarted() override;

    void OnVarChanged();

    Engine::Ref<Variables::FloatVariable> floatVar{};
    bool between01 = false;
    Variables::RangedFloat valueRange{};
};

}  // namespace Qev::UI
