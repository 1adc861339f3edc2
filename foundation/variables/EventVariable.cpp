/*
 * Raises one of two listener lists, the bool one first, and reports whether either had a listener.
 */
#include "foundation/variables/EventVariable.h"

#include "engine/data/Assets.h"

namespace Qev {

ENGINE_REGISTER_ASSET(EventVariable);

bool EventVariable::Invoke() {
    if (onEventBool.HasListeners()) {
        onEventBool.Raise();
        return true;
    }
    if (onEventVoid.HasListeners()) {
        onEventVoid.Raise();
        return true;
    }
    return false;
}

void EventVariable::RemoveAllListeners() {
    onEventBool.Clear();
    onEventVoid.Clear();
}

// The listener lists are not visited here, so they exist only at run time.
void EventVariable::VisitFields(Engine::FieldVisitor& v) { v("DeveloperDescription", DeveloperDescription); }

}  // namespace Qev
