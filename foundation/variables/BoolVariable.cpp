/*
 * Registers the shared flag as an asset type and reads one through a reference that may be empty.
 */
#include "foundation/variables/BoolVariable.h"

#include "engine/data/Assets.h"

namespace Qev::Variables {

ENGINE_REGISTER_ASSET(BoolVariable);

bool BoolVariable::ToBool(const Engine::Ref<BoolVariable>& variable) {
    const BoolVariable* live = variable.Get();
    return live != nullptr && live->Value();
}

}  // namespace Qev::Variables
