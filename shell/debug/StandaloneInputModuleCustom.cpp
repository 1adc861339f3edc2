/*
 * Looks up pointer data in the current event system on each call and keeps no copy.
 */
#include "shell/debug/StandaloneInputModuleCustom.h"

#include "engine/ui/EventSystem.h"

const Engine::PointerEventData* StandaloneInputModuleCustom::GetLastPointerEventDataPublic(int id) const {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr) return nullptr;
    // Ids other than -1 pass through unchanged, so -1 and 0 return the same pointer.
    return events->GetPointerEventData(id == kLeftMouseId ? 0 : id);
}
