#pragma once

#include <string>

#include "engine/core/Component.h"

// A button that goes back to the main menu through the scene loader; in the lab, through the
// settings menu's way back, which saves and clears first. Global, as the small scene
// helpers are.
class ReturnToMenuUI : public Engine::Component {
public:
    ReturnToMenuUI() = default;
    ~ReturnToMenuUI() override = default;

    void ReturnToMenu();

    std::string menuScene{};

protected:
    void OnStarted() override;
};
