/*
 * Passes Process on to the world's EventSystem, doing nothing without one.
 */
#include "engine/ui/TouchInputModule.h"

#include "engine/ui/EventSystem.h"

namespace Engine {

void TouchInputModule::Process() {
    if (EventSystem* events = GetWorld().GetSystem<EventSystem>()) events->ProcessTouches();
}

}  // namespace Engine
