#pragma once

#include "presentation/widgets/SlidingNumberText.h"

namespace Qev::UI {

// Shows the gliding number with three decimals: "2.500".
class FloatSlidingNumberText : public SlidingNumberText {
public:
    FloatSlidingNumberText() = default;
    ~FloatSlidingNumberText() override = default;

    void SetText() override;
};

}  // namespace Qev::UI
