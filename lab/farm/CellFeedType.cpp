/*
 * Registers an asset type that adds no fields of its own.
 */
#include "lab/farm/CellFeedType.h"

#include "engine/data/Assets.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(CellFeedType);

}  // namespace Vornel::Farm
