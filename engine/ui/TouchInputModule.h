#pragma once

#include "engine/ui/BaseInputModule.h"

namespace Engine {

// The event system's own handling of touches and the mouse, as a module, so it can be swapped with
// others.
class TouchInputModule : public BaseInputModule {
public:
    TouchInputModule() = default;
    ~TouchInputModule() override = default;

    void Process() override;
};

}  // namespace Engine
