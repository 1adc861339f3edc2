/*
 * Registers the shared colour as an asset type; its behaviour is inherited.
 */
#include "foundation/variables/ColorVariable.h"

#include "engine/data/Assets.h"

namespace Qev::Variables {

ENGINE_REGISTER_ASSET(ColorVariable);

}  // namespace Qev::Variables
