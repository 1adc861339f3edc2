/*
 * Shows the gliding number through the base class's three-decimal writer.
 */
#include "presentation/widgets/FloatSlidingNumberText.h"

namespace Qev::UI {

void FloatSlidingNumberText::SetText() { WriteFixed3(); }

}  // namespace Qev::UI
