#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

// Makes the UI event system's last pointer data readable, for the debug panel's last-press line.
// Pointer id -1 is the left mouse button, which the event system tracks as pointer 0 (the first
// finger). Global, as the small scene helpers are.
class StandaloneInputModuleCustom : public Engine::Component {
public:
    static constexpr int kLeftMouseId = -1;

    StandaloneInputModuleCustom() = default;
    ~StandaloneInputModuleCustom() override = default;

    // None before that pointer was ever down, or without an event system.
    const Engine::PointerEventData* GetLastPointerEventDataPublic(int id) const;
};
