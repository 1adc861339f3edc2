#pragma once

namespace Qev::Variables {
class FloatVariable;
}

namespace Qev::UI {

// A variable's value over its maximum, for the bars that follow it. A variable with no maximum
// (or a maximum of 0) is reported and reads as 0: an empty bar, not a division by nothing.
float ShareOfMaximum(const Variables::FloatVariable& variable);

}  // namespace Qev::UI
