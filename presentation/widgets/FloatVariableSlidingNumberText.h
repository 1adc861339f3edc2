#pragma once

#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Qev::UI {

// Glides to a variable's value whenever it changes, shown with three decimals. It shows its
// initial number until the variable first changes.
class FloatVariableSlidingNumberText : public SlidingNumberText {
public:
    FloatVariableSlidingNumberText() = default;
    ~FloatVariableSlidingNumberText() override = default;

    void OnStarted() override;
    void SetText() override;

    void UpdateNumber();

    Engine::Ref<Variables::FloatVariable> floatValue{};
};

}  // namespace Qev::UI
