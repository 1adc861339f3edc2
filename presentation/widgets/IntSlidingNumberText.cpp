/*
 * Rounds the gliding number, prints its digits and copies them into the label with commas added.
 */
#include "presentation/widgets/IntSlidingNumberText.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace Qev::UI {

void IntSlidingNumberText::SetText() {
    fmt::memory_buffer digits;
    // Adding 0.0f turns negative zero into zero: -0.3 would otherwise print as "-0".
    fmt::format_to(std::back_inserter(digits), "{:.0f}", std::nearbyint(currentNumber) + 0.0f);
    const std::size_t sign = digits.size() > 0 && digits[0] == '-' ? 1 : 0;
    const std::size_t count = digits.size() - sign;
    // The game speaks English: commas between thousands.
    fmt::memory_buffer text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three. For -12346, count is 5 and
        // at i = 3 there are 5 - 2 = 3 left, giving "-12,346".
        if (i > sign && (count - (i - sign)) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    WriteLabel({text.data(), text.size()});
}

}  // namespace Qev::UI
