/*
 * Registers StringVariable as an asset type; its behaviour is all inherited.
 */
#include "foundation/variables/StringVariable.h"

#include "engine/data/Assets.h"

namespace Qev::Variables {

ENGINE_REGISTER_ASSET(StringVariable);

}  // namespace Qev::Variables
