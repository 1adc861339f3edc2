#pragma once

#include "presentation/widgets/SlidingNumberText.h"

namespace Qev::UI {

// Shows the gliding number rounded to a whole number with thousands grouped: "12,346".
class IntSlidingNumberText : public SlidingNumberText {
public:
    IntSlidingNumberText() = default;
    ~IntSlidingNumberText() override = default;

    void SetText() override;
};

}  // namespace Qev::UI
