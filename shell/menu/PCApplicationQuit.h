#pragma once

#include "engine/core/Component.h"

// The Escape key quits the game, on desktops. Global, as the small scene helpers are.
class PCApplicationQuit : public Engine::Component {
public:
    PCApplicationQuit() = default;
    ~PCApplicationQuit() override = default;

protected:
    void OnFrame() override;
};
