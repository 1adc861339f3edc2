#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A way of turning input into pointer events, plugged into the event system. While any module is
// enabled the event system uses the first enabled one that is supported (in the order they were
// enabled) instead of its own touch handling: it activates it when it takes over, deactivates the
// one it replaces, and calls Process once a frame before any OnFrame. With no module at all it
// handles the touches itself.
class BaseInputModule : public Component {
public:
    BaseInputModule() = default;
    ~BaseInputModule() override = default;

    virtual void Process() = 0;
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool IsModuleSupported() const { return true; }
};

}  // namespace Engine
