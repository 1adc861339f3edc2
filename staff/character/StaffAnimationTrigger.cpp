/*
 * Registers the trigger asset type and loads its assets from their folder.
 */
#include "staff/character/StaffAnimationTrigger.h"

#include "engine/data/Assets.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffAnimationTrigger);

std::vector<StaffAnimationTrigger*> StaffAnimationTrigger::LoadAll() {
    return Engine::Assets::LoadAll<StaffAnimationTrigger>(DATA_LOCATION);
}

// A field added to the class must be listed here to be visited.
void StaffAnimationTrigger::VisitFields(Engine::FieldVisitor& v) {
    v("trigger", trigger);
    v("linkedEnum", linkedEnum);
}

}  // namespace Vornel::Staff
