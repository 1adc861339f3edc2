#pragma once

#include "engine/core/Component.h"

namespace Vornel::UI {

// Hides its node once, before its first frame. A menu is built shown, so that it and everything
// under it is created and started as the scene starts, and then waits closed for its first
// opening. Added last to the menu's node, so the menu's own start runs before it.
class ClosedAtStart : public Engine::Component {
public:
    ClosedAtStart() = default;
    ~ClosedAtStart() override = default;

    void OnStarted() override {
        SetEnabled(false);
        GetNode().SetActive(false);
    }
};

}  // namespace Vornel::UI
